#ifndef SKILLS_TACKLE_T_H
#define SKILLS_TACKLE_T_H

// How hard and which way to tackle: forwards with the maximal power or half
// of it, backwards with the minimal (negative) power or half of it. Any
// other value tackles with power 0.
enum TackleT : int {
  TACKLE_FORWARD_FULL = 1,
  TACKLE_FORWARD_HALF = 2,
  TACKLE_BACKWARD_FULL = 3,
  TACKLE_BACKWARD_HALF = 4
};

#endif
