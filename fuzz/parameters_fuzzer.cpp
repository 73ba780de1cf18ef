// A parameter file through the settings stores' reader, as the player reads
// its client and server parameter files at start-up ("name : value" lines),
// then every value shown back.
#include "config/PlayerSettings.h"
#include "config/ServerSettings.h"
#include "fuzz/FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::quietStreams();
  fuzz::scratchDir();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string strFile = std::string(fuzz::scratchDir()) + "/parameters.conf";
  fuzz::writeFile(strFile, reinterpret_cast<const char*>(data), size);
  ServerSettings ss;
  PlayerSettings ps;
  ss.readValues(strFile.c_str(), ":");
  ps.readValues(strFile.c_str(), ":");
  std::ostringstream os;
  ss.show(os, ":");
  ps.show(os, ":");
  return 0;
}
