#include "base/Unknown.h"
#include "soccer/SoccerTypes.h"

#include <cstdio>

namespace {

// Where a flag stands for the left side. Goal posts lie half the goal width
// off the centre line; `dGoalSign` says on which side (-1 top, +1 bottom) and
// replaces `dY` for them.
struct FlagPlace {
  double dX;
  double dY;
  double dGoalSign;
};

// Indexed by ObjectT value minus OBJECT_FLAG_L_T.
constexpr FlagPlace FlagPlaces[] = {
    {-52.5, -34, 0}, {-50, -39, 0},    {-40, -39, 0},  {-30, -39, 0},   {-20, -39, 0},
    {-10, -39, 0},   {0, -39, 0},      {0, -34, 0},    {10, -39, 0},    {20, -39, 0},
    {30, -39, 0},    {40, -39, 0},     {50, -39, 0},   {52.5, -34, 0},  {57.5, -30, 0},
    {57.5, -20, 0},  {57.5, -10, 0},   {52.5, 0, -1},  {57.5, 0, 0},    {52.5, 0, 1},
    {57.5, 10, 0},   {57.5, 20, 0},    {57.5, 30, 0},  {52.5, 34, 0},   {50, 39, 0},
    {40, 39, 0},     {30, 39, 0},      {20, 39, 0},    {10, 39, 0},     {0, 34, 0},
    {0, 39, 0},      {-10, 39, 0},     {-20, 39, 0},   {-30, 39, 0},    {-40, 39, 0},
    {-50, 39, 0},    {-52.5, 34, 0},   {-57.5, 30, 0}, {-57.5, 20, 0},  {-57.5, 10, 0},
    {-52.5, 0, 1},   {-57.5, 0, 0},    {-52.5, 0, -1}, {-57.5, -10, 0}, {-57.5, -20, 0},
    {-57.5, -30, 0}, {-36, -20.16, 0}, {-36, 0, 0},    {-36, 20.16, 0}, {36, -20.16, 0},
    {36, 0, 0},      {36, 20.16, 0},   {0, 0, 0}};
static_assert(sizeof(FlagPlaces) / sizeof(FlagPlaces[0]) == OBJECT_FLAG_C - OBJECT_FLAG_L_T + 1,
              "one place per flag");

VecPosition leftSidePosition(ObjectT o, double dGoalWidth) {
  if (o == OBJECT_GOAL_L) return VecPosition(-52.5, 0);
  if (o == OBJECT_GOAL_R) return VecPosition(52.5, 0);
  const FlagPlace& place = FlagPlaces[o - OBJECT_FLAG_L_T];
  if (place.dGoalSign != 0) return VecPosition(place.dX, place.dGoalSign * dGoalWidth / 2.0);
  return VecPosition(place.dX, place.dY);
}

} // namespace

ObjectT SoccerTypes::getOwnGoal(SideT side) {
  if (side == SIDE_LEFT) return OBJECT_GOAL_L;
  if (side == SIDE_RIGHT) return OBJECT_GOAL_R;
  std::fprintf(stderr, "(SoccerTypes::isOwnGoal) Wrong side argument\n");
  return OBJECT_ILLEGAL;
}

ObjectT SoccerTypes::getGoalOpponent(SideT side) {
  if (side == SIDE_LEFT) return OBJECT_GOAL_R;
  if (side == SIDE_RIGHT) return OBJECT_GOAL_L;
  std::fprintf(stderr, "(SoccerTypes::isGoalOpponent) Wrong side argument\n");
  return OBJECT_ILLEGAL;
}

VecPosition SoccerTypes::getGlobalPositionFlag(ObjectT o, SideT side, double dGoalWidth) {
  if (!isFlag(o)) return VecPosition(UnknownDoubleValue, UnknownDoubleValue);
  const VecPosition pos = leftSidePosition(o, dGoalWidth);
  // The right side keeps playing from left to right in its own model, so it
  // sees the field turned by 180 degrees. (Subtracting from +0 keeps the
  // centre at +0 rather than -0, which would print as "-0".)
  if (side == SIDE_RIGHT) return VecPosition(0.0 - pos.getX(), 0.0 - pos.getY());
  return pos;
}

double SoccerTypes::getGlobalAngleLine(ObjectT o, SideT side) {
  double dAngle = 0.0;
  switch (o) {
  case OBJECT_LINE_L:
    dAngle = 180.0;
    break;
  case OBJECT_LINE_R:
    dAngle = 0.0;
    break;
  case OBJECT_LINE_B:
    dAngle = 90.0;
    break;
  case OBJECT_LINE_T:
    dAngle = -90.0;
    break;
  default:
    std::fprintf(stderr, "(SoccerTypes::getGlobalAngleLine) wrong objecttype! %d\n",
                 static_cast<int>(o));
    return UnknownAngleValue;
  }
  if (side == SIDE_RIGHT) dAngle += 180.0;
  return VecPosition::normalizeAngle(dAngle);
}
