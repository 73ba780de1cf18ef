// Self-localisation from the flags seen with distances: the particle filter
// and, when no particle agrees with what was seen, the pairs of flags. Its
// log lines speak as the world model, whose part it is.
#include "world/SelfLocalization.h"

#include "base/Invariant.h"
#include "base/Logger.h"
#include "base/Unknown.h"
#include "geometry/Angles.h"

#include <cmath>

namespace {

// Flags are reported with whole degrees; a particle may differ by this much
// from a perceived direction (rounding plus the neck's own rounding).
constexpr double MAX_DIR_DEVIATION = 1.0;
// The distance cell after the logarithmic one.
constexpr double DIST_STEP = 0.1;
// How far a position from pairs of flags may be off (variance per axis, m^2),
// and the least spread a fix from the particles is given.
constexpr double PAIRS_POS_VARIANCE = 0.5 * 0.5;
constexpr double MIN_POS_VARIANCE = 0.02 * 0.02;
// How much less certain a position becomes in a cycle carried forward
// (metres, a fixed part and a part per metre moved), and the most
// uncertainty worth keeping (variance per axis, m^2: the whole field).
constexpr double POS_DRIFT_PER_CYCLE = 0.02;
constexpr double POS_DRIFT_PER_METRE = 0.05;
constexpr double MAX_POS_VARIANCE = 1.0e4;

// A flag reported at distance 0 keeps no direction in its record (the
// relative position is a vector of length 0), so only its distance counts.
bool hasDirection(const FlagSighting& flag) {
  return flag.dDist >= DIST_STEP;
}

// Where the distance circles of two flags cross: of the two crossings, the
// one on the side that the order of their perceived directions demands.
// Circles that miss give the point on the line through the flags at the
// distance the first circle reaches along it.
VecPosition positionFromTwoFlags(const FlagSighting& f1, const FlagSighting& f2) {
  const double dX = f2.posGlobal.getX() - f1.posGlobal.getX();
  const double dY = f2.posGlobal.getY() - f1.posGlobal.getY();
  const double d = std::sqrt(dX * dX + dY * dY);
  // Two flags in the same place give no baseline to measure along.
  if (d < 1.0e-6) return VecPosition(UnknownDoubleValue, UnknownDoubleValue);
  const double r1 = f1.dDist;
  const double r2 = f2.dDist;
  const double a = (d * d + r1 * r1 - r2 * r2) / (2.0 * d);
  const double dH2 = r1 * r1 - a * a;
  const double h = dH2 > 0.0 ? std::sqrt(dH2) : 0.0;
  const double dUx = dX / d;
  const double dUy = dY / d;
  const double s = f2.dDir - f1.dDir > 0.0 ? h : -h;
  return VecPosition(f1.posGlobal.getX() + a * dUx - s * dUy,
                     f1.posGlobal.getY() + a * dUy + s * dUx);
}

} // namespace

// --- the particle filter ------------------------------------------------------------

void SelfLocalization::initParticlesAgent(const Observation& obs, double angNeck) {
  const FlagSighting* flags = obs.flags;
  const int iNrFlags = obs.iNrFlags;
  if (iNrFlags == 0) {
    Log.log(21, "(WorldModel::%s) no flag in last see message", "initParticlesAgent");
    return;
  }
  const FlagSighting* nearest = &flags[0];
  for (int i = 1; i < iNrFlags; ++i)
    if (flags[i].dDist < nearest->dDist) nearest = &flags[i];

  // Seen from the flag, the agent lies in the opposite direction of the
  // flag; spread the particles over the whole distance cell and over the
  // two degrees the rounded direction leaves open.
  const double angFromFlag = VecPosition::normalizeAngle(nearest->dDir + 180.0 + angNeck);
  const double dSpan = nearest->dMaxDist - nearest->dMinDist;
  for (VecPosition& particle : m_particlesPosAgent) {
    const double dDist = nearest->dMinDist + m_random.next() * dSpan;
    const double dAng = angFromFlag - 1.0 + 2.0 * m_random.next();
    particle = nearest->posGlobal + VecPosition(dDist, dAng, POLAR);
  }
}

void SelfLocalization::initParticlesAgent(VecPosition pos) {
  for (VecPosition& particle : m_particlesPosAgent)
    particle = pos;
}

