#include "world/BearingResection.h"

#include "geometry/Angles.h"

#include <cmath>

namespace {

constexpr int MAX_ITERATIONS = 20;
constexpr int MAX_HALVINGS = 8;
// The most a reading may differ from the solution (radians): the rounding,
// the rest of a position believed, and room for the neck read from a line.
const double MAX_RESIDUAL = Deg2Rad(1.5);

// A whole-degree reading is off by at most half a degree, evenly spread:
// the variance of one reading in radians squared.
const double DIRECTION_VARIANCE = Deg2Rad(1.0) * Deg2Rad(1.0) / 12.0;

double wrapRad(double a) {
  return std::remainder(a, 2.0 * Pi);
}

// Solves the symmetric 3x3 system m x = b by Cramer's rule; false when it is
// (nearly) singular.
bool solve3(const double m[3][3], const double b[3], double x[3]) {
  const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                     m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                     m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  if (!(std::fabs(det) > 1.0e-12)) return false;
  for (int c = 0; c < 3; ++c) {
    double a[3][3];
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        a[i][j] = j == c ? b[i] : m[i][j];
    x[c] = (a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
            a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
            a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0])) /
           det;
  }
  return true;
}

} // namespace

bool BearingResection::addLandmark(VecPosition posGlobal, double angRelative) {
  if (m_iNrLandmarks >= MAX_LANDMARKS) return false;
  m_posLandmark[m_iNrLandmarks] = posGlobal;
  m_angLandmark[m_iNrLandmarks] = Deg2Rad(angRelative);
  ++m_iNrLandmarks;
  return true;
}

void BearingResection::addNeckReading(double angNeck) {
  m_dSumCosNeck += cosDeg(angNeck);
  m_dSumSinNeck += sinDeg(angNeck);
  ++m_iNrNeckReadings;
}

void BearingResection::setPrior(VecPosition pos, double dVariance) {
  m_posPrior = pos;
  // A belief without any spread would freeze the position; one without
  // bounds would leave a narrow view's depth undetermined.
  m_dPriorVariance = std::fmin(std::fmax(dVariance, 1.0e-6), 1.0e6);
}

double BearingResection::cost(double x, double y, double th) const {
  const double dWeightDir = 1.0 / DIRECTION_VARIANCE;
  double dSum = ((x - m_posPrior.getX()) * (x - m_posPrior.getX()) +
                 (y - m_posPrior.getY()) * (y - m_posPrior.getY())) /
                m_dPriorVariance;
  for (int i = 0; i < m_iNrLandmarks; ++i) {
    const double dx = m_posLandmark[i].getX() - x;
    const double dy = m_posLandmark[i].getY() - y;
    if (dx * dx + dy * dy < 1.0e-6) continue;
    const double r = wrapRad(m_angLandmark[i] - (std::atan2(dy, dx) - th));
    dSum += dWeightDir * r * r;
  }
  if (m_iNrNeckReadings > 0) {
    const double r = wrapRad(std::atan2(m_dSumSinNeck, m_dSumCosNeck) - th);
    dSum += m_iNrNeckReadings * dWeightDir * r * r;
  }
  return dSum;
}

bool BearingResection::agreesWithAll(double x, double y, double th) const {
  for (int i = 0; i < m_iNrLandmarks; ++i) {
    const double dx = m_posLandmark[i].getX() - x;
    const double dy = m_posLandmark[i].getY() - y;
    if (dx * dx + dy * dy < 1.0e-6) continue;
    if (std::fabs(wrapRad(m_angLandmark[i] - (std::atan2(dy, dx) - th))) > MAX_RESIDUAL)
      return false;
  }
  return m_iNrNeckReadings == 0 ||
         std::fabs(wrapRad(std::atan2(m_dSumSinNeck, m_dSumCosNeck) - th)) <= MAX_RESIDUAL;
}

