// A vector file through the training sets' reader, for sets of two inputs
// and one output, then the sets handed out and written back.
#include "fuzz/FuzzSupport.h"
#include "neuro/Vectors.h"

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
  Vectors vectors(2, 1, 0.1f);
  if (!vectors.loadVectors(is)) return 0;
  for (int i = 0; i < vectors.getNumTrainVectors(); ++i)
    vectors.getTrainVectorInputs(i);
  std::ostringstream os;
  vectors.writeVectors(os);
  return 0;
}
