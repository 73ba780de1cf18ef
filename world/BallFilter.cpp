#include "world/BallFilter.h"

#include "geometry/Angles.h"

#include <cmath>

namespace {

// The least spread given to copies of agreeing particles (a little more
// than the rounding of the model's own position, and of a speed), and the
// part of the agreeing particles' own spread they get.
constexpr double RESAMPLE_POS_SPREAD = 0.02;
constexpr double RESAMPLE_VEL_SPREAD = 0.005;
constexpr double RESAMPLE_SCATTER = 0.5;

const double RAD_TO_DEG = 180.0 / Pi;

// Random pushes point in one of these directions, evenly spread around the
// circle: finer than anything a sighting can tell apart, and no
// trigonometry per particle.
constexpr int NR_DIRECTIONS = 256;
struct Direction {
  double dX, dY;
};
struct Directions {
  Direction unit[NR_DIRECTIONS];
  Directions() {
    for (int i = 0; i < NR_DIRECTIONS; ++i) {
      const double a = 2.0 * Pi * (i + 0.5) / NR_DIRECTIONS;
      unit[i] = Direction{std::cos(a), std::sin(a)};
    }
  }
};
const Directions UNIT_DIRECTIONS;

} // namespace

void BallFilter::randomPush(double dRadius, double* dX, double* dY) {
  const double r = dRadius * m_random.next();
  const Direction& u = UNIT_DIRECTIONS.unit[static_cast<int>(m_random.next() * NR_DIRECTIONS)];
  *dX += r * u.dX;
  *dY += r * u.dY;
}

void BallFilter::predict(const Motion& motion, VecPosition accelKick, double dKickNoise) {
  if (!m_bValid) return;
  const bool bKick = accelKick.getX() != 0.0 || accelKick.getY() != 0.0 || dKickNoise > 0.0;
  for (int i = 0; i < NR_PARTICLES; ++i) {
    double dVx = m_dVx[i];
    double dVy = m_dVy[i];
    // Step 1: the kick, with its noise, within the server's limits of
    // acceleration and speed (the speed is capped only when kicked).
    if (bKick) {
      double dAx = accelKick.getX();
      double dAy = accelKick.getY();
      randomPush(dKickNoise, &dAx, &dAy);
      const double dAcc = std::sqrt(dAx * dAx + dAy * dAy);
      if (dAcc > motion.dAccelMax) {
        dAx *= motion.dAccelMax / dAcc;
        dAy *= motion.dAccelMax / dAcc;
      }
      dVx += dAx;
      dVy += dAy;
      const double dSpeed = std::sqrt(dVx * dVx + dVy * dVy);
      if (dSpeed > motion.dSpeedMax) {
        dVx *= motion.dSpeedMax / dSpeed;
        dVy *= motion.dSpeedMax / dSpeed;
      }
    }
    // Step 2: the random push in proportion to the speed, then the move and
    // the decay.
    const double dSpeed = std::sqrt(dVx * dVx + dVy * dVy);
    if (dSpeed > 0.0) randomPush(motion.dRand * dSpeed, &dVx, &dVy);
    m_dX[i] += dVx;
    m_dY[i] += dVy;
    m_dVx[i] = dVx * motion.dDecay;
    m_dVy[i] = dVy * motion.dDecay;
  }
}

