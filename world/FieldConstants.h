#ifndef WORLD_FIELD_CONSTANTS_H
#define WORLD_FIELD_CONSTANTS_H

// Measures of the field in the team's own frame (own goal at negative x),
// the same for either side the team really plays on. The penalty areas match
// the positions of the penalty-area flags.
struct FieldConstants {
  static constexpr double HALF_LENGTH = 52.5;
  static constexpr double HALF_WIDTH = 34.0;
  static constexpr double LENGTH = 105.0;
  static constexpr double QUARTER_LENGTH = 26.25;
  // x of the line of the penalty area and half its width.
  static constexpr double PENALTY_X = 36.0;
  static constexpr double PENALTY_HALF_WIDTH = 20.16;
  // Five metres inside the side of the penalty area.
  static constexpr double PENALTY_INNER_HALF_WIDTH = 15.16;
};

#endif