int SelfLocalization::filterParticlesWithFlag(const FlagSighting& flag, double angNeck, int iNr) {
  // Compared without roots or arc tangents, since this runs for every
  // particle and flag: the distance through its square, the direction
  // through the cosine of the angle between the particle's view of the flag
  // and the perceived global direction (cos >= cos(1 degree)).
  const double angGlobal = flag.dDir + angNeck;
  const double dUx = cosDeg(angGlobal);
  const double dUy = sinDeg(angGlobal);
  const double dCos = cosDeg(MAX_DIR_DEVIATION);
  const double dCos2 = dCos * dCos;
  const double dMin2 = flag.dMinDist * flag.dMinDist;
  const double dMax2 = flag.dMaxDist * flag.dMaxDist;
  // A cell that starts at distance 0 includes it: the agent may stand on
  // the flag.
  const bool bOpenBelow = flag.dMinDist > 0.0;
  const bool bUseDir = hasDirection(flag);
  PLAYER_INVARIANT(iNr >= 0 && iNr <= MAX_PARTICLES);
  int iKept = 0;
  for (int i = 0; i < iNr; ++i) {
    const double dX = flag.posGlobal.getX() - m_particlesPosAgent[i].getX();
    const double dY = flag.posGlobal.getY() - m_particlesPosAgent[i].getY();
    const double dDist2 = dX * dX + dY * dY;
    if ((bOpenBelow && dDist2 <= dMin2) || dDist2 >= dMax2) continue;
    if (bUseDir) {
      const double dDot = dX * dUx + dY * dUy;
      if (dDot < 0.0 || dDot * dDot < dDist2 * dCos2) continue;
    }
    m_particlesPosAgent[iKept++] = m_particlesPosAgent[i];
  }
  return iKept;
}

int SelfLocalization::checkParticlesAgent(const Observation& obs, double angNeck) {
  if (obs.iNrFlags == 0) return 0;
  int iNr = MAX_PARTICLES;
  for (int f = 0; f < obs.iNrFlags && iNr > 0; ++f)
    iNr = filterParticlesWithFlag(obs.flags[f], angNeck, iNr);
  return iNr;
}

void SelfLocalization::updateParticlesAgent(VecPosition vel, bool bAfterSense) {
  // After a visual message the measured motion replaces the guess made after
  // the body sense, so a second message in the same cycle moves nothing.
  const VecPosition shift = bAfterSense ? vel : vel - m_velParticlesLastShift;
  for (VecPosition& particle : m_particlesPosAgent)
    particle += shift;
  m_velParticlesLastShift = vel;
  // Carried a cycle forward, the position is less certain than it was: the
  // measured speed is rounded, and so is its direction.
  if (bAfterSense) {
    const double dDrift = POS_DRIFT_PER_CYCLE + POS_DRIFT_PER_METRE * vel.getMagnitude();
    m_dPosVariance = std::fmin(m_dPosVariance + dDrift * dDrift, MAX_POS_VARIANCE);
  }
}

VecPosition SelfLocalization::averageParticles(const VecPosition* particles, int iNr) {
  if (particles == nullptr || iNr <= 0) return VecPosition(UnknownDoubleValue, UnknownDoubleValue);
  double dX = 0.0;
  double dY = 0.0;
  for (int i = 0; i < iNr; ++i) {
    dX += particles[i].getX();
    dY += particles[i].getY();
  }
  return VecPosition(dX / iNr, dY / iNr);
}

double SelfLocalization::particleVariance(VecPosition posMean, int iNr) const {
  double dSum = 0.0;
  for (int i = 0; i < iNr && i < MAX_PARTICLES; ++i) {
    const VecPosition d = m_particlesPosAgent[i] - posMean;
    dSum += d.getX() * d.getX() + d.getY() * d.getY();
  }
  return std::fmax(iNr > 0 ? 0.5 * dSum / iNr : 0.0, MIN_POS_VARIANCE);
}

void SelfLocalization::resampleParticlesAgent(int iNr) {
  if (iNr <= 0) return;
  if (iNr > MAX_PARTICLES) iNr = MAX_PARTICLES;
  for (int i = iNr; i < MAX_PARTICLES; ++i) {
    int iFrom = static_cast<int>(m_random.next() * iNr);
    if (iFrom >= iNr) iFrom = iNr - 1;
    m_particlesPosAgent[i] = m_particlesPosAgent[iFrom];
  }
}

// --- the agent's state ----------------------------------------------------------------

bool SelfLocalization::calculateStateAgent(const Observation& obs, VecPosition* posAgent,
                                           VecPosition* velAgent, double* angNeck) {
  if (posAgent == nullptr || velAgent == nullptr || angNeck == nullptr) return false;

  // Step 1: the neck from the line seen furthest away (its perpendicular is
  // the most precise direction), else what the model holds.
  if (!obs.bLine) {
    Log.log(21, "(WorldModel::%s) no line in last see message", "calculateStateAgent");
    *angNeck = obs.angNeckHeld;
  } else {
    *angNeck = obs.angNeckFromLine;
  }

  // Step 2: the particles follow the distance covered in the last cycle.
  const VecPosition velRelNeck = obs.velRelNeck;
  *velAgent = velRelNeck;
  velAgent->rotate(*angNeck);
  *velAgent /= obs.dPlayerDecay;
  updateParticlesAgent(*velAgent, false);

  // Step 3: a view without distances has its own way.
  if (calculateStateAgentFromBearings(obs, posAgent, velAgent, angNeck)) return true;

  // Step 4: keep the particles that agree with every flag.
  int iNr = checkParticlesAgent(obs, *angNeck);
  if (iNr == 0) {
    initParticlesAgent(obs, *angNeck);
    iNr = checkParticlesAgent(obs, *angNeck);
  }
  if (iNr == 0) {
    // Without any flag the model keeps its prediction (and the particles);
    // with flags the pairs decide and the particles start over there.
    if (calculateStateAgent2(obs, posAgent, velAgent, angNeck)) {
      initParticlesAgent(*posAgent);
      m_dPosVariance = PAIRS_POS_VARIANCE;
    }
    return false;
  }

  // Step 5: the mean, then fresh particles drawn from the survivors; their
  // spread tells how well the position is known.
  *posAgent = averageParticles(m_particlesPosAgent, iNr);
  m_dPosVariance = particleVariance(*posAgent, iNr);
  resampleParticlesAgent(iNr);

  // Step 6: all flags refine the neck direction that one line gave.
  const double angFromFlags = calculateAngleAgentWithPos(obs, *posAgent);
  if (angFromFlags != UnknownAngleValue) *angNeck = angFromFlags;

  // Step 7: the velocity as the body sense gave it, in the final frame.
  *velAgent = velRelNeck;
  velAgent->rotate(*angNeck);
  return true;
}