bool BallFilter::agrees(int i, const Sighting& s, const Cell& cell) const {
  // Step 1: the distance, within the cell and the observer's uncertainty
  // (compared squared: this runs for every particle).
  const double dRx = m_dX[i] - s.posAgent.getX();
  const double dRy = m_dY[i] - s.posAgent.getY();
  const double d2 = dRx * dRx + dRy * dRy;
  if (d2 < cell.dMinDist2 || d2 > cell.dMaxDist2) return false;

  // Step 2: the direction: off the middle of the cell by no more than its
  // half width (and the neck's uncertainty) allows at that distance, plus
  // the uncertainty of the observer's own position.
  const double dAlong = dRx * cell.dMidX + dRy * cell.dMidY;
  const double dAcross = dRx * cell.dMidY - dRy * cell.dMidX;
  if (std::fabs(dAcross) > dAlong * cell.dTanHalfWidth + s.dPosTolerance) return false;
  if (!s.bChange) return true;
  if (d2 < 1.0e-12) return true; // on the observer: no direction to check

  // Step 3: the relative speed along and across the line of sight.
  const double d = std::sqrt(d2);
  const double dWx = m_dVx[i] - s.velAgent.getX();
  const double dWy = m_dVy[i] - s.velAgent.getY();
  const double dEx = dRx / d;
  const double dEy = dRy / d;
  const double dAlongSpeed = dWx * dEx + dWy * dEy;
  if (dAlongSpeed < s.dMinDistChange - s.dSpeedTolerance ||
      dAlongSpeed > s.dMaxDistChange + s.dSpeedTolerance)
    return false;
  const double dTurn = RAD_TO_DEG * (dWy * dEx - dWx * dEy) / d;
  const double dTurnTol = RAD_TO_DEG * s.dSpeedTolerance / d;
  return dTurn >= s.dMinDirChange - dTurnTol && dTurn <= s.dMaxDirChange + dTurnTol;
}

BallFilter::Cell BallFilter::cellOf(const Sighting& s) {
  Cell cell;
  const double dMin = std::fmax(s.dMinDist - s.dPosTolerance, 0.0);
  const double dMax = s.dMaxDist + s.dPosTolerance;
  cell.dMinDist2 = dMin * dMin;
  cell.dMaxDist2 = dMax * dMax;
  const double dMid = Deg2Rad(s.angNeck + 0.5 * (s.dMinDir + s.dMaxDir));
  cell.dMidX = std::cos(dMid);
  cell.dMidY = std::sin(dMid);
  const double dHalfWidth = 0.5 * (s.dMaxDir - s.dMinDir) + s.dDirTolerance;
  cell.dTanHalfWidth = std::tan(Deg2Rad(std::fmin(dHalfWidth, 89.0)));
  return cell;
}

bool BallFilter::update(const Sighting& sighting, bool bAtRest, VecPosition velGuess,
                        double dVelSpread) {
  if (!m_bValid) {
    startOver(sighting, bAtRest, velGuess, dVelSpread);
    return false;
  }
  // Keep (compacted to the front) the particles the sighting allows.
  const Cell cell = cellOf(sighting);
  int iNr = 0;
  for (int i = 0; i < NR_PARTICLES; ++i) {
    if (bAtRest) m_dVx[i] = m_dVy[i] = 0.0;
    if (!agrees(i, sighting, cell)) continue;
    m_dX[iNr] = m_dX[i];
    m_dY[iNr] = m_dY[i];
    m_dVx[iNr] = m_dVx[i];
    m_dVy[iNr] = m_dVy[i];
    ++iNr;
  }
  if (iNr == 0) {
    startOver(sighting, bAtRest, velGuess, dVelSpread);
    return false;
  }
  takeMeanAndResample(iNr);
  return true;
}

