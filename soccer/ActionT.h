#ifndef SOCCER_ACTION_T_H
#define SOCCER_ACTION_T_H

// The action modes among which the decision chooses each cycle; the skills
// see the mode only to ration stamina (an interception may spend more).
// Fixed values: the reserved ones are chosen by nobody.
enum ActionT : int {
  ACT_ILLEGAL = 0,
  ACT_SEARCH_BALL = 1,
  ACT_KICK_BALL = 2,
  ACT_CATCH_BALL = 3,
  ACT_KICK_PENALTY = 4,
  ACT_INTERCEPT = 5,
  ACT_INTERCEPT_GOALIE = 6,
  ACT_RESERVED_7 = 7,
  ACT_TELEPORT_TO_STRATEGIC_POSITION = 8,
  ACT_TURN_BODY_TO_BALL = 9,
  ACT_RESERVED_10 = 10,
  ACT_MOVE_TO_STRATEGIC_POSITION = 11,
  ACT_MOVE_TO_STRATEGIC_POSITION_SLOW = 12,
  ACT_TURN_BODY_TO_CENTER = 13,
  ACT_RESERVED_14 = 14,
  ACT_RESERVED_15 = 15,
  ACT_TACKLE = 16,
  ACT_DEFEND_GOAL = 17
};

#endif
