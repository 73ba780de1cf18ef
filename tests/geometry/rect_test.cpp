/*
 * Tests an axis-aligned rectangle kept as two corners, where the left top corner has the larger x
 * and the smaller y. The constructor and setRectanglePoints sort the corners, while the
 * single-corner setters do not, and isInside relies on the sorted order.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "geometry/Rect.h"

namespace {

TEST(RectTest, OrdersAnyTwoOppositeCorners) {
  struct Case {
    VecPosition p1, p2;
  };
  // Every pair describes the same rectangle x in [-10, 10], y in [-5, 5].
  const Case cases[] = {
      {VecPosition(10, 5), VecPosition(-10, -5)},
      {VecPosition(-10, -5), VecPosition(10, 5)},
      {VecPosition(10, -5), VecPosition(-10, 5)},
      {VecPosition(-10, 5), VecPosition(10, -5)},
  };
  for (const Case& c : cases) {
    const Rect rect(c.p1, c.p2);
    // The corner values are taken coordinate by coordinate, so (10, -5) is expected even when
    // neither input point equals it.
    EXPECT_EQ(rect.getPosLeftTop(), VecPosition(10, -5)) << c.p1 << c.p2;
    EXPECT_EQ(rect.getPosRightBottom(), VecPosition(-10, 5)) << c.p1 << c.p2;
  }
}

TEST(RectTest, IsInsideExcludesTheBorder) {
  const Rect rect(VecPosition(10, 5), VecPosition(-10, -5));
  struct Case {
    VecPosition p;
    bool expected;
  };
  // All four borders are tested, because each belongs to a separate comparison and all of them are
  // exclusive.
  const Case cases[] = {
      {VecPosition(0, 4.9), true}, {VecPosition(0, 5), false},   {VecPosition(0, -5), false},
      {VecPosition(10, 0), false}, {VecPosition(-10, 0), false}, {VecPosition(9.9, -4.9), true},
      {VecPosition(0, 0), true},   {VecPosition(11, 0), false},  {VecPosition(0, -6), false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(rect.isInside(c.p), c.expected) << c.p;
}

TEST(RectTest, SingleCornerSettersStoreAsGiven) {
  Rect rect(VecPosition(1, 1), VecPosition(0, 0));
  // Here the left top corner gets x = -4, smaller than the other corner's 3, so the order is
  // reversed and stays that way.
  EXPECT_TRUE(rect.setPosLeftTop(VecPosition(-4, 7)));
  EXPECT_TRUE(rect.setPosRightBottom(VecPosition(3, -2)));
  EXPECT_EQ(rect.getPosLeftTop(), VecPosition(-4, 7));
  EXPECT_EQ(rect.getPosRightBottom(), VecPosition(3, -2));
  // Corners in the wrong order leave no inside.
  EXPECT_FALSE(rect.isInside(VecPosition(0, 0)));
  // The same two points passed together are sorted again, and the origin is inside.
  rect.setRectanglePoints(VecPosition(-4, 7), VecPosition(3, -2));
  EXPECT_TRUE(rect.isInside(VecPosition(0, 0)));
}

TEST(RectTest, Text) {
  std::ostringstream os;
  Rect(VecPosition(10, 5), VecPosition(-10, -5)).show(os);
  EXPECT_EQ(os.str(), "rect(( 10, -5 ) ( -10, 5 ))");
}

} // namespace
