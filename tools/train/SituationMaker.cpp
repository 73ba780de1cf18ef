#include "tools/train/SituationMaker.h"

#include "decision/RatingFeatures.h"
#include "geometry/Line.h"
#include "pitch/PitchConstants.h"

#include <algorithm>
#include <cmath>

namespace {

using C = pitch::PitchConstants;

// Everything is placed this far inside the field's lines.
constexpr double FIELD_X = C::kPitchHalfLength - 1.5;
constexpr double FIELD_Y = C::kPitchHalfWidth - 1.5;
// An opponent this close to the ball would have it already.
constexpr double MIN_OPPONENT_DIST = 1.5;
// The end speeds of a direct pass are tried in steps of this.
constexpr double PASS_SPEED_STEP = 0.1;

pitch::Vec2 toPitch(VecPosition pos) { return pitch::Vec2(pos.getX(), pos.getY()); }

} // namespace

SituationMaker::SituationMaker(KindT kind, std::uint32_t iSeed, int iRuns, int iLaterKicks)
    : m_kind(kind), m_iRuns(iRuns), m_iLaterKicks(iLaterKicks), m_random(iSeed),
      m_noise(iSeed ^ 0x5bd1e995U) {}

int SituationMaker::getInputs() const {
  switch (m_kind) {
  case DIRECT_PASS:
    return RatingFeatures::DIRECT_PASS_INPUTS;
  case LEADING_PASS:
    return RatingFeatures::LEADING_PASS_INPUTS;
  default:
    return RatingFeatures::SHOT_INPUTS;
  }
}

VecPosition SituationMaker::inField(double dMaxX, double dMaxY) {
  return VecPosition(m_random.uniform(-dMaxX, dMaxX), m_random.uniform(-dMaxY, dMaxY));
}

VecPosition SituationMaker::placeKicker(double dMinX, double dMaxX, double dMaxY) {
  m_posAgent = VecPosition(m_random.uniform(dMinX, dMaxX), m_random.uniform(-dMaxY, dMaxY));
  m_angBody = m_random.uniform(-180.0, 180.0);
  // The ball anywhere within the kickable area, mostly in front of the body.
  const double dMinDist = 0.3 + C::kBallSize + 0.05;
  const double dDist = m_random.uniform(dMinDist, 0.3 + C::kBallSize + 0.65);
  const double angRel = m_random.uniform(-120.0, 120.0);
  m_posBall = m_posAgent + VecPosition(dDist, VecPosition::normalizeAngle(m_angBody + angRel), POLAR);
  m_scene.setKicker(m_posAgent, m_angBody, m_posBall);
  return m_posBall;
}

VecPosition SituationMaker::placeOpponent(VecPosition posBall, VecPosition posFrom,
                                          VecPosition posTo) {
  for (;;) {
    VecPosition pos;
    if (m_random.uniform(0.0, 1.0) < 0.6) {
      // Near the line: somewhere along it (a little behind its start or
      // beyond its end) and a few metres to either side.
      const VecPosition dir = posTo - posFrom;
      const double dLen = dir.getMagnitude();
      const VecPosition unit = dLen > 1e-6 ? dir / dLen : VecPosition(1, 0);
      const VecPosition normal(-unit.getY(), unit.getX());
      // Across the line densest near it, where the outcome turns.
      const double u = m_random.uniform(-1.0, 1.0);
      pos = posFrom + unit * m_random.uniform(-5.0, dLen + 8.0) + normal * (10.0 * u * std::fabs(u));
    } else {
      pos = posBall + VecPosition(m_random.uniform(0.0, 35.0), m_random.uniform(-180.0, 180.0),
                                  POLAR);
    }
    if (std::fabs(pos.getX()) < FIELD_X && std::fabs(pos.getY()) < FIELD_Y &&
        pos.getDistanceTo(posBall) > MIN_OPPONENT_DIST)
      return pos;
  }
}

