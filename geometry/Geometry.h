#ifndef GEOMETRY_GEOMETRY_H
#define GEOMETRY_GEOMETRY_H

// Formulas for geometric series and quadratic equations. Speeds of the ball
// and the players decay by a constant factor each cycle, so distances
// travelled are sums of geometric series with that factor as ratio (or its
// inverse when working back from a final speed). Stateless.
//
// Where a question has no finite answer (a series that does not converge,
// the first term of a series without terms) the function says so on
// standard error and returns UnknownDoubleValue.
class Geometry {
public:
  // Number of terms (a real) needed to reach sum; -1 when it is never reached.
  static double getLengthGeomSeries(double first, double ratio, double sum);
  static double getSumGeomSeries(double first, double ratio, double length);
  static double getSumInfGeomSeries(double first, double ratio);
  static double getFirstGeomSeries(double sum, double ratio, double length);
  static double getFirstInfGeomSeries(double sum, double ratio);

  // Real solutions of a*x^2 + b*x + c = 0; returns how many (0, 1 or 2) and
  // writes only that many of s1, s2.
  static int abcFormula(double a, double b, double c, double& s1, double& s2);
};

#endif
