#ifndef SKILLS_MARK_T_H
#define SKILLS_MARK_T_H

// Which side of the marked opponent the marker takes: towards the own goal,
// towards the ball a few cycles ahead, or on the bisector of those two
// directions. Any other value marks nowhere.
enum MarkT : int { MARK_GOAL = 1, MARK_BISECTOR = 2, MARK_BALL = 3 };

#endif
