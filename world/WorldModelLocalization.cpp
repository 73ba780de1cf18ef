// Self-localisation: the agent's global position, velocity and neck
// direction from the quantised relative positions of the flags and lines of
// the last visual message. A particle filter over positions does the work;
// pairs of flags are the fallback when no particle agrees with what was
// seen.
#include "world/WorldModel.h"

#include "base/Invariant.h"
#include "base/Logger.h"
#include "geometry/Angles.h"
#include "world/InverseQuantize.h"

#include <cmath>

namespace {

// Threshold of the set iteration that admits what the last visual message
// showed.
constexpr double SEEN_NOW = 1.0;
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

// --- what the last visual message showed -------------------------------------------

int WorldModel::collectVisibleFlags(FlagSighting* sightings) const {
  const double dStepL = m_serverSettings->getQuantizeStepL();
  int iNr = 0;
  int iIndex = -1;
  for (ObjectT o = iterateObjectStart(iIndex, OBJECT_SET_FLAGS, SEEN_NOW);
       o != OBJECT_ILLEGAL && iNr < MAX_FLAGS;
       o = iterateObjectNext(iIndex, OBJECT_SET_FLAGS, SEEN_NOW)) {
    const Object* flag = getObjectPtrFromType(o);
    PLAYER_INVARIANT(flag != nullptr); // the set iteration visits records only
    FlagSighting& s = sightings[iNr++];
    s.obj = o;
    s.posGlobal = getGlobalPosition(o);
    s.dDist = flag->getRelativeDistance();
    s.dDir = flag->getRelativeAngle();
    InverseQuantize::getMinMaxDistQuantizeValue(s.dDist, &s.dMinDist, &s.dMaxDist, dStepL,
                                                DIST_STEP);
  }
  iterateObjectDone(iIndex);
  return iNr;
}

ObjectT WorldModel::getFurthestVisibleLine() const {
  ObjectT objFurthest = OBJECT_ILLEGAL;
  double dFurthest = -1000.0;
  int iIndex = -1;
  for (ObjectT o = iterateObjectStart(iIndex, OBJECT_SET_LINES, SEEN_NOW); o != OBJECT_ILLEGAL;
       o = iterateObjectNext(iIndex, OBJECT_SET_LINES, SEEN_NOW)) {
    const double dDist = getRelativeDistance(o);
    if (dDist > dFurthest) {
      dFurthest = dDist;
      objFurthest = o;
    }
  }
  iterateObjectDone(iIndex);
  return objFurthest;
}

// --- the particle filter ------------------------------------------------------------

void WorldModel::initParticlesAgent(double angNeck) {
  FlagSighting flags[MAX_FLAGS];
  const int iNrFlags = collectVisibleFlags(flags);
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
  for (VecPosition& particle : m_localization.m_particlesPosAgent) {
    const double dDist = nearest->dMinDist + m_localization.m_random.next() * dSpan;
    const double dAng = angFromFlag - 1.0 + 2.0 * m_localization.m_random.next();
    particle = nearest->posGlobal + VecPosition(dDist, dAng, POLAR);
  }
}

void WorldModel::initParticlesAgent(VecPosition pos) {
  for (VecPosition& particle : m_localization.m_particlesPosAgent)
    particle = pos;
}

int WorldModel::filterParticlesWithFlag(const FlagSighting& flag, double angNeck, int iNr) {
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
    const double dX = flag.posGlobal.getX() - m_localization.m_particlesPosAgent[i].getX();
    const double dY = flag.posGlobal.getY() - m_localization.m_particlesPosAgent[i].getY();
    const double dDist2 = dX * dX + dY * dY;
    if ((bOpenBelow && dDist2 <= dMin2) || dDist2 >= dMax2) continue;
    if (bUseDir) {
      const double dDot = dX * dUx + dY * dUy;
      if (dDot < 0.0 || dDot * dDot < dDist2 * dCos2) continue;
    }
    m_localization.m_particlesPosAgent[iKept++] = m_localization.m_particlesPosAgent[i];
  }
  return iKept;
}

int WorldModel::checkParticlesAgent(double angNeck) {
  FlagSighting flags[MAX_FLAGS];
  const int iNrFlags = collectVisibleFlags(flags);
  if (iNrFlags == 0) return 0;
  int iNr = MAX_PARTICLES;
  for (int f = 0; f < iNrFlags && iNr > 0; ++f)
    iNr = filterParticlesWithFlag(flags[f], angNeck, iNr);
  return iNr;
}

void WorldModel::updateParticlesAgent(VecPosition vel, bool bAfterSense) {
  // After a visual message the measured motion replaces the guess made after
  // the body sense, so a second message in the same cycle moves nothing.
  const VecPosition shift = bAfterSense ? vel : vel - m_localization.m_velParticlesLastShift;
  for (VecPosition& particle : m_localization.m_particlesPosAgent)
    particle += shift;
  m_localization.m_velParticlesLastShift = vel;
  // Carried a cycle forward, the position is less certain than it was: the
  // measured speed is rounded, and so is its direction.
  if (bAfterSense) {
    const double dDrift = POS_DRIFT_PER_CYCLE + POS_DRIFT_PER_METRE * vel.getMagnitude();
    m_localization.m_dPosVariance =
        std::fmin(m_localization.m_dPosVariance + dDrift * dDrift, MAX_POS_VARIANCE);
  }
}

VecPosition WorldModel::averageParticles(const VecPosition* particles, int iNr) const {
  if (particles == nullptr || iNr <= 0) return VecPosition(UnknownDoubleValue, UnknownDoubleValue);
  double dX = 0.0;
  double dY = 0.0;
  for (int i = 0; i < iNr; ++i) {
    dX += particles[i].getX();
    dY += particles[i].getY();
  }
  return VecPosition(dX / iNr, dY / iNr);
}

