#ifndef SKILLS_DRIBBLE_T_H
#define SKILLS_DRIBBLE_T_H

// How far ahead of the body a dribble plays the ball: 4 m keeping it close,
// 5 m at a slow run, 10 m at a fast one. Any other value plays it to the
// agent's own position.
enum DribbleT : int { DRIBBLE_WITHBALL = 1, DRIBBLE_SLOW = 2, DRIBBLE_FAST = 3 };

#endif
