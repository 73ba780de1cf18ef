// Self-localisation from a view of directions only (low quality): the
// server names the landmarks in view and their directions, but no
// distances. Given where the agent believes it is, the directions fix the
// neck to about a degree; three or more of them fix position and neck
// together (resection).
#include "world/SelfLocalization.h"

#include "base/Logger.h"
#include "base/Unknown.h"
#include "soccer/SoccerTypes.h"
#include "world/BearingResection.h"

#include <cmath>

namespace {

// Position and neck together need this many landmarks; fewer only turn the
// neck.
constexpr int MIN_LANDMARKS_FOR_POSITION = 3;
// No fix is believed to be better than this (variance per axis, m^2): the
// directions are rounded and the landmarks' places are known to centimetres.
constexpr double MIN_POS_VARIANCE = 0.02 * 0.02;
// Particles spread over this many standard deviations around a fix.
constexpr double SPREAD_IN_DEVIATIONS = 2.0;

} // namespace

bool SelfLocalization::calculateStateAgentFromBearings(const Observation& obs,
                                                       VecPosition* posAgent, VecPosition* velAgent,
                                                       double* angNeck) {
  const BearingSightings& seen = m_bearings;
  if (seen.iNr == 0 || !(seen.time == obs.time)) return false;
  // A landmark with a distance makes it a view for the particle filter.
  if (obs.iNrFlags > 0) return false;

  // Step 1: the landmarks by their places.
  BearingResection resection;
  for (int i = 0; i < seen.iNr; ++i)
    if (!SoccerTypes::isLine(seen.obj[i]))
      resection.addLandmark(
          SoccerTypes::getGlobalPositionFlag(seen.obj[i], obs.side, obs.dGoalWidth), seen.dDir[i]);

  // Step 2: the neck that agrees with them from the position held (else
  // the neck held). A line tells the neck up to half a turn: seen from
  // outside the field its perpendicular points the other way, so each line
  // reads the neck on the side of that first answer.
  const VecPosition posHeld = obs.posHeld;
  double angFound = obs.angNeckHeld;
  resection.neckGivenPosition(posHeld, &angFound);
  for (int i = 0; i < seen.iNr; ++i) {
    if (!SoccerTypes::isLine(seen.obj[i])) continue;
    double angLine = VecPosition::normalizeAngle(
        SoccerTypes::getGlobalAngleLine(seen.obj[i], obs.side) - seen.dDir[i]);
    if (angFound != UnknownAngleValue &&
        std::fabs(VecPosition::normalizeAngle(angLine - angFound)) > 90.0)
      angLine = VecPosition::normalizeAngle(angLine + 180.0);
    resection.addNeckReading(angLine);
  }
  if (!resection.neckGivenPosition(posHeld, &angFound)) return false;
  VecPosition posFound = posHeld;
  bool bFixed = false;

  // Step 3: enough landmarks also move the position, weighed against how
  // far the held one may be off.
  if (resection.getNrLandmarks() >= MIN_LANDMARKS_FOR_POSITION) {
    resection.setPrior(posHeld, m_dPosVariance);
    BearingResection::Result result;
    if (resection.solve(angFound, &result)) {
      posFound = result.pos;
      angFound = result.angNeck;
      bFixed = true;
      m_dPosVariance = std::fmax(result.dPosVariance, MIN_POS_VARIANCE);
    } else
      Log.log(21, "(WorldModel::%s) directions gave no solution",
              "calculateStateAgentFromBearings");
  }

  // Step 4: the motion of the last cycle in the neck direction now known
  // (it replaces the shift made with the neck held before).
  VecPosition vel = obs.velRelNeck;
  vel.rotate(angFound);
  updateParticlesAgent(vel / obs.dPlayerDecay, false);

  // Step 5: after a fix the particles spread evenly over where the agent
  // may be, so that a later view with distances keeps an even sample of the
  // place it allows (a cloud carried along from earlier would survive only
  // at one edge of that place and pull the mean there).
  if (bFixed) {
    const double dRadius = SPREAD_IN_DEVIATIONS * std::sqrt(m_dPosVariance);
    for (VecPosition& particle : m_particlesPosAgent) {
      const double dDist = dRadius * std::sqrt(m_random.next());
      const double dAng = 360.0 * m_random.next();
      particle = posFound + VecPosition(dDist, dAng, POLAR);
    }
  }

  *posAgent = posFound;
  *angNeck = angFound;
  *velAgent = vel;
  return true;
}
