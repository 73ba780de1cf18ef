#pragma once

#include "pitch/Command.h"

#include <cstddef>

// CommandParser: reads the commands of one player datagram, left to right,
// as the server's command grammar accepts them (several commands back to
// back, numbers with decimals and exponents, quoted or unquoted say). Stops
// at the first error: the commands parsed before it stay valid.
namespace pitch {

class CommandParser {
public:
  static constexpr int kMaxCommands = 16;

  struct Result {
    Command commands[kMaxCommands];
    int count = 0;
    bool error = false;
  };

  // `len` excludes a terminating NUL; parsing stops at a NUL byte anyway.
  static void parse(const char* text, std::size_t len, Result& out);
};

} // namespace pitch
