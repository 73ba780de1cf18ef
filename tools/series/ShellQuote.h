#pragma once

#include <string>

// The text as one word for /bin/sh, whatever characters it holds.
namespace series {

std::string shellQuoted(const std::string& text);

} // namespace series