double WorldModel::particleVariance(VecPosition posMean, int iNr) const {
  double dSum = 0.0;
  for (int i = 0; i < iNr && i < MAX_PARTICLES; ++i) {
    const VecPosition d = m_localization.m_particlesPosAgent[i] - posMean;
    dSum += d.getX() * d.getX() + d.getY() * d.getY();
  }
  return std::fmax(iNr > 0 ? 0.5 * dSum / iNr : 0.0, MIN_POS_VARIANCE);
}

void WorldModel::resampleParticlesAgent(int iNr) {
  if (iNr <= 0) return;
  if (iNr > MAX_PARTICLES) iNr = MAX_PARTICLES;
  for (int i = iNr; i < MAX_PARTICLES; ++i) {
    int iFrom = static_cast<int>(m_localization.m_random.next() * iNr);
    if (iFrom >= iNr) iFrom = iNr - 1;
    m_localization.m_particlesPosAgent[i] = m_localization.m_particlesPosAgent[iFrom];
  }
}

// --- the agent's state ----------------------------------------------------------------

bool WorldModel::calculateStateAgent(VecPosition* posAgent, VecPosition* velAgent,
                                     double* angNeck) {
  if (posAgent == nullptr || velAgent == nullptr || angNeck == nullptr) return false;

  // Step 1: the neck from the line seen furthest away (its perpendicular is
  // the most precise direction), else what the model holds.
  const ObjectT line = getFurthestVisibleLine();
  if (line == OBJECT_ILLEGAL) {
    Log.log(21, "(WorldModel::%s) no line in last see message", "calculateStateAgent");
    *angNeck = getAgentGlobalNeckAngle();
  } else {
    *angNeck = VecPosition::normalizeAngle(getGlobalAngle(line) - getRelativeAngle(line));
  }

  // Step 2: the particles follow the distance covered in the last cycle.
  const VecPosition velRelNeck = m_agent.getSpeedRelToNeck();
  *velAgent = velRelNeck;
  velAgent->rotate(*angNeck);
  *velAgent /= m_serverSettings->getPlayerDecay();
  updateParticlesAgent(*velAgent, false);

  // Step 3: a view without distances has its own way.
  if (calculateStateAgentFromBearings(posAgent, velAgent, angNeck)) return true;

  // Step 4: keep the particles that agree with every flag.
  int iNr = checkParticlesAgent(*angNeck);
  if (iNr == 0) {
    initParticlesAgent(*angNeck);
    iNr = checkParticlesAgent(*angNeck);
  }
  if (iNr == 0) {
    // Without any flag the model keeps its prediction (and the particles);
    // with flags the pairs decide and the particles start over there.
    if (calculateStateAgent2(posAgent, velAgent, angNeck)) {
      initParticlesAgent(*posAgent);
      m_localization.m_dPosVariance = PAIRS_POS_VARIANCE;
    }
    return false;
  }

  // Step 5: the mean, then fresh particles drawn from the survivors; their
  // spread tells how well the position is known.
  *posAgent = averageParticles(m_localization.m_particlesPosAgent, iNr);
  m_localization.m_dPosVariance = particleVariance(*posAgent, iNr);
  resampleParticlesAgent(iNr);

  // Step 6: all flags refine the neck direction that one line gave.
  const double angFromFlags = calculateAngleAgentWithPos(*posAgent);
  if (angFromFlags != UnknownAngleValue) *angNeck = angFromFlags;

  // Step 7: the velocity as the body sense gave it, in the final frame.
  *velAgent = velRelNeck;
  velAgent->rotate(*angNeck);
  return true;
}

VecPosition WorldModel::calculatePosAgentWith2Flags(ObjectT objFlag1, ObjectT objFlag2) const {
  const Object* flag1 = getObjectPtrFromType(objFlag1);
  const Object* flag2 = getObjectPtrFromType(objFlag2);
  if (flag1 == nullptr || flag2 == nullptr)
    return VecPosition(UnknownDoubleValue, UnknownDoubleValue);
  FlagSighting s1;
  s1.posGlobal = getGlobalPosition(objFlag1);
  s1.dDist = flag1->getRelativeDistance();
  s1.dDir = flag1->getRelativeAngle();
  FlagSighting s2;
  s2.posGlobal = getGlobalPosition(objFlag2);
  s2.dDist = flag2->getRelativeDistance();
  s2.dDir = flag2->getRelativeAngle();
  return positionFromTwoFlags(s1, s2);
}

bool WorldModel::calculateStateAgent2(VecPosition* posAgent, VecPosition* velAgent,
                                      double* angNeck) const {
  if (posAgent == nullptr || velAgent == nullptr || angNeck == nullptr) return false;
  FlagSighting flags[MAX_FLAGS];
  const int iNrFlags = collectVisibleFlags(flags);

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
    const double angFromFlags = calculateAngleAgentWithPos(posEstimate);
    if (angFromFlags != UnknownAngleValue) *angNeck = angFromFlags;
  } else {
    Log.log(21, "(WorldModel::%s) no pair of flags in last see message", "calculateStateAgent2");
    *posAgent = getAgentGlobalPosition();
  }
  if (*angNeck == UnknownAngleValue) {
    *velAgent = getAgentGlobalVelocity();
  } else {
    *velAgent = m_agent.getSpeedRelToNeck();
    velAgent->rotate(*angNeck);
  }
  return bHaveEstimate;
}

double WorldModel::calculateAngleAgentWithPos(VecPosition pos) const {
  FlagSighting flags[MAX_FLAGS];
  const int iNrFlags = collectVisibleFlags(flags);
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
