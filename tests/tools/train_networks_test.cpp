/*
 * Checks the steps that lead to trained rating networks, from a single kick up to the finished
 * network files. Kicks chosen on the player's side are copied into a PassRace::Setup, and the race
 * plays them out to success or failure. Made situations must repeat for the same seed, and small
 * hand-made rating sets must give scores that can be worked out on paper. A tiny training then
 * writes files that MLP and Vectors load again. The tests share no state, so each one can run
 * alone.
 */
#include "decision/RatingFeatures.h"
#include "neuro/MLP.h"
#include "neuro/Vectors.h"
#include "tools/train/NetworkTrainer.h"
#include "tools/train/PassRace.h"
#include "tools/train/RatingMetrics.h"
#include "tools/train/SituationMaker.h"
#include "tools/train/TrainingScene.h"

#include "config/ConfigTestFiles.h"

#include <cmath>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

// The kick the player chooses, simulated without noise by the pitch, puts
// the ball where the player's world model predicts it: the labels and the
// features speak of the same kick in the same frame.
TEST(TrainingScene, ThePitchKicksTheBallWhereThePlayerPredictsIt) {
  TrainingScene scene;
  struct Case {
    VecPosition agent;
    double body;
    VecPosition ballRel; // from the agent, global frame
    VecPosition target;
    double speed;
    bool bOneKick; // whether one kick reaches the target with that speed
  } cases[] = {
      {{0, 0}, 0, {0.5, 0}, {12, 0}, 1.5, true},
      {{10, -5}, 90, {0.3, 0.5}, {-5, 20}, 1.2, true},
      {{-30, 20}, -135, {-0.4, -0.4}, {-20, 0}, 1.8, true},
      {{0, 0}, 0, {0.6, 0}, {20, 0}, 1.5, false},
      {{30, 10}, 45, {0.0, 0.7}, {52.5, 3}, 3.0, false},
  };
  for (const Case& c : cases) {
    // ballRel is already in the global frame, so it is added to the agent's position without
    // turning it by the body angle.
    scene.setKicker(c.agent, c.body, c.agent + c.ballRel);
    const SoccerCommand kick = scene.kickTo(c.target, c.speed);
    ASSERT_EQ(kick.m_commandType, CMD_KICK);
    PassRace::Setup s;
    s.posKicker = pitch::Vec2(c.agent.getX(), c.agent.getY());
    s.kickerBody = c.body;
    // The same sum is written out here for the simulated pitch, so both sides start from one ball
    // position; power and angle are then copied unchanged from the player's command.
    s.posBall = pitch::Vec2(c.agent.getX() + c.ballRel.getX(), c.agent.getY() + c.ballRel.getY());
    s.kickPower = kick.m_dPower;
    s.kickDir = kick.m_dAngle;
    const pitch::Vec2 after = PassRace::ballAfterKick(s, nullptr);
    const VecPosition posAfter(after.x, after.y);
    const VecPosition posBall = c.agent + c.ballRel;
    // The first check compares the ball's place after the kick, the second the distance it moved,
    // because the scene answers these through two separate methods.
    EXPECT_NEAR(posAfter.getDistanceTo(scene.predictBallPosAfterKick(kick)), 0.0, 1e-6);
    EXPECT_NEAR(posAfter.getDistanceTo(posBall), scene.getBallMoveAfterKick(kick), 1e-6);
    // Where one kick is not enough, the ball need not leave towards the target, so its direction
    // is checked just for the one-kick cases.
    if (!c.bOneKick) continue;
    // Normalizing the difference keeps two directions on either side of 180 degrees close
    // together: 179 and -179 differ by 2, not by 358.
    EXPECT_NEAR(VecPosition::normalizeAngle((posAfter - posBall).getDirection() -
                                            (c.target - posBall).getDirection()),
                0.0, 2.0)
        << c.target;
  }
}

// Sets up a pass from the origin to a receiver 20 m along the x axis, with the kicker just behind
// the ball. The second chaser is the opponent, 15 m to the side. Callers change single fields to
// turn the result.
PassRace::Setup straightPass(double dPower) {
  PassRace::Setup s;
  s.posKicker = pitch::Vec2(-0.6, 0);
  s.posBall = pitch::Vec2(0, 0);
  s.kickPower = dPower;
  s.numChasers = 2;
  s.chasers[0].pos = pitch::Vec2(20, 0);
  s.chasers[0].isReceiver = true;
  s.chasers[1].pos = pitch::Vec2(10, 15);
  return s;
}

TEST(PassRace, TheNearerPlayerWinsTheBall) {
  PassRace::Setup s = straightPass(100);
  EXPECT_TRUE(PassRace::run(s, nullptr)) << "the opponent is far off the line";
  // The receiver stays at x = 20, so the ball meets the opponent first: at x = 8 he stands 1.5 m
  // beside its line.
  s.chasers[1].pos = pitch::Vec2(8, 1.5);
  EXPECT_FALSE(PassRace::run(s, nullptr)) << "the opponent stands on the line";
  // A fresh setup undoes the move above. Both players now stand far from the ball's path, and a
  // ball that neither of them gets must count as a failure.
  s = straightPass(100);
  s.chasers[0].pos = pitch::Vec2(52, 30);
  s.chasers[1].pos = pitch::Vec2(-10, -20);
  s.kickDir = 90; // straight out over the side line
  EXPECT_FALSE(PassRace::run(s, nullptr));
}

