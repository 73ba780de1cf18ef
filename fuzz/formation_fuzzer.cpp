// A formation file through the formation reader, then every formation it
// left behind shown, as a reader of the store would walk it.
#include "config/FormationReader.h"
#include "config/FormationTypeInfo.h"
#include "fuzz/FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::quietStreams();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream is(std::string(reinterpret_cast<const char*>(data), size));
  FormationTypeInfo formations[MAX_FORMATION_TYPES];
  FormationReader reader(formations, "fuzzed.conf");
  reader.read(is);
  std::ostringstream os;
  for (const FormationTypeInfo& formation : formations)
    formation.show(os);
  return 0;
}
