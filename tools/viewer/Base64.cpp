/*
 * Appends the Base64 text of a byte buffer to a string, four characters for every three bytes, and
 * keeps what the string already holds.
 */
#include "tools/viewer/Base64.h"

namespace viewer {

void Base64::encode(const std::uint8_t* data, std::size_t size, std::string& out) {
  static const char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  out.reserve(out.size() + (size + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= size; i += 3) {
    const std::uint32_t v = (static_cast<std::uint32_t>(data[i]) << 16) |
                            (static_cast<std::uint32_t>(data[i + 1]) << 8) | data[i + 2];
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  const std::size_t rest = size - i;
  if (rest == 0) return;
  // The missing low bits stay zero. One byte left gives two characters and "==", so 0x4D becomes
  // "TQ=="; two bytes give three and "=".
  std::uint32_t v = static_cast<std::uint32_t>(data[i]) << 16;
  if (rest == 2) v |= static_cast<std::uint32_t>(data[i + 1]) << 8;
  out += kAlphabet[(v >> 18) & 63];
  out += kAlphabet[(v >> 12) & 63];
  out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
  out += '=';
}

} // namespace viewer
