#ifndef SOCCER_OBJECT_T_H
#define SOCCER_OBJECT_T_H

// Every object the player can see or hear of. The numeric values are fixed:
// world-model arrays are indexed by them, loops run over them in order (so
// ties go to the lower value) and SoccerTypes computes with them. The type is
// int-based so that any value read or computed is representable; values that
// fall outside the table are simply illegal.
enum ObjectT : int {
  OBJECT_BALL = 0,
  OBJECT_GOAL_L = 1,
  OBJECT_GOAL_R = 2,
  OBJECT_GOAL_UNKNOWN = 3,
  OBJECT_LINE_L = 4,
  OBJECT_LINE_R = 5,
  OBJECT_LINE_B = 6,
  OBJECT_LINE_T = 7,
  OBJECT_FLAG_L_T = 8,
  OBJECT_FLAG_T_L_50 = 9,
  OBJECT_FLAG_T_L_40 = 10,
  OBJECT_FLAG_T_L_30 = 11,
  OBJECT_FLAG_T_L_20 = 12,
  OBJECT_FLAG_T_L_10 = 13,
  OBJECT_FLAG_T_0 = 14,
  OBJECT_FLAG_C_T = 15,
  OBJECT_FLAG_T_R_10 = 16,
  OBJECT_FLAG_T_R_20 = 17,
  OBJECT_FLAG_T_R_30 = 18,
  OBJECT_FLAG_T_R_40 = 19,
  OBJECT_FLAG_T_R_50 = 20,
  OBJECT_FLAG_R_T = 21,
  OBJECT_FLAG_R_T_30 = 22,
  OBJECT_FLAG_R_T_20 = 23,
  OBJECT_FLAG_R_T_10 = 24,
  OBJECT_FLAG_G_R_T = 25,
  OBJECT_FLAG_R_0 = 26,
  OBJECT_FLAG_G_R_B = 27,
  OBJECT_FLAG_R_B_10 = 28,
  OBJECT_FLAG_R_B_20 = 29,
  OBJECT_FLAG_R_B_30 = 30,
  OBJECT_FLAG_R_B = 31,
  OBJECT_FLAG_B_R_50 = 32,
  OBJECT_FLAG_B_R_40 = 33,
  OBJECT_FLAG_B_R_30 = 34,
  OBJECT_FLAG_B_R_20 = 35,
  OBJECT_FLAG_B_R_10 = 36,
  OBJECT_FLAG_C_B = 37,
  OBJECT_FLAG_B_0 = 38,
  OBJECT_FLAG_B_L_10 = 39,
  OBJECT_FLAG_B_L_20 = 40,
  OBJECT_FLAG_B_L_30 = 41,
  OBJECT_FLAG_B_L_40 = 42,
  OBJECT_FLAG_B_L_50 = 43,
  OBJECT_FLAG_L_B = 44,
  OBJECT_FLAG_L_B_30 = 45,
  OBJECT_FLAG_L_B_20 = 46,
  OBJECT_FLAG_L_B_10 = 47,
  OBJECT_FLAG_G_L_B = 48,
  OBJECT_FLAG_L_0 = 49,
  OBJECT_FLAG_G_L_T = 50,
  OBJECT_FLAG_L_T_10 = 51,
  OBJECT_FLAG_L_T_20 = 52,
  OBJECT_FLAG_L_T_30 = 53,
  OBJECT_FLAG_P_L_T = 54,
  OBJECT_FLAG_P_L_C = 55,
  OBJECT_FLAG_P_L_B = 56,
  OBJECT_FLAG_P_R_T = 57,
  OBJECT_FLAG_P_R_C = 58,
  OBJECT_FLAG_P_R_B = 59,
  OBJECT_FLAG_C = 60,
  OBJECT_TEAMMATE_1 = 61,
  OBJECT_TEAMMATE_2 = 62,
  OBJECT_TEAMMATE_3 = 63,
  OBJECT_TEAMMATE_4 = 64,
  OBJECT_TEAMMATE_5 = 65,
  OBJECT_TEAMMATE_6 = 66,
  OBJECT_TEAMMATE_7 = 67,
  OBJECT_TEAMMATE_8 = 68,
  OBJECT_TEAMMATE_9 = 69,
  OBJECT_TEAMMATE_10 = 70,
  OBJECT_TEAMMATE_11 = 71,
  OBJECT_TEAMMATE_UNKNOWN = 72,
  OBJECT_OPPONENT_1 = 73,
  OBJECT_OPPONENT_2 = 74,
  OBJECT_OPPONENT_3 = 75,
  OBJECT_OPPONENT_4 = 76,
  OBJECT_OPPONENT_5 = 77,
  OBJECT_OPPONENT_6 = 78,
  OBJECT_OPPONENT_7 = 79,
  OBJECT_OPPONENT_8 = 80,
  OBJECT_OPPONENT_9 = 81,
  OBJECT_OPPONENT_10 = 82,
  OBJECT_OPPONENT_11 = 83,
  OBJECT_OPPONENT_UNKNOWN = 84,
  OBJECT_PLAYER_UNKNOWN = 85,
  OBJECT_UNKNOWN = 86,
  // Stand for whichever player the world model identifies as a goalkeeper;
  // never produced by parsing and member of no set.
  OBJECT_TEAMMATE_GOALIE = 87,
  OBJECT_OPPONENT_GOALIE = 88,
  OBJECT_COACH = 89,
  OBJECT_TRAINER = 90,
  OBJECT_ILLEGAL = 91
};

// Named groups of objects that the world model iterates over.
enum ObjectSetT : int {
  OBJECT_SET_TEAMMATES = 0, // teammates with a known number
  OBJECT_SET_OPPONENTS = 1, // opponents with a known number
  OBJECT_SET_PLAYERS = 2,   // all players with a known number
  OBJECT_SET_FLAGS = 3,     // the 53 flags and the two goals
  OBJECT_SET_LINES = 4,     // the four field lines
  OBJECT_SET_ILLEGAL = 5
};

// The protocol texts of the ball, goals, lines and flags (values 0..60),
// indexed by their ObjectT value.
constexpr int NR_OBJECT_NAMES = 61;
extern const char* const ObjectNames[NR_OBJECT_NAMES];

#endif
