#ifndef SOCCER_COMMAND_NUMBERS_H
#define SOCCER_COMMAND_NUMBERS_H

#include <climits>
#include <cmath>
#include <cstdio>

// Commands send their numbers as integers cut towards zero. A double has such
// an integer only when it is finite and inside the range of int; converting
// any other double is undefined, so every cut goes through cutToInt.

// Stores the integer `d` cuts to in `*i`; false (and `*i` untouched) when
// there is none.
inline bool cutToInt(double d, int* i) {
  if (!std::isfinite(d) || d <= static_cast<double>(INT_MIN) - 1.0 ||
      d >= static_cast<double>(INT_MAX) + 1.0)
    return false;
  *i = static_cast<int>(d);
  return true;
}

// A number as a message prints it where an integer is expected: the cut
// integer, or the double itself ("nan", "inf", "1e+300") when it has none.
struct IntText {
  explicit IntText(double d) {
    int i = 0;
    if (cutToInt(d, &i))
      std::snprintf(str, sizeof(str), "%d", i);
    else
      std::snprintf(str, sizeof(str), "%g", d);
  }
  char str[32];
};

#endif