TEST(PassRace, AShotScoresPastTheGoalkeeperOnlyBetweenThePosts) {
  PassRace::Setup s;
  // The goal type changes what counts as success: there is no receiver here, and the goalkeeper is
  // the one chaser.
  s.goal = PassRace::GoalT::SCORE;
  s.posKicker = pitch::Vec2(39.4, 0);
  s.posBall = pitch::Vec2(40, 0);
  s.kickPower = 100;
  s.numChasers = 1;
  s.chasers[0].isGoalie = true;
  s.chasers[0].pos = pitch::Vec2(51, 6);
  EXPECT_TRUE(PassRace::run(s, nullptr)) << "straight at the middle, keeper at the post";
  s.chasers[0].pos = pitch::Vec2(48, 0);
  EXPECT_FALSE(PassRace::run(s, nullptr)) << "straight at the keeper";
  s.chasers[0].pos = pitch::Vec2(51, -20);
  // From x = 40 to the goal line at 52.5 the ball drifts 12.5 * tan(30), about 7.2 m, to the side,
  // just past the post.
  s.kickDir = 30; // wide of the post
  EXPECT_FALSE(PassRace::run(s, nullptr));
  pitch::PitchRandom noise(3);
  s.kickDir = 0;
  // The keeper is still at y = -20 from the step above. The share must lie above 0.8, so 16
  // successes in 20 runs would be too few. The fixed seed makes the noise repeatable.
  const double dShare = PassRace::successShare(s, 20, noise);
  EXPECT_GT(dShare, 0.8);
  EXPECT_LE(dShare, 1.0);
}

// A ball behind the kicker cannot be passed in one kick: kickTo first
// brings it round, and the pass follows in the next cycles. The race must
// play the pass, not the ball left rolling next to the kicker.
TEST(PassRace, APassThatNeedsThePreparedBallIsKickedInTheNextCycles) {
  TrainingScene scene;
  // The body faces along x while the ball lies at x = -0.55, so the kicker stands between the ball
  // and the target.
  const VecPosition posAgent(0, 0), posBall(-0.55, 0.2), posTarget(20, 0);
  scene.setKicker(posAgent, 0.0, posBall);
  PassRace::Setup s;
  s.posKicker = pitch::Vec2(0, 0);
  s.posBall = pitch::Vec2(posBall.getX(), posBall.getY());
  SoccerCommand kick = scene.kickTo(posTarget, 1.5);
  ASSERT_EQ(kick.m_commandType, CMD_KICK);
  EXPECT_FALSE(scene.sendsBallTo(kick, posTarget, 1.5)) << "the first kick only prepares";
  s.kickPower = kick.m_dPower;
  s.kickDir = kick.m_dAngle;
  SoccerCommand later[PassRace::MAX_LATER_KICKS];
  s.numLaterKicks = scene.followUpKicks(kick, posTarget, 1.5, PassRace::MAX_LATER_KICKS, later);
  // The next check reads the last entry of later, so there must be at least one kick before
  // numLaterKicks - 1 is a valid index.
  ASSERT_GE(s.numLaterKicks, 1);
  ASSERT_TRUE(scene.sendsBallTo(later[s.numLaterKicks - 1], posTarget, 1.5))
      << "no pass within the later kicks";
  for (int i = 0; i < s.numLaterKicks; ++i)
    s.laterKicks[i] = PassRace::Kick{later[i].m_dPower, later[i].m_dAngle};
  s.numChasers = 2;
  s.chasers[0].pos = pitch::Vec2(20, 0);
  s.chasers[0].isReceiver = true;
  s.chasers[1].pos = pitch::Vec2(2, 7); // close to the kicker, far off the pass's line
  EXPECT_TRUE(PassRace::run(s, nullptr));
  // The same race without the later kicks must be lost. This shows that the success above comes
  // from the follow-up kicks and not from where the players stand.
  PassRace::Setup firstOnly = s;
  firstOnly.numLaterKicks = 0;
  EXPECT_FALSE(PassRace::run(firstOnly, nullptr)) << "the opponent takes the prepared ball";
}

TEST(SituationMaker, TheSameSeedMakesTheSameSituations) {
  for (SituationMaker::KindT kind :
       {SituationMaker::DIRECT_PASS, SituationMaker::LEADING_PASS, SituationMaker::SHOT}) {
    SituationMaker a(kind, 5, 4), b(kind, 5, 4), c(kind, 6, 4);
    // These arrays have room for five inputs, and the loop below reads getInputs() of them, so a
    // kind with more inputs needs larger arrays.
    float inA[5], inB[5], inC[5], lA = 0, lB = 0, lC = 0;
    bool bDiffers = false;
    for (int i = 0; i < 20; ++i) {
      a.make(inA, &lA);
      b.make(inB, &lB);
      c.make(inC, &lC);
      for (int k = 0; k < a.getInputs(); ++k) {
        EXPECT_EQ(inA[k], inB[k]);
        // One input may happen to agree between two seeds, so the difference is collected over all
        // 20 situations and checked once at the end.
        bDiffers = bDiffers || inA[k] != inC[k];
      }
      EXPECT_EQ(lA, lB);
      EXPECT_GE(lA, 0.0f);
      EXPECT_LE(lA, 1.0f);
    }
    EXPECT_TRUE(bDiffers) << "another seed, other situations";
  }
}

