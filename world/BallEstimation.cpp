// The ball filter inside the model: carried on with the ball at every body
// sense, fed with every sighting of the ball, and asked for the ball's
// state, which then goes to the ball record like any estimate.
#include "world/BallEstimation.h"

#include "base/Logger.h"
#include "geometry/Angles.h"
#include "world/InverseQuantize.h"
#include "world/WorldModel.h"

#include <cmath>

namespace {

// The server rounds the ratio of the distance change to the distance with
// this step, and the direction change with the other.
constexpr double DIST_CHANGE_STEP = 0.02;
constexpr double DIR_CHANGE_STEP = 0.1;
// The distance cell after the logarithmic one.
constexpr double DIST_STEP = 0.1;
// How far the model's own state may be off when it sees the ball: its
// position (at least this, more when localisation is unsure), its neck and
// its speed.
constexpr double MIN_POS_TOLERANCE = 0.05;
constexpr double MAX_POS_TOLERANCE = 1.0;
constexpr double DIR_TOLERANCE = 0.15;
constexpr double SPEED_TOLERANCE = 0.02;
// Without change information a new start spreads the velocity this far
// around the one estimated from positions (which is rough far away).
constexpr double VEL_SPREAD = 1.0;

} // namespace

void BallEstimation::predictBallFilter(const WorldModel& wm, VecPosition accelKick, double dPower) {
  const ServerSettings& ss = *wm.getServerSettings();
  BallFilter::Motion motion;
  motion.dDecay = ss.getBallDecay();
  motion.dRand = ss.getBallRand();
  motion.dSpeedMax = ss.getBallSpeedMax();
  motion.dAccelMax = ss.getBallAccelMax();
  // The server's kick noise grows with the power and with how awkwardly the
  // ball lies; this is its largest value.
  const double dKickNoise = 2.0 * ss.getKickRand() * std::fabs(dPower) / 100.0;
  m_ballFilter.predict(motion, accelKick, dKickNoise);
  m_timeBallFilter = wm.getCurrentTime();
}

bool BallEstimation::refineBallWithFilter(const WorldModel& wm, double dPosVariance,
                                          VecPosition* posBall, VecPosition* velBall) {
  const DynamicObject& ball =
      *static_cast<const DynamicObject*>(wm.getObjectPtrFromType(OBJECT_BALL));
  if (posBall == nullptr || velBall == nullptr) return false;
  // Step 1: before the kick-off the rules put the ball at the centre.
  const Time timeSeen = ball.getTimeLastSeen();
  if (wm.getPlayModeState().isBeforeKickOff() || ball.getRelativeDistance() == UnknownDoubleValue) {
    m_ballFilter.invalidate();
    return false;
  }
  // A filter carried on to another time than the sighting's cannot take it.
  if (!(m_timeBallFilter == timeSeen)) m_ballFilter.invalidate();
  m_timeBallFilter = timeSeen;

  // Step 2: the sighting as the cells of true values it stands for.
  const ServerSettings& ss = *wm.getServerSettings();
  BallFilter::Sighting s;
  s.posAgent = wm.getAgentGlobalPosition();
  s.angNeck = wm.getAgentGlobalNeckAngle();
  s.velAgent = wm.getAgentGlobalVelocity();
  const double dDist = ball.getRelativeDistance();
  InverseQuantize::getMinMaxDistQuantizeValue(dDist, &s.dMinDist, &s.dMaxDist, ss.getQuantizeStep(),
                                              DIST_STEP);
  s.dMinDir = ball.getRelativeAngle() - 0.5;
  s.dMaxDir = ball.getRelativeAngle() + 0.5;
  s.bChange = ball.getTimeChangeInformation() == timeSeen;
  if (s.bChange) {
    InverseQuantize::getMinMaxDistChange(ball.getRelativeDistanceChange(), dDist, &s.dMinDistChange,
                                         &s.dMaxDistChange, DIST_CHANGE_STEP, ss.getQuantizeStep(),
                                         DIST_STEP);
    InverseQuantize::getMinMaxDirChange(ball.getRelativeAngleChange(), &s.dMinDirChange,
                                        &s.dMaxDirChange, DIR_CHANGE_STEP);
  }
  s.dPosTolerance =
      std::fmin(std::fmax(2.0 * std::sqrt(dPosVariance), MIN_POS_TOLERANCE), MAX_POS_TOLERANCE);
  s.dDirTolerance = DIR_TOLERANCE;
  s.dSpeedTolerance = SPEED_TOLERANCE;

  // Step 3: the filter takes it, or starts over from it (someone else moved
  // the ball): then the sighting alone stands.
  if (!m_ballFilter.update(s, !isBallFree(wm), *velBall, VEL_SPREAD)) {
    Log.log(458, "ball filter starts over");
    return false;
  }
  // Step 4: within the visible distance the sighting alone is good to
  // centimetres, and the agent's own dashes and kicks move the ball in ways
  // the motion model knows least; there it stands too (the filter keeps
  // following, for when the ball is further off). Dribbling with the
  // filter's estimate at the feet lost the ball now and then.
  if (dDist < ss.getVisibleDistance()) return false;
  *posBall = m_ballFilter.getPosition();
  *velBall = m_ballFilter.getVelocity();
  Log.log(458, "ball filter (%d agree): pos (%f,%f) vel (%f,%f)", m_ballFilter.getNrAgreeing(),
          posBall->getX(), posBall->getY(), velBall->getX(), velBall->getY());
  constrainBallState(wm, posBall, velBall);
  return true;
}

