#ifndef BASE_INVARIANT_H
#define BASE_INVARIANT_H

#include <cstdio>
#include <cstdlib>

// PLAYER_INVARIANT(condition): a fact about the program's own state that no
// input can break (an index within its fixed array, a count within its
// capacity). When one fails the code around it is wrong, so the program
// stops at once with "(function) invariant failed: condition (file:line)"
// on standard error instead of going on with corrupted state. Checked unless
// the build turns PLAYER_INVARIANTS off; the test and sanitizer builds
// always check them. Input errors are never handled with this: they are
// reported and refused.
#ifdef PLAYER_CHECK_INVARIANTS
#define PLAYER_INVARIANT(condition)                                                                \
  ((condition) ? static_cast<void>(0)                                                              \
               : playerInvariantFailed(#condition, __func__, __FILE__, __LINE__))
#else
#define PLAYER_INVARIANT(condition) static_cast<void>(0)
#endif

[[noreturn]] inline void playerInvariantFailed(const char* strCondition, const char* strFunction,
                                               const char* strFile, int iLine) {
  std::fprintf(stderr, "(%s) invariant failed: %s (%s:%d)\n", strFunction, strCondition, strFile,
               iLine);
  std::abort();
}

#endif