TEST(RatingMetrics, ScoresKnownSets) {
  // Perfectly ordered, reversed, and all tied.
  const float labels[4] = {0, 0, 1, 1};
  const float ordered[4] = {0.1f, 0.2f, 0.8f, 0.9f};
  const float reversed[4] = {0.9f, 0.8f, 0.2f, 0.1f};
  const float tied[4] = {0.5f, 0.5f, 0.5f, 0.5f};
  EXPECT_DOUBLE_EQ(RatingMetrics::measure(ordered, labels, 4).dAuc, 1.0);
  EXPECT_DOUBLE_EQ(RatingMetrics::measure(reversed, labels, 4).dAuc, 0.0);
  // With each rating at 0.5 the log loss is -ln(0.5) = ln(2) and the squared error is 0.25 for
  // either label. All four ratings fall into bin 5, where two labels of 1 in four give a mean of
  // 0.5.
  const RatingQuality t = RatingMetrics::measure(tied, labels, 4);
  EXPECT_DOUBLE_EQ(t.dAuc, 0.5);
  EXPECT_NEAR(t.dLogLoss, std::log(2.0), 1e-6);
  EXPECT_NEAR(t.dBrier, 0.25, 1e-7);
  EXPECT_EQ(t.iBinCount[5], 4);
  EXPECT_NEAR(t.dBinLabel[5], 0.5, 1e-7);
  // One positive between two negatives: it outranks one of them.
  const float l3[3] = {0, 1, 0};
  const float r3[3] = {0.1f, 0.5f, 0.7f};
  const RatingQuality q = RatingMetrics::measure(r3, l3, 3);
  EXPECT_DOUBLE_EQ(q.dAuc, 0.5);
  // The errors are 0.1 against 0, 0.5 against 1 and 0.7 against 0, which square to 0.01, 0.25 and
  // 0.49.
  EXPECT_NEAR(q.dBrier, (0.01 + 0.25 + 0.49) / 3, 1e-6);
  // The rating 0.7 is alone in bin 7, so the mean rating of that bin is the rating itself.
  EXPECT_NEAR(q.dBinRating[7], 0.7, 1e-6);
  // An empty set must be accepted and reported as such.
  EXPECT_EQ(RatingMetrics::measure(r3, l3, 0).iCount, 0);
}

// A small training writes files that the player's loader reads back to the
// trainer's ratings, and the same plan writes the same bytes.
TEST(NetworkTrainer, WritesFilesThatReloadAndRepeat) {
  TempDir dir1, dir2;
  ASSERT_TRUE(dir1.isValid() && dir2.isValid());
  TrainingPlan plan;
  plan.kind = SituationMaker::SHOT;
  plan.strName = "shot";
  plan.strTitle = "shot";
  plan.hiddenSizes = {4};
  // There are four factors, as many as the inputs of each check vector read back below.
  plan.factors = {40, 15, 40, 3};
  plan.iTrain = 150;
  plan.iTest = 50;
  plan.iRuns = 2;
  plan.iEpochs = 3;
  std::ostringstream log1, log2;
  RatingQuality q;
  ASSERT_TRUE(NetworkTrainer::train(plan, dir1.path().string(), log1, &q));
  // The second run gets its own folder and log and passes no place for the quality, which train
  // must accept.
  ASSERT_TRUE(NetworkTrainer::train(plan, dir2.path().string(), log2, nullptr));
  EXPECT_EQ(q.iCount, 50);
  EXPECT_EQ(readFile(dir1.file("shot.wgt")), readFile(dir2.file("shot.wgt")));
  EXPECT_EQ(readFile(dir1.file("shot.check")), readFile(dir2.file("shot.check")));

  MLP net(dir1.file("shot.data").c_str(), ACTIVATION_SIGMOID, NEURO_MODE_DEFAULT);
  ASSERT_TRUE(net.isComplete());
  std::istringstream is(readFile(dir1.file("shot.check")));
  // A check vector holds four inputs followed by one rating, so v[4] below is the trainer's answer
  // for the inputs v[0] to v[3].
  Vectors check(4, 1, 0.0f);
  ASSERT_TRUE(check.loadVectors(is));
  // The check file holds one vector for each of the plan's iTest situations.
  ASSERT_EQ(check.getNumTestVectors(), 50);
  for (int i = 0; i < check.getNumTestVectors(); ++i) {
    float in[4];
    const float* v = check.getTestVector(i);
    std::copy(v, v + 4, in);
    float out = 0;
    ASSERT_TRUE(net.propagate(in, &out));
    EXPECT_NEAR(out, v[4], 1e-5);
  }
}

} // namespace
