// Self-localisation inside the model: what the last visual message showed of
// the landmarks, read from the records for SelfLocalization, which finds the
// agent's state from it.
#include "world/WorldModel.h"

#include "base/Invariant.h"
#include "world/InverseQuantize.h"

namespace {

// Threshold of the set iteration that admits what the last visual message
// showed.
constexpr double SEEN_NOW = 1.0;
// The distance cell after the logarithmic one.
constexpr double DIST_STEP = 0.1;

} // namespace

SelfLocalization::Observation WorldModel::observeLandmarks() const {
  SelfLocalization::Observation obs;
  obs.time = getCurrentTime();

  // The flags and goals with their distance intervals, in ObjectT order.
  const double dStepL = m_serverSettings->getQuantizeStepL();
  int iIndex = -1;
  for (ObjectT o = iterateObjectStart(iIndex, OBJECT_SET_FLAGS, SEEN_NOW);
       o != OBJECT_ILLEGAL && obs.iNrFlags < SelfLocalization::MAX_FLAGS;
       o = iterateObjectNext(iIndex, OBJECT_SET_FLAGS, SEEN_NOW)) {
    const Object* flag = getObjectPtrFromType(o);
    PLAYER_INVARIANT(flag != nullptr); // the set iteration visits records only
    FlagSighting& s = obs.flags[obs.iNrFlags++];
    s.obj = o;
    s.posGlobal = getGlobalPosition(o);
    s.dDist = flag->getRelativeDistance();
    s.dDir = flag->getRelativeAngle();
    InverseQuantize::getMinMaxDistQuantizeValue(s.dDist, &s.dMinDist, &s.dMaxDist, dStepL,
                                                DIST_STEP);
  }
  iterateObjectDone(iIndex);

  // The line seen furthest away: its perpendicular is the most precise
  // direction.
  ObjectT objFurthest = OBJECT_ILLEGAL;
  double dFurthest = -1000.0;
  for (ObjectT o = iterateObjectStart(iIndex, OBJECT_SET_LINES, SEEN_NOW); o != OBJECT_ILLEGAL;
       o = iterateObjectNext(iIndex, OBJECT_SET_LINES, SEEN_NOW)) {
    const double dDist = getRelativeDistance(o);
    if (dDist > dFurthest) {
      dFurthest = dDist;
      objFurthest = o;
    }
  }
  iterateObjectDone(iIndex);
  obs.bLine = objFurthest != OBJECT_ILLEGAL;
  if (obs.bLine)
    obs.angNeckFromLine =
        VecPosition::normalizeAngle(getGlobalAngle(objFurthest) - getRelativeAngle(objFurthest));

  obs.posHeld = getAgentGlobalPosition();
  obs.velHeld = getAgentGlobalVelocity();
  obs.angNeckHeld = getAgentGlobalNeckAngle();
  obs.velRelNeck = m_agent.getSpeedRelToNeck();
  obs.dPlayerDecay = m_serverSettings->getPlayerDecay();
  obs.side = getSide();
  obs.dGoalWidth = m_serverSettings->getGoalWidth();
  return obs;
}

bool WorldModel::calculateStateAgent(VecPosition* posAgent, VecPosition* velAgent,
                                     double* angNeck) {
  if (posAgent == nullptr || velAgent == nullptr || angNeck == nullptr) return false;
  return m_localization.calculateStateAgent(observeLandmarks(), posAgent, velAgent, angNeck);
}
