#include "skills/VisualSystem.h"

#include "config/ServerSettings.h"
#include "soccer/SoccerTypes.h"
#include "world/WorldModel.h"

#include <cmath>

namespace {

// Below this confidence the ball is looked at whatever else is urgent: its
// information must be from this cycle or the last.
constexpr double BALL_FRESH_CONFIDENCE = 0.985;
// A ball nearer than this but not within feeling distance needs the eyes.
constexpr double BALL_WATCH_DIST = 10.0;
// A player known this little is not worth a look.
constexpr double MIN_CONFIDENCE = 0.1;
// The object and the ball share the view only with this much room left to
// the edge of the view cone.
constexpr double VIEW_EDGE_MARGIN = 10.0;

double getKeyBall(const VisualObject& o) {
  return o.getDistanceToBall();
}
double getKeyAgent(const VisualObject& o) {
  return o.getDistanceToAgent();
}
double getKeyX(const VisualObject& o) {
  return o.getX();
}

// Ascending by key with a plain exchange sort: ties keep a fixed, known
// order (the lower number first unless an exchange moved it).
void sortByKey(int* iIndex, const VisualObject* objs, double (*key)(const VisualObject&)) {
  for (int i = 0; i < VisualSystem::NR_PLAYERS; ++i)
    iIndex[i] = i;
  for (int i = 0; i < VisualSystem::NR_PLAYERS - 1; ++i)
    for (int j = i + 1; j < VisualSystem::NR_PLAYERS; ++j)
      if (key(objs[iIndex[i]]) > key(objs[iIndex[j]])) {
        const int iSwap = iIndex[i];
        iIndex[i] = iIndex[j];
        iIndex[j] = iSwap;
      }
}

void reverse(const int* iFrom, int* iTo) {
  for (int i = 0; i < VisualSystem::NR_PLAYERS; ++i)
    iTo[i] = iFrom[VisualSystem::NR_PLAYERS - 1 - i];
}

// The weight of rank r of eleven: 1 for the first, 1/11 for the last.
double rankWeight(int iRank) {
  return static_cast<double>(VisualSystem::NR_PLAYERS - iRank) / VisualSystem::NR_PLAYERS;
}

} // namespace

VisualSystem::VisualSystem(const WorldModel* wm, const ServerSettings* ss, const PlayerSettings* ps)
    : WM(wm), SS(ss), PS(ps) {}

const VisualObject* VisualSystem::getTeammate(int i) const {
  return i >= 0 && i < NR_PLAYERS ? &m_teammates[i] : nullptr;
}

const VisualObject* VisualSystem::getOpponent(int i) const {
  return i >= 0 && i < NR_PLAYERS ? &m_opponents[i] : nullptr;
}

void VisualSystem::predict(SoccerCommand com) {
  m_posBall = WM->predictBallPosAfterCommand(com);
  VecPosition velAgent;
  Stamina sta;
  WM->predictAgentStateAfterCommand(com, &m_posAgent, &velAgent, &m_angBody, &m_angNeck, &sta);
  m_bBallFeelable = WM->predictIsFeelableAfterCommand(com, OBJECT_BALL);
}

void VisualSystem::initObjects(VecPosition posBall, VecPosition posAgent, double angBody) {
  // Step 1: every player as the world model knows it, seen from the given
  // place.
  for (int i = 0; i < NR_PLAYERS; ++i) {
    for (int iTeam = 0; iTeam < 2; ++iTeam) {
      const ObjectT o = iTeam == 0 ? SoccerTypes::getTeammateObjectFromIndex(i)
                                   : SoccerTypes::getOpponentObjectFromIndex(i);
      const VecPosition pos = WM->getGlobalPosition(o);
      VisualObject& obj = iTeam == 0 ? m_teammates[i] : m_opponents[i];
      obj.setValues(WM->getConfidence(o), pos.getDistanceTo(posBall), pos.getDistanceTo(posAgent),
                    VecPosition::normalizeAngle((pos - posAgent).getDirection() - angBody),
                    pos.getX(), pos.getY());
    }
  }

  // Step 2: the agent never looks for itself. Before registration it has no
  // number, and no teammate is the agent.
  const int iNumber = WM->getPlayerNumber();
  if (iNumber >= 1 && iNumber <= NR_PLAYERS) m_teammates[iNumber - 1].setConfidence(0.0);

  // Step 3: the ranks.
  resort();
}