bool BallEstimation::isBallFree(const WorldModel& wm) {
  const PlayModeT pm = wm.getPlayMode();
  return wm.getTimeSinceLastCatch() >= 2 &&
         (pm == PM_PLAY_ON || pm == PM_GOAL_KICK_LEFT || pm == PM_GOAL_KICK_RIGHT);
}

void BallEstimation::constrainBallState(const WorldModel& wm, VecPosition* posBall,
                                        VecPosition* velBall) {
  const ServerSettings& ss = *wm.getServerSettings();
  const PlayModeState& modes = wm.getPlayModeState();
  // Step 5: what the ball can be doing.
  const double dKick = ss.getMaximalKickDist();
  if (isBallFree(wm)) {
    if (wm.getNrInSetInCircle(OBJECT_SET_OPPONENTS, Circle(*posBall, dKick)) >= 1 &&
        posBall->getDistanceTo(wm.getAgentGlobalPosition()) > dKick)
      velBall->setMagnitude(0.0); // an opponent holds it
    else if (velBall->getMagnitude() > ss.getBallSpeedMax() * (1.0 + ss.getBallRand()))
      velBall->setMagnitude(ss.getBallSpeedMax());
  } else
    velBall->setMagnitude(0.0);

  // Step 6: dead balls lie where the rules put them.
  if (modes.isKickInUs() || modes.isKickInThem()) posBall->setY(sign(posBall->getY()) * 68.0 / 2.0);
  if (modes.isBackPassUs())
    *posBall = VecPosition(-36.0, sign(posBall->getY()) * 40.32 / 2.0);
  else if (modes.isBackPassThem())
    *posBall = VecPosition(36.0, sign(posBall->getY()) * 40.32 / 2.0);
}

bool BallEstimation::updateBallForCollision(WorldModel& wm, VecPosition posAgent) {
  DynamicObject& ball = *static_cast<DynamicObject*>(wm.getObjectPtrFromType(OBJECT_BALL));
  const VecPosition velOld = ball.getGlobalVelocity();
  const VecPosition velNew = velOld * -0.1;
  const double dDir = (ball.getGlobalPosition() - posAgent).getDirection();
  const Time now = wm.getCurrentTime();
  ball.setGlobalPosition(posAgent + VecPosition(0.2, dDir, POLAR), now);
  ball.setGlobalVelocity(velNew, now);
  // Where exactly the collision left the ball is a guess; the sightings
  // before it no longer tell.
  m_ballFilter.invalidate();
  Log.log(101, "updateBallForCollision; vel from (%f,%f) to (%f,%f)", velOld.getX(), velOld.getY(),
          velNew.getX(), velNew.getY());
  return true;
}
