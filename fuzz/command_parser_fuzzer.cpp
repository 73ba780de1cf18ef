// One datagram of a client to the practice pitch, bytes as they arrive (a
// NUL inside ends the reading), through the pitch's command parser.
#include "fuzz/FuzzSupport.h"
#include "pitch/CommandParser.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::quietStreams();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A copy of exactly the datagram's size, so a read past it is caught; the
  // receive buffer is never null, not even for an empty datagram.
  std::unique_ptr<char[]> datagram(new char[size]);
  if (size > 0) std::memcpy(datagram.get(), data, size);
  static pitch::CommandParser::Result result;
  result = pitch::CommandParser::Result();
  pitch::CommandParser::parse(datagram.get(), size, result);
  if (result.count < 0 || result.count > pitch::CommandParser::kMaxCommands) std::abort();
  return 0;
}