void BallFilter::startOver(const Sighting& s, bool bAtRest, VecPosition velGuess,
                           double dVelSpread) {
  // Evenly over the cell of the sighting; the velocity from the change
  // information's cells, else around the guess. The cell is a degree wide:
  // a direction within it is the middle one turned by a small angle t,
  // (1, t) / |(1, t)| in the middle one's frame, without trigonometry.
  const double aMid = Deg2Rad(s.angNeck + 0.5 * (s.dMinDir + s.dMaxDir));
  const double dMidX = std::cos(aMid);
  const double dMidY = std::sin(aMid);
  const double dTanHalfWidth = std::tan(Deg2Rad(0.5 * (s.dMaxDir - s.dMinDir)));
  for (int i = 0; i < NR_PARTICLES; ++i) {
    const double d = s.dMinDist + (s.dMaxDist - s.dMinDist) * m_random.next();
    const double t = dTanHalfWidth * (2.0 * m_random.next() - 1.0);
    const double dNorm = 1.0 / std::sqrt(1.0 + t * t);
    const double dEx = (dMidX - t * dMidY) * dNorm;
    const double dEy = (dMidY + t * dMidX) * dNorm;
    m_dX[i] = s.posAgent.getX() + d * dEx;
    m_dY[i] = s.posAgent.getY() + d * dEy;
    if (bAtRest) {
      m_dVx[i] = m_dVy[i] = 0.0;
    } else if (s.bChange) {
      const double dAlong =
          s.dMinDistChange + (s.dMaxDistChange - s.dMinDistChange) * m_random.next();
      const double dAcross =
          Deg2Rad(s.dMinDirChange + (s.dMaxDirChange - s.dMinDirChange) * m_random.next()) * d;
      m_dVx[i] = s.velAgent.getX() + dAlong * dEx - dAcross * dEy;
      m_dVy[i] = s.velAgent.getY() + dAlong * dEy + dAcross * dEx;
    } else {
      m_dVx[i] = velGuess.getX();
      m_dVy[i] = velGuess.getY();
      randomPush(dVelSpread, &m_dVx[i], &m_dVy[i]);
    }
  }
  m_bValid = true;
  takeMeanAndResample(NR_PARTICLES);
  m_iNrAgreeing = 0;
}

void BallFilter::takeMeanAndResample(int iNr) {
  // Step 1: the means.
  double dX = 0.0, dY = 0.0, dVx = 0.0, dVy = 0.0;
  for (int i = 0; i < iNr; ++i) {
    dX += m_dX[i];
    dY += m_dY[i];
    dVx += m_dVx[i];
    dVy += m_dVy[i];
  }
  dX /= iNr;
  dY /= iNr;
  dVx /= iNr;
  dVy /= iNr;
  m_posMean = VecPosition(dX, dY);
  m_velMean = VecPosition(dVx, dVy);
  m_iNrAgreeing = iNr;
  if (iNr == NR_PARTICLES) return;

  // Step 2: the spread of the agreeing particles. Copies are scattered in
  // proportion to it: exact copies would shrink the set to a few states
  // whose common error then never leaves (a resting ball would keep the
  // small speed of the few that happened to agree).
  double dVarPos = 0.0;
  double dVarVel = 0.0;
  for (int i = 0; i < iNr; ++i) {
    dVarPos += (m_dX[i] - dX) * (m_dX[i] - dX) + (m_dY[i] - dY) * (m_dY[i] - dY);
    dVarVel += (m_dVx[i] - dVx) * (m_dVx[i] - dVx) + (m_dVy[i] - dVy) * (m_dVy[i] - dVy);
  }
  const double dPosSpread =
      std::fmax(RESAMPLE_POS_SPREAD, RESAMPLE_SCATTER * std::sqrt(dVarPos / iNr));
  const double dVelSpread =
      std::fmax(RESAMPLE_VEL_SPREAD, RESAMPLE_SCATTER * std::sqrt(dVarVel / iNr));

  // Step 3: the rest refilled from the agreeing ones.
  for (int i = iNr; i < NR_PARTICLES; ++i) {
    int iFrom = static_cast<int>(m_random.next() * iNr);
    if (iFrom >= iNr) iFrom = iNr - 1;
    m_dX[i] = m_dX[iFrom];
    m_dY[i] = m_dY[iFrom];
    m_dVx[i] = m_dVx[iFrom];
    m_dVy[i] = m_dVy[iFrom];
    randomPush(dPosSpread, &m_dX[i], &m_dY[i]);
    if (m_dVx[i] != 0.0 || m_dVy[i] != 0.0) randomPush(dVelSpread, &m_dVx[i], &m_dVy[i]);
  }
}
