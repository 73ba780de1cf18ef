/*
 * Wraps text in single quotes, closing and reopening them around each escaped inner quote.
 */
#include "tools/series/ShellQuote.h"

namespace series {

std::string shellQuoted(const std::string& text) {
  std::string q = "'";
  for (char c : text) {
    if (c == '\'') {
      q += "'\\''";
    } else {
      q += c;
    }
  }
  return q + "'";
}

} // namespace series
