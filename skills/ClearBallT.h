#ifndef SKILLS_CLEAR_BALL_T_H
#define SKILLS_CLEAR_BALL_T_H

// Where a clearance goes: across the width of the field in front of the
// opponents' penalty area (slowly), across the half-way line, to the wings in
// front of their penalty area, or along their goal's centre line in front of
// it (as fast as the ball goes). Any other value clears nothing.
enum ClearBallT : int {
  CLEAR_BALL_OFFENSIVE = 1,
  CLEAR_BALL_DEFENSIVE = 2,
  CLEAR_BALL_OFFENSIVE_SIDE = 3,
  CLEAR_BALL_GOAL = 4
};

#endif