VecPosition SelfLocalization::calculatePosAgentWith2Flags(const Observation& obs, ObjectT objFlag1,
                                                          ObjectT objFlag2) {
  const FlagSighting* flag1 = nullptr;
  const FlagSighting* flag2 = nullptr;
  for (int i = 0; i < obs.iNrFlags; ++i) {
    if (obs.flags[i].obj == objFlag1 && flag1 == nullptr) flag1 = &obs.flags[i];
    if (obs.flags[i].obj == objFlag2 && flag2 == nullptr) flag2 = &obs.flags[i];
  }
  if (flag1 == nullptr || flag2 == nullptr)
    return VecPosition(UnknownDoubleValue, UnknownDoubleValue);
  return positionFromTwoFlags(*flag1, *flag2);
}

bool SelfLocalization::calculateStateAgent2(const Observation& obs, VecPosition* posAgent,
                                            VecPosition* velAgent, double* angNeck) {
  if (posAgent == nullptr || velAgent == nullptr || angNeck == nullptr) return false;
  const FlagSighting* flags = obs.flags;
  const int iNrFlags = obs.iNrFlags;

  // Fuse the positions of all pairs, each weighted by the spread of its two
  // (uniform) distance cells.
  VecPosition posEstimate(0.0, 0.0);
  double dVar = 0.0;
  bool bHaveEstimate = false;
  for (int i = 0; i < iNrFlags; ++i) {
    for (int j = i + 1; j < iNrFlags; ++j) {
      const VecPosition pos = positionFromTwoFlags(flags[i], flags[j]);
      if (pos.getX() == UnknownDoubleValue) continue;
      const double dSpan1 = flags[i].dMaxDist - flags[i].dMinDist;
      const double dSpan2 = flags[j].dMaxDist - flags[j].dMinDist;
      const double dVarPair = dSpan1 * dSpan1 / 12.0 + dSpan2 * dSpan2 / 12.0;
      if (!bHaveEstimate) {
        posEstimate = pos;
        dVar = dVarPair;
        bHaveEstimate = true;
        continue;
      }
      const double dSum = dVar + dVarPair;
      const double dGain = dSum > 0.0 ? dVar / dSum : 0.5;
      posEstimate += (pos - posEstimate) * dGain;
      dVar -= dGain * dVar;
    }
  }

  // No pair (no flag, or one alone): the prediction stands, and so does a
  // neck direction found before.
  if (bHaveEstimate) {
    *posAgent = posEstimate;
    const double angFromFlags = calculateAngleAgentWithPos(obs, posEstimate);
    if (angFromFlags != UnknownAngleValue) *angNeck = angFromFlags;
  } else {
    Log.log(21, "(WorldModel::%s) no pair of flags in last see message", "calculateStateAgent2");
    *posAgent = obs.posHeld;
  }
  if (*angNeck == UnknownAngleValue) {
    *velAgent = obs.velHeld;
  } else {
    *velAgent = obs.velRelNeck;
    velAgent->rotate(*angNeck);
  }
  return bHaveEstimate;
}

double SelfLocalization::calculateAngleAgentWithPos(const Observation& obs, VecPosition pos) {
  const FlagSighting* flags = obs.flags;
  const int iNrFlags = obs.iNrFlags;
  // The circular mean: neck directions near +180 and -180 must not average
  // to 0.
  double dSumCos = 0.0;
  double dSumSin = 0.0;
  int iNrUsed = 0;
  for (int i = 0; i < iNrFlags; ++i) {
    if (!hasDirection(flags[i])) continue;
    const double ang =
        VecPosition::normalizeAngle((flags[i].posGlobal - pos).getDirection() - flags[i].dDir);
    dSumCos += cosDeg(ang);
    dSumSin += sinDeg(ang);
    ++iNrUsed;
  }
  if (iNrUsed == 0) return UnknownAngleValue;
  return VecPosition::normalizeAngle(atan2Deg(dSumSin / iNrUsed, dSumCos / iNrUsed));
}