void SituationMaker::setRace(const SoccerCommand& kick, VecPosition posTarget, double dEndSpeed,
                             PassRace::GoalT goal, int iMaxLaterKicks) {
  m_race = PassRace::Setup();
  m_race.posKicker = toPitch(m_posAgent);
  m_race.kickerBody = m_angBody;
  m_race.posBall = toPitch(m_posBall);
  m_race.goal = goal;
  if (kick.m_commandType != CMD_KICK) return;
  m_race.kickPower = kick.m_dPower;
  m_race.kickDir = kick.m_dAngle;
  // A kick that only prepares the ball is followed by the kicks the player
  // makes in the next cycles, on the ball where its model expects it: the
  // label is the pass's outcome, not that of a ball left rolling next to the
  // kicker.
  SoccerCommand later[PassRace::MAX_LATER_KICKS];
  m_race.numLaterKicks = m_scene.followUpKicks(
      kick, posTarget, dEndSpeed, std::min(iMaxLaterKicks, PassRace::MAX_LATER_KICKS), later);
  for (int i = 0; i < m_race.numLaterKicks; ++i)
    m_race.laterKicks[i] = PassRace::Kick{later[i].m_dPower, later[i].m_dAngle};
}

void SituationMaker::addChaser(VecPosition pos, bool bReceiver, bool bGoalie, int iMaxReaction) {
  PassRace::Chaser& c = m_race.chasers[m_race.numChasers++];
  c.pos = toPitch(pos);
  c.body = 0.0;
  c.bAnyBody = true;
  c.reaction = 1;
  c.reactionSpread = iMaxReaction - 1;
  c.isReceiver = bReceiver;
  c.isGoalie = bGoalie;
}

double SituationMaker::label() { return PassRace::successShare(m_race, m_iRuns, m_noise); }

