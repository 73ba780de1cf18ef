/*
 * Tests lines stored as a*y + b*x + c = 0, where a belongs to y and a = 0 means a vertical line.
 * The tests build lines from points, angles or raw coefficients, then query coordinates,
 * intersections, perpendicular feet, angles and circle crossings. Vertical, horizontal and
 * parallel lines recur in the tables because dividing by a or b breaks down there. Queries without
 * an answer return fixed values, which the tests pin along with any message on standard error.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "geometry/Angles.h"
#include "geometry/Circle.h"
#include "geometry/Line.h"

namespace {

constexpr double kTol = 1e-9;

void expectVecNear(const VecPosition& actual, double x, double y, double tol = kTol) {
  EXPECT_NEAR(actual.getX(), x, tol) << "actual " << actual;
  EXPECT_NEAR(actual.getY(), y, tol) << "actual " << actual;
}

// Goes through operator<<, so that TextForms can compare it with what show writes.
std::string text(const Line& line) {
  std::ostringstream os;
  os << line;
  return os.str();
}

TEST(LineTest, MakesLinesFromTwoPoints) {
  struct Case {
    VecPosition p1, p2;
    double a, b, c;
  };
  // In the sloped rows a is 1 and b is minus the slope: (-1, 0) to (1, 4) has slope 2, so y - 2x -
  // 2 = 0. An x difference as small as 0.00005 already counts as vertical, which avoids an
  // enormous slope.
  const Case cases[] = {
      {VecPosition(0, 0), VecPosition(2, 2), 1, -1, 0},
      {VecPosition(1, 5), VecPosition(1.00005, 9), 0, 1, -1.00005}, // vertical: second point's x
      {VecPosition(0, 3), VecPosition(4, 3), 1, 0, -3},
      {VecPosition(-1, 0), VecPosition(1, 4), 1, -2, -2},
  };
  for (const Case& c : cases) {
    const Line line = Line::makeLineFromTwoPoints(c.p1, c.p2);
    EXPECT_NEAR(line.getACoefficient(), c.a, kTol) << c.p1 << c.p2;
    EXPECT_NEAR(line.getBCoefficient(), c.b, kTol) << c.p1 << c.p2;
    EXPECT_NEAR(line.getCCoefficient(), c.c, kTol) << c.p1 << c.p2;
  }
}

TEST(LineTest, MakesLinesFromPositionAndAngle) {
  const Line diagonal = Line::makeLineFromPositionAndAngle(VecPosition(1, 0), 45);
  EXPECT_NEAR(diagonal.getYGivenX(3), 2, kTol);
  const Line vertical = Line::makeLineFromPositionAndAngle(VecPosition(4, 2), 90);
  // The comparison is exact on purpose: at 90 degrees the line must be truly vertical, not just
  // very steep, because code that handles vertical lines depends on a being 0.
  EXPECT_EQ(vertical.getACoefficient(), 0);
  EXPECT_NEAR(vertical.getXGivenY(17), 4, kTol);
}

TEST(LineTest, TextForms) {
  struct Case {
    Line line;
    const char* expected;
  };
  // The text is solved for y, so coefficients are divided by -a: 2y - x + 4 = 0 prints as 0.5x -
  // 2. Zero parts are left out, but the spacing stays, hence the trailing blanks in "y = 1x " and
  // "y = ".
  const Case cases[] = {
      {Line(1, -1, 0), "y = 1x "},      {Line(0, 1, -3), "x = 3"},
      {Line(2, -1, 4), "y = 0.5x - 2"}, {Line(1, 2, -3), "y = -2x + 3"},
      {Line(1, 0, -1), "y = + 1"},      {Line(1, 0, 0), "y = "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text(c.line), c.expected);
    std::ostringstream os;
    c.line.show(os);
    EXPECT_EQ(os.str(), c.expected);
  }
}

TEST(LineTest, CoordinateGivenCoordinate) {
  const Line line(2, -4, 6); // y = 2x - 3
  EXPECT_NEAR(line.getYGivenX(2), 1, kTol);
  EXPECT_NEAR(line.getXGivenY(1), 2, kTol);
}

TEST(LineTest, CoordinateQueriesWithoutAnswerReportAndReturnZero) {
  // Each query gets its own capture, so a message from the first cannot satisfy the check on the
  // second. The returned 0 is also a valid coordinate, so only the message tells the two apart.
  testing::internal::CaptureStderr();
  EXPECT_EQ(Line(0, 1, -3).getYGivenX(5), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "(Line::getYGivenX) Cannot calculate Y coordinate: x = 3\n");

  testing::internal::CaptureStderr();
  EXPECT_EQ(Line(1, 0, -2).getXGivenY(5), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "(Line::getXGivenY) Cannot calculate X coordinate\n");
}

TEST(LineTest, IntersectsLines) {
  struct Case {
    const char* name;
    Line l1, l2;
    double x, y;
  };
  // Parallel lines give (0, 0) silently, so callers cannot tell that from a real crossing at the
  // origin. Parallelism depends on the ratio b / a: -1 / 1 and -2 / 2 match, while -1 / 1 and -1 /
  // -1 do not. The vertical line appears on either side, since each position is a separate case.
  const Case cases[] = {
      {"y = 0 and x = 3", Line(1, 0, 0), Line(0, 1, -3), 3, 0},
      {"x = 3 and y = 0", Line(0, 1, -3), Line(1, 0, 0), 3, 0},
      {"y = 1 and y = 2", Line(1, 0, -1), Line(1, 0, -2), 0, 0},
      {"x = 1 and x = 2", Line(0, 1, -1), Line(0, 1, -2), 0, 0},
      {"y = x and y = 2 - x", Line(1, -1, 0), Line(1, 1, -2), 1, 1},
      {"y = x and y = 2x - 1", Line(1, -1, 0), Line(1, -2, 1), 1, 1},
      // Same slope written with other coefficients: still parallel.
      {"y = x + 1 and 2y = 2x", Line(1, -1, -1), Line(2, -2, 0), 0, 0},
      // Same b, different slopes: the b coefficients alone say nothing.
      {"y = x and -y = x - 2", Line(1, -1, 0), Line(-1, -1, 2), 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::internal::CaptureStderr();
    expectVecNear(c.l1.getIntersection(c.l2), c.x, c.y);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  }
}

TEST(LineTest, PerpendicularFootAndDistance) {
  struct Case {
    const char* name;
    Line line;
    VecPosition p;
    double footX, footY, distance;
  };
  // The foot is the point on the line nearest to p. For y = x and (2, 0) that is (1, 1), at
  // distance sqrt(1 + 1). Both (2, 0) and (-3, 5) share this foot from opposite sides, which shows
  // that the distance carries no sign.
  const Case cases[] = {
      {"y = x", Line(1, -1, 0), VecPosition(2, 0), 1, 1, std::sqrt(2.0)},
      {"y = x", Line(1, -1, 0), VecPosition(-3, 5), 1, 1, std::sqrt(32.0)},
      {"y = 2", Line(1, 0, -2), VecPosition(7, -1), 7, 2, 3},
      {"x = -1", Line(0, 1, 1), VecPosition(3, 4), -1, 4, 4},
      {"y = -x + 4", Line(1, 1, -4), VecPosition(0, 0), 2, 2, std::sqrt(8.0)},
      {"on the line", Line(1, -0.5, 0), VecPosition(4, 2), 4, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Line tangent = c.line.getTangentLine(c.p);
    // Putting p into the equation of the tangent must give 0, which proves only that the line
    // passes through p; its direction is not checked here.
    EXPECT_NEAR(tangent.getACoefficient() * c.p.getY() + tangent.getBCoefficient() * c.p.getX() +
                    tangent.getCCoefficient(),
                0, kTol);
    expectVecNear(c.line.getPointOnLineClosestTo(c.p), c.footX, c.footY);
    EXPECT_NEAR(c.line.getDistanceWithPoint(c.p), c.distance, kTol);
  }
}

TEST(LineTest, IsInBetweenProjectsOntoTheSegment) {
  const Line line = Line::makeLineFromTwoPoints(VecPosition(0, 0), VecPosition(4, 0));
  const VecPosition p1(0, 0);
  const VecPosition p2(4, 0);
  struct Case {
    VecPosition p;
    bool expected;
  };
  // Only the position along the segment matters, not the distance from it: (2, 5) projects to (2,
  // 0) and counts. The end points are inclusive, so (4, 1) is accepted and (4.01, 1) is not.
  const Case cases[] = {
      {VecPosition(2, 5), true},     {VecPosition(0, -3), true},    {VecPosition(4, 1), true},
      {VecPosition(4.01, 1), false}, {VecPosition(-0.5, 0), false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(line.isInBetween(c.p, p1, p2), c.expected) << c.p;
}

TEST(LineTest, AngleBetweenLines) {
  struct Case {
    Line l1, l2;
    double expected;
  };
  // The angle is signed and runs from l1 to l2, so swapping the lines turns 45 into -45. A
  // vertical line is treated as having a = 0.001, which gives atan(-1000), about -89.94 rather
  // than -90. The offset c has no influence, as the last row shows.
  const Case cases[] = {
      {Line(1, 0, 0), Line(1, -1, 0), 45},
      {Line(1, -1, 0), Line(1, 0, 0), -45},
      {Line(1, 0, 0), Line(0, 1, 0), atanDeg(-1 / 0.001)}, // steep stand-in for vertical
      {Line(1, -2, 3), Line(1, -2, -7), 0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(c.l1.getAngle(c.l2), c.expected, kTol) << c.l1 << " / " << c.l2;
}

TEST(LineTest, IntersectsCircles) {
  struct Case {
    const char* name;
    Line line;
    Circle circle;
    int count;
    VecPosition p1, p2;
  };
  const VecPosition untouched(99, 99);
  // With two crossings the order is fixed: the larger x comes first, or the larger y on a vertical
  // line. A tangent fills only p1, and a miss fills neither, so callers must look at the count
  // before using the points.
  const Case cases[] = {
      {"horizontal through centre", Line(1, 0, -1), Circle(VecPosition(0, 1), 2), 2,
       VecPosition(2, 1), VecPosition(-2, 1)},
      {"vertical through centre", Line(0, 1, -3), Circle(VecPosition(3, 0), 1), 2,
       VecPosition(3, 1), VecPosition(3, -1)},
      {"vertical tangent", Line(0, 1, -4), Circle(VecPosition(3, 0), 1), 1, VecPosition(4, 0),
       untouched},
      {"horizontal tangent", Line(1, 0, 1), Circle(VecPosition(0, 0), 1), 1, VecPosition(0, -1),
       untouched},
      {"diagonal", Line(1, -1, 0), Circle(VecPosition(0, 0), std::sqrt(2.0)), 2, VecPosition(1, 1),
       VecPosition(-1, -1)},
      {"miss", Line(1, 0, -5), Circle(VecPosition(0, 0), 1), 0, untouched, untouched},
      {"vertical miss", Line(0, 1, 5), Circle(VecPosition(0, 0), 1), 0, untouched, untouched},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both points are reset for every row; otherwise results of an earlier row could pass for
    // untouched outputs.
    VecPosition p1 = untouched;
    VecPosition p2 = untouched;
    EXPECT_EQ(c.line.getCircleIntersectionPoints(c.circle, p1, p2), c.count);
    expectVecNear(p1, c.p1.getX(), c.p1.getY(), 1e-6);
    expectVecNear(p2, c.p2.getX(), c.p2.getY(), 1e-6);
  }
}

} // namespace