void VisualSystem::resort() {
  // Step 1 and 2: the sorted arrays.
  sortByKey(m_iTeammatesBall, m_teammates, getKeyBall);
  sortByKey(m_iOpponentsBall, m_opponents, getKeyBall);
  sortByKey(m_iTeammatesAgent, m_teammates, getKeyAgent);
  sortByKey(m_iOpponentsAgent, m_opponents, getKeyAgent);
  sortByKey(m_iTeammatesX, m_teammates, getKeyX);
  sortByKey(m_iOpponentsX, m_opponents, getKeyX);

  // Step 3: the furthest forward first.
  reverse(m_iTeammatesX, m_iTeammatesBehind);
  reverse(m_iOpponentsX, m_iOpponentsBehind);

  // Step 4: the weights of the ranks.
  for (int r = 0; r < NR_PLAYERS; ++r) {
    const double dWeight = rankWeight(r);
    m_teammates[m_iTeammatesBall[r]].setBallPriority(dWeight);
    m_opponents[m_iOpponentsBall[r]].setBallPriority(dWeight);
    m_teammates[m_iTeammatesAgent[r]].setAgentPriority(dWeight);
    m_opponents[m_iOpponentsAgent[r]].setAgentPriority(dWeight);
    m_teammates[m_iTeammatesBehind[r]].setBehindPriority(dWeight);
    m_opponents[m_iOpponentsBehind[r]].setBehindPriority(dWeight);
  }
}

double VisualSystem::getUrgency(const VisualObject& obj, double dInfluence) const {
  if (obj.getAngle() < SS->getMinNeckAng() || obj.getAngle() > SS->getMaxNeckAng()) return 0.0;
  if (obj.getConfidence() < MIN_CONFIDENCE) return 0.0;
  return (1.0 - obj.getConfidence()) * obj.getBallPriority() * dInfluence;
}

ObjectT VisualSystem::getUrgentObject(SoccerCommand com) {
  // Step 1 and 2: the state after the command, and the players seen from
  // there.
  predict(com);
  initObjects(m_posBall, m_posAgent, m_angBody);

  // Step 3: the most urgent player; ties keep the earlier one, teammates
  // before opponents.
  ObjectT objBest = OBJECT_ILLEGAL;
  double dBest = 0.0;
  for (int iTeam = 0; iTeam < 2; ++iTeam)
    for (int i = 0; i < NR_PLAYERS; ++i) {
      const double dUrgency = getUrgency(iTeam == 0 ? m_teammates[i] : m_opponents[i], 1.0);
      if (dUrgency > dBest) {
        dBest = dUrgency;
        objBest = iTeam == 0 ? SoccerTypes::getTeammateObjectFromIndex(i)
                             : SoccerTypes::getOpponentObjectFromIndex(i);
      }
    }

  // Step 4: the ball comes first unless it is fresh and either within
  // feeling distance or far away.
  if (objBest == OBJECT_ILLEGAL || WM->getConfidence(OBJECT_BALL) < BALL_FRESH_CONFIDENCE ||
      (!m_bBallFeelable && m_posAgent.getDistanceTo(m_posBall) < BALL_WATCH_DIST))
    return OBJECT_BALL;
  return objBest;
}

double VisualSystem::getBestAngleForNeck(SoccerCommand com, ViewAngleT va) {
  // Step 1 and 2: what to look at, and the state after the command
  // (getUrgentObject predicted it).
  const ObjectT o = getUrgentObject(com);
  const VecPosition posObject = WM->getGlobalPosition(o);

  // Step 3: the directions of the object and the ball relative to the body.
  const double angObject =
      VecPosition::normalizeAngle((posObject - m_posAgent).getDirection() - m_angBody);
  const double angBall =
      VecPosition::normalizeAngle((m_posBall - m_posAgent).getDirection() - m_angBody);

  // Step 4 and 5: the middle of both when the object stays well inside the
  // view from there; straight at the object otherwise, and while the ball
  // can be felt anyway.
  const double angMiddle = VecPosition::normalizeAngle((angObject + angBall) / 2.0);
  double ang = angMiddle;
  if (std::fabs(angMiddle - angObject) >
          SoccerTypes::getHalfViewAngleValue(va) - VIEW_EDGE_MARGIN ||
      m_bBallFeelable)
    ang = angObject;

  // Step 6: within the neck's range, as a turn from the current neck angle.
  if (ang < SS->getMinNeckAng()) ang = SS->getMinNeckAng();
  if (ang > SS->getMaxNeckAng()) ang = SS->getMaxNeckAng();
  return ang + VecPosition::normalizeAngle(m_angBody - m_angNeck);
}
