/*
 * Builds JSON string literals one byte at a time, so that each byte ends up copied, escaped or
 * replaced.
 */
#include "tools/viewer/JsonText.h"

namespace viewer {

void JsonText::quote(const std::string& text, std::string& out) {
  static const char kHex[] = "0123456789abcdef";
  out += '"';
  for (const char ch : text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c >= 0x80) {
      out += '?';
    } else if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 0x20 || c == '<' || c == '>' || c == '&' || c == 0x7f) {
      out += "\\u00";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += ch;
    }
  }
  out += '"';
}

std::string JsonText::quote(const std::string& text) {
  std::string out;
  quote(text, out);
  return out;
}

} // namespace viewer
