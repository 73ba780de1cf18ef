#ifndef SOCCER_SENSE_T_H
#define SOCCER_SENSE_T_H

// Small enumerations of what the player senses and reports: the side it plays
// on, the width and quality of its view, and the ball's status as the coach
// sees it. Fixed values.

enum SideT : int { SIDE_LEFT = 0, SIDE_RIGHT = 1, SIDE_ILLEGAL = 2 };

enum ViewAngleT : int { VA_NARROW = 0, VA_NORMAL = 1, VA_WIDE = 2, VA_ILLEGAL = 3 };

enum ViewQualityT : int { VQ_HIGH = 0, VQ_LOW = 1, VQ_ILLEGAL = 2 };

enum BallStatusT : int {
  BS_ILLEGAL = 0,
  BS_IN_FIELD = 1,
  BS_GOAL_LEFT = 2,
  BS_GOAL_RIGHT = 3,
  BS_OUT_OF_FIELD = 4
};

#endif
