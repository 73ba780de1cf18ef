// The ball filter inside the model: carried on with the ball at every body
// sense, fed with every sighting of the ball, and asked for the ball's
// state, which then goes to the ball record like any estimate.
#include "world/WorldModel.h"

#include "base/Logger.h"
#include "world/InverseQuantize.h"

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

void WorldModel::predictBallFilter(VecPosition accelKick, double dPower) {
  const ServerSettings& ss = *m_serverSettings;
  BallFilter::Motion motion;
  motion.dDecay = ss.getBallDecay();
  motion.dRand = ss.getBallRand();
  motion.dSpeedMax = ss.getBallSpeedMax();
  motion.dAccelMax = ss.getBallAccelMax();
  // The server's kick noise grows with the power and with how awkwardly the
  // ball lies; this is its largest value.
  const double dKickNoise = 2.0 * ss.getKickRand() * std::fabs(dPower) / 100.0;
  m_ballFilter.predict(motion, accelKick, dKickNoise);
  m_timeBallFilter = getCurrentTime();
}

bool WorldModel::refineBallWithFilter(VecPosition* posBall, VecPosition* velBall) {
  if (posBall == nullptr || velBall == nullptr) return false;
  // Step 1: before the kick-off the rules put the ball at the centre.
  const Time timeSeen = m_ball.getTimeLastSeen();
  if (m_playModeState.isBeforeKickOff() || m_ball.getRelativeDistance() == UnknownDoubleValue) {
    m_ballFilter.invalidate();
    return false;
  }
  // A filter carried on to another time than the sighting's cannot take it.
  if (!(m_timeBallFilter == timeSeen)) m_ballFilter.invalidate();
  m_timeBallFilter = timeSeen;

  // Step 2: the sighting as the cells of true values it stands for.
  const ServerSettings& ss = *m_serverSettings;
  BallFilter::Sighting s;
  s.posAgent = getAgentGlobalPosition();
  s.angNeck = getAgentGlobalNeckAngle();
  s.velAgent = getAgentGlobalVelocity();
  const double dDist = m_ball.getRelativeDistance();
  InverseQuantize::getMinMaxDistQuantizeValue(dDist, &s.dMinDist, &s.dMaxDist, ss.getQuantizeStep(),
                                              DIST_STEP);
  s.dMinDir = m_ball.getRelativeAngle() - 0.5;
  s.dMaxDir = m_ball.getRelativeAngle() + 0.5;
  s.bChange = m_ball.getTimeChangeInformation() == timeSeen;
  if (s.bChange) {
    InverseQuantize::getMinMaxDistChange(m_ball.getRelativeDistanceChange(), dDist,
                                         &s.dMinDistChange, &s.dMaxDistChange, DIST_CHANGE_STEP,
                                         ss.getQuantizeStep(), DIST_STEP);
    InverseQuantize::getMinMaxDirChange(m_ball.getRelativeAngleChange(), &s.dMinDirChange,
                                        &s.dMaxDirChange, DIR_CHANGE_STEP);
  }
  s.dPosTolerance =
      std::fmin(std::fmax(2.0 * std::sqrt(m_localization.getPosVariance()), MIN_POS_TOLERANCE),
                MAX_POS_TOLERANCE);
  s.dDirTolerance = DIR_TOLERANCE;
  s.dSpeedTolerance = SPEED_TOLERANCE;

  // Step 3: the filter takes it, or starts over from it (someone else moved
  // the ball): then the sighting alone stands.
  if (!m_ballFilter.update(s, !isBallFree(), *velBall, VEL_SPREAD)) {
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
  constrainBallState(posBall, velBall);
  return true;
}