void SituationMaker::make(float* in, float* fLabel) {
  const PlayerSettings& ps = m_scene.getPlayerSettings();
  const ServerSettings& ss = m_scene.getServerSettings();
  switch (m_kind) {
  case DIRECT_PASS: {
    // Step 1: kicker, receiver, opponent and an end speed the rater tries.
    const VecPosition posBall = placeKicker(-FIELD_X, FIELD_X, FIELD_Y);
    VecPosition posTeam;
    do {
      posTeam = posBall + VecPosition(m_random.uniform(4.0, 40.0), m_random.uniform(-180.0, 180.0),
                                      POLAR);
    } while (std::fabs(posTeam.getX()) > FIELD_X || std::fabs(posTeam.getY()) > FIELD_Y);
    const VecPosition posOpp = placeOpponent(posBall, posBall, posTeam);
    int iSpeeds = 0;
    for (double d = ps.getFastPassEndSpeed(); d > ps.getPassEndSpeed(); d -= PASS_SPEED_STEP)
      ++iSpeeds;
    const double dSpeed =
        ps.getFastPassEndSpeed() - PASS_SPEED_STEP * m_random.index(iSpeeds > 0 ? iSpeeds : 1);
    // Step 2: the kick, its features and its runs.
    const SoccerCommand kick = m_scene.kickTo(posTeam, dSpeed);
    RatingFeatures::writeDirectPass(in, posBall, posTeam, posOpp,
                                    m_scene.getBallMoveAfterKick(kick));
    setRace(kick, posTeam, dSpeed, PassRace::GoalT::RECEIVE, m_iLaterKicks);
    addChaser(posTeam, true, false, 3);
    addChaser(posOpp, false, false, 3);
    break;
  }
  case LEADING_PASS: {
    // Step 1: the receiver, mostly ahead of the ball as the field player
    // looks for it, and a pass point on its line to the nearer post, one of
    // those the rater visits (up to the first beyond the goal line).
    const VecPosition posBall = placeKicker(-FIELD_X, FIELD_X - 5.0, FIELD_Y);
    VecPosition posTeam;
    do {
      const double dSpread = m_random.uniform(0.0, 1.0) < 0.75 ? 90.0 : 180.0;
      posTeam = posBall + VecPosition(m_random.uniform(4.0, 35.0),
                                      m_random.uniform(-dSpread, dSpread), POLAR);
    } while (std::fabs(posTeam.getX()) > FIELD_X - 2.0 || std::fabs(posTeam.getY()) > FIELD_Y);
    const double dHalfGoal = 0.5 * ss.getGoalWidth();
    const VecPosition posLow(C::kPitchHalfLength, -dHalfGoal);
    const VecPosition posHigh(C::kPitchHalfLength, dHalfGoal);
    const VecPosition posGoal =
        posTeam.getDistanceTo(posLow) < posTeam.getDistanceTo(posHigh) ? posLow : posHigh;
    const Line lineGoal = Line::makeLineFromTwoPoints(posTeam, posGoal);
    int iPoints = 1;
    while (iPoints < 24 &&
           lineGoal.getPointOnLineClosestTo(posTeam + VecPosition(2.0 * iPoints, 0)).getX() <=
               C::kPitchHalfLength)
      ++iPoints;
    const int i = 2 * (1 + m_random.index(iPoints));
    const VecPosition posPass = lineGoal.getPointOnLineClosestTo(posTeam + VecPosition(i, 0));
    const VecPosition posOpp = m_random.uniform(0.0, 1.0) < 0.7
                                   ? placeOpponent(posBall, posBall, posPass)
                                   : placeOpponent(posBall, posTeam, posPass);
    // Step 2: the kick, its features and its runs.
    const SoccerCommand kick = m_scene.kickTo(posPass, ps.getPassEndSpeed());
    RatingFeatures::writeLeadingPass(in, posBall, posTeam, posPass, posOpp,
                                     m_scene.getBallMoveAfterKick(kick));
    setRace(kick, posPass, ps.getPassEndSpeed(), PassRace::GoalT::RECEIVE, m_iLaterKicks);
    addChaser(posTeam, true, false, 3);
    addChaser(posOpp, false, false, 3);
    break;
  }
  case SHOT: {
    // Step 1: the kicker up to about 38 m from the goal, a point of the
    // goal, the goalkeeper in front of it or on the shot's line.
    VecPosition posBall;
    const VecPosition posGoalCentre(C::kPitchHalfLength, 0.0);
    do {
      posBall = placeKicker(14.0, FIELD_X, 25.0);
    } while (posBall.getDistanceTo(posGoalCentre) > 38.0);
    const VecPosition posShot(C::kPitchHalfLength, m_random.uniform(-6.5, 6.5));
    VecPosition posGoalie;
    do {
      if (m_random.uniform(0.0, 1.0) < 0.5) {
        const VecPosition unit = (posBall - posShot) / posBall.getDistanceTo(posShot);
        const VecPosition normal(-unit.getY(), unit.getX());
        posGoalie = posShot + unit * m_random.uniform(0.5, 14.0) + normal * m_random.uniform(-4.0, 4.0);
      } else {
        posGoalie = VecPosition(m_random.uniform(40.0, 52.0), m_random.uniform(-12.0, 12.0));
      }
    } while (posGoalie.getX() > C::kPitchHalfLength - 0.3 ||
             posGoalie.getDistanceTo(posBall) < MIN_OPPONENT_DIST);
    // Step 2: the kick, its features and its runs.
    const SoccerCommand kick = m_scene.kickTo(posShot, ss.getBallSpeedMax());
    RatingFeatures::writeShot(in, posBall, posShot, posGoalie, m_scene.getBallMoveAfterKick(kick));
    // A shot is labelled by its first kick alone: the race has no defender
    // to take a ball that is being prepared, so a shot that needs
    // preparation would look as good as one struck at once, while in a
    // match the defenders around the box go for such a ball.
    setRace(kick, posShot, ss.getBallSpeedMax(), PassRace::GoalT::SCORE, 0);
    addChaser(posGoalie, false, true, 2);
    break;
  }
  }
  *fLabel = static_cast<float>(label());
}