bool BearingResection::solve(double angNeckStart, Result* result) const {
  if (result == nullptr || (m_iNrLandmarks == 0 && m_iNrNeckReadings == 0)) return false;
  const double dWeightDir = 1.0 / DIRECTION_VARIANCE;
  const double dWeightPrior = 1.0 / m_dPriorVariance;
  const double angNeckRead = std::atan2(m_dSumSinNeck, m_dSumCosNeck);
  const double dWeightNeck = m_iNrNeckReadings * dWeightDir;

  double x = m_posPrior.getX();
  double y = m_posPrior.getY();
  double th = Deg2Rad(angNeckStart);
  double dCost = cost(x, y, th);
  double h[3][3];
  for (int iIter = 0; iIter < MAX_ITERATIONS; ++iIter) {
    // Step 1: the normal equations of the linearised problem at (x, y, th).
    double g[3] = {dWeightPrior * (m_posPrior.getX() - x), dWeightPrior * (m_posPrior.getY() - y),
                   0.0};
    for (double(&row)[3] : h)
      row[0] = row[1] = row[2] = 0.0;
    h[0][0] = h[1][1] = dWeightPrior;
    for (int i = 0; i < m_iNrLandmarks; ++i) {
      const double dx = m_posLandmark[i].getX() - x;
      const double dy = m_posLandmark[i].getY() - y;
      const double d2 = dx * dx + dy * dy;
      if (d2 < 1.0e-6) continue; // standing on it: no direction
      const double r = wrapRad(m_angLandmark[i] - (std::atan2(dy, dx) - th));
      const double j[3] = {dy / d2, -dx / d2, -1.0};
      for (int a = 0; a < 3; ++a) {
        g[a] += dWeightDir * j[a] * r;
        for (int b = 0; b < 3; ++b)
          h[a][b] += dWeightDir * j[a] * j[b];
      }
    }
    if (m_iNrNeckReadings > 0) {
      h[2][2] += dWeightNeck;
      g[2] += dWeightNeck * wrapRad(angNeckRead - th);
    }

    // Step 2: the step, shortened while it makes things worse: far
    // landmarks in a narrow cone make sideways motion and turning almost
    // alike, and full steps would swing between the two.
    double delta[3];
    if (!solve3(h, g, delta)) return false;
    double dScale = 1.0;
    double dNewCost = cost(x + delta[0], y + delta[1], th + delta[2]);
    for (int iHalve = 0; iHalve < MAX_HALVINGS && dNewCost > dCost; ++iHalve) {
      dScale *= 0.5;
      dNewCost = cost(x + dScale * delta[0], y + dScale * delta[1], th + dScale * delta[2]);
    }
    x += dScale * delta[0];
    y += dScale * delta[1];
    th += dScale * delta[2];
    dCost = dNewCost;
    if (dScale * (std::fabs(delta[0]) + std::fabs(delta[1])) < 1.0e-4 &&
        dScale * std::fabs(delta[2]) < 1.0e-6)
      break;
  }
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(th)) return false;
  // Every reading is off by half a degree at most at the true pose; a
  // solution that leaves one much further off is no pose at all (the
  // readings contradict each other, or the search went astray).
  if (!agreesWithAll(x, y, th)) return false;

  // Step 3: the spread of the position from the inverse of the curvature
  // (its x and y diagonal entries, by cofactors).
  const double det = h[0][0] * (h[1][1] * h[2][2] - h[1][2] * h[2][1]) -
                     h[0][1] * (h[1][0] * h[2][2] - h[1][2] * h[2][0]) +
                     h[0][2] * (h[1][0] * h[2][1] - h[1][1] * h[2][0]);
  const double dVarX = (h[1][1] * h[2][2] - h[1][2] * h[2][1]) / det;
  const double dVarY = (h[0][0] * h[2][2] - h[0][2] * h[2][0]) / det;
  result->pos = VecPosition(x, y);
  result->angNeck = VecPosition::normalizeAngle(Rad2Deg(th));
  result->dPosVariance = 0.5 * (dVarX + dVarY);
  return true;
}

bool BearingResection::neckGivenPosition(VecPosition pos, double* angNeck) const {
  if (angNeck == nullptr) return false;
  // Direct readings of the neck count like one landmark each.
  double dSumCos = m_dSumCosNeck;
  double dSumSin = m_dSumSinNeck;
  int iNr = m_iNrNeckReadings;
  for (int i = 0; i < m_iNrLandmarks; ++i) {
    const double dx = m_posLandmark[i].getX() - pos.getX();
    const double dy = m_posLandmark[i].getY() - pos.getY();
    if (dx * dx + dy * dy < 1.0e-6) continue;
    const double ang = std::atan2(dy, dx) - m_angLandmark[i];
    dSumCos += std::cos(ang);
    dSumSin += std::sin(ang);
    ++iNr;
  }
  if (iNr == 0) return false;
  *angNeck = VecPosition::normalizeAngle(Rad2Deg(std::atan2(dSumSin, dSumCos)));
  return true;
}
