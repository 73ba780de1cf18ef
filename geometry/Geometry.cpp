/*
 * Solves the closed form sum = first * (1 - ratio^length) / (1 - ratio) for whichever quantity is
 * wanted, and finds real roots of quadratics. The finite-series functions branch off ratio 1
 * before using that form, and none of the functions calls another.
 */
#include "geometry/Geometry.h"

#include <cmath>
#include <iostream>

#include "base/Unknown.h"

namespace {
// A discriminant this close to zero counts as a double root.
constexpr double kDiscriminantEpsilon = 0.0001;
} // namespace

double Geometry::getLengthGeomSeries(double first, double ratio, double sum) {
  if (ratio < 0) std::cerr << "(Geometry:getLengthGeomSeries): negative ratio" << std::endl;
  if (ratio == 1.0) {
    // Every term equals the first: the closed form below would divide 0 by 0.
    const double length = sum / first;
    return length >= 0 ? length : -1;
  }
  // temp is ratio^length: first 1, ratio 0.5, sum 1.75 gives 0.125, so length 3. At sum 2, the
  // limit of that series, temp is 0 and has no logarithm.
  const double temp = 1.0 + sum * (ratio - 1.0) / first;
  if (temp <= 0) return -1.0;
  return std::log(temp) / std::log(ratio);
}

double Geometry::getSumGeomSeries(double first, double ratio, double length) {
  if (length == 0) return 0.0;
  if (ratio == 1.0) return first * length;
  return first * (1.0 - std::pow(ratio, length)) / (1.0 - ratio);
}

double Geometry::getSumInfGeomSeries(double first, double ratio) {
  if (ratio >= 1)
    std::cerr << "(Geometry:CalcLengthGeomSeries): series does not converge" << std::endl;
  if (ratio == 1.0) return UnknownDoubleValue;
  return first / (1.0 - ratio);
}

double Geometry::getFirstGeomSeries(double sum, double ratio, double length) {
  if (length == 0) {
    std::cerr << "(Geometry:getFirstGeomSeries): series has no terms" << std::endl;
    return UnknownDoubleValue;
  }
  if (ratio == 1.0) return sum / length;
  // Inverts getSumGeomSeries: sum 1.75, ratio 0.5, length 3 gives 0.875 / 0.875 = 1.
  return sum * (1.0 - ratio) / (1.0 - std::pow(ratio, length));
}

double Geometry::getFirstInfGeomSeries(double sum, double ratio) {
  if (ratio > 1)
    std::cerr << "(Geometry:getFirstInfGeomSeries):series does not converge" << std::endl;
  return sum * (1.0 - ratio);
}

int Geometry::abcFormula(double a, double b, double c, double& s1, double& s2) {
  const double discr = b * b - 4 * a * c;
  // Tested before the sign, so a slightly negative discriminant still yields one root.
  if (std::fabs(discr) < kDiscriminantEpsilon) {
    s1 = -b / (2 * a);
    return 1;
  }
  if (discr < 0) return 0;
  const double root = std::sqrt(discr);
  // For positive a, s1 is the larger root: x^2 - 3x + 2 gives 2, then 1.
  s1 = (-b + root) / (2 * a);
  s2 = (-b - root) / (2 * a);
  return 2;
}
