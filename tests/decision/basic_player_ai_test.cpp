#include "AIFixture.h"
#include "config/ConfigTestFiles.h"
#include "config/ServerSettings.h"
#include "decision/RatingFeatures.h"
#include "geometry/Line.h"
#include "soccer/SoccerTypes.h"
#include "support/WorldModelProbe.h"
#include "world/TeamTalk.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// One sigmoid neuron straight from the inputs: weights, then the bias.
struct Neuron {
  std::vector<float> weights;
  std::vector<float> factors;
};

float sigmoid(float x) { return 1.0f / (1.0f + std::exp(-x)); }

// Writes a network of one neuron (description and weights) into `dir`.
std::string writeNet(const TempDir& dir, const std::string& strName, const Neuron& n) {
  const std::string strWeights = dir.file(strName + ".wgt");
  std::string strLine;
  for (float w : n.weights)
    strLine += std::to_string(w) + " ";
  writeFile(strWeights, "# Perceptron layer\n" + strLine + "\n");
  std::string strDesc = "#inputs\n" + std::to_string(n.factors.size()) + "\n#outputs\n1\n"
                        "#hidden\n0\n#weights\n" + strWeights + "\n#factors\n";
  for (float f : n.factors)
    strDesc += std::to_string(f) + "\n";
  const std::string strPath = dir.file(strName + ".data");
  writeFile(strPath, strDesc);
  return strPath;
}

// Rates by the opponent's distance from the line only: 0.5 at 3 m, good
// beyond, bad within; every other input is weighed in with 0.
const Neuron kAcrossDirect{{0, 2, 0, 0, -6}, {1, 1, 1, 1}};
const Neuron kAcrossLeading{{0, 2, 0, 0, 0, -6}, {1, 1, 1, 1, 1}};
const Neuron kAcrossShot{{0, 2, 0, 0, -6}, {1, 1, 1, 1}};

struct RatingTest : AIFixture, testing::Test {
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    useNetworks(writeNet(dir, "direct", kAcrossDirect), writeNet(dir, "leading", kAcrossLeading),
                writeNet(dir, "shot", kAcrossShot));
  }
  TempDir dir;
};

TEST(RatingFeaturesTest, AlongIsNegativeBehindTheBallAndAcrossIsTheDistanceFromTheLine) {
  struct Case {
    VecPosition opp;
    float along, across;
  } cases[] = {
      {{5, 3}, 5, 3},      // ahead, left of the line
      {{5, -4}, 5, 4},     // ahead, right
      {{-2, 1}, -2, 1},    // behind the ball
      {{12, 0}, 12, 0},    // on the line beyond the target
      {{0, 6}, 0, 6},      // level with the ball
  };
  for (const Case& c : cases) {
    float fAlong = 0, fAcross = 0;
    RatingFeatures::lineFeatures(VecPosition(0, 0), VecPosition(10, 0), c.opp, &fAlong, &fAcross);
    EXPECT_NEAR(fAlong, c.along, 1e-5) << c.opp;
    EXPECT_NEAR(fAcross, c.across, 1e-5) << c.opp;
  }
  float fAlong = 1, fAcross = 0;
  RatingFeatures::lineFeatures(VecPosition(1, 1), VecPosition(1, 1), VecPosition(4, 5), &fAlong,
                               &fAcross);
  EXPECT_FLOAT_EQ(fAlong, 0.0f) << "no line: the foot is the ball";
  EXPECT_FLOAT_EQ(fAcross, 5.0f);
}

TEST(RatingFeaturesTest, EachNetworkGetsItsInputsInOrder) {
  float in[5] = {-1, -1, -1, -1, -1};
  RatingFeatures::writeLeadingPass(in, VecPosition(0, 0), VecPosition(11, 12), VecPosition(20, 0),
                                   VecPosition(10, 2), 1.7);
  const float leading[5] = {10, 2, 20, 15, 1.7f};
  for (int i = 0; i < 5; ++i)
    EXPECT_NEAR(in[i], leading[i], 1e-5) << i;
  RatingFeatures::writeShot(in, VecPosition(40, 0), VecPosition(52.5, 0), VecPosition(50, -1), 2.5);
  const float shot[4] = {10, 1, 12.5, 2.5};
  for (int i = 0; i < 4; ++i)
    EXPECT_NEAR(in[i], shot[i], 1e-5) << i;
}

TEST_F(RatingTest, ADirectPassRatesByItsWorstOpponent) {
  placeKicker(VecPosition(0, 0));
  place(SoccerTypes::getTeammateObjectFromIndex(8), VecPosition(20, 0));
  place(OBJECT_OPPONENT_2, VecPosition(10, 8)); // far off the line
  BasicPlayerAI& r = build();
  double dSpeed = -1, dRating = -1;
  EXPECT_TRUE(r.isDirectPassOk(SoccerTypes::getTeammateObjectFromIndex(8), &dSpeed, &dRating));
  // The ball starts at (0.5, 0), so the opponent is 8 m off the line.
  EXPECT_NEAR(dRating, sigmoid(2 * 8 - 6), 1e-6);
  EXPECT_NEAR(dSpeed, ps.getFastPassEndSpeed(), 1e-9) << "all speeds rate alike: the first stays";

  place(OBJECT_OPPONENT_7, VecPosition(10, 1)); // on the line
  EXPECT_FALSE(r.isDirectPassOk(SoccerTypes::getTeammateObjectFromIndex(8), &dSpeed, &dRating));
  EXPECT_NEAR(dRating, sigmoid(2 * 1 - 6), 1e-6);
}

// The network applies a neuron to inputs divided by its factors, once.
float once(const Neuron& n, const float* in) {
  float sum = n.weights.back();
  for (std::size_t i = 0; i < n.factors.size(); ++i)
    sum += n.weights[i] * (in[i] / n.factors[i]);
  return sigmoid(sum);
}

// The network divides its inputs in place; a rater that wrote an input
// once and evaluated it again would feed it divided twice. Factors above 1
// on inputs with negative weights show it: a twice divided input rates
// higher and would win the best speed or spoil the worst opponent.
TEST_F(RatingTest, EveryEvaluationSeesItsInputsDividedOnce) {
  const Neuron direct{{0.5f, 1, -1, 0, -2}, {2, 1, 4, 1}};
  const Neuron leading{{0.2f, 1, -0.5f, -0.5f, 0, 0}, {2, 1, 4, 3, 1}};
  useNetworks(writeNet(dir, "direct2", direct), writeNet(dir, "leading2", leading),
              writeNet(dir, "shot2", kAcrossShot));
  placeKicker(VecPosition(-0.5, 0));
  const ObjectT team = SoccerTypes::getTeammateObjectFromIndex(8);
  const VecPosition posTeam(20, 0);
  place(team, posTeam);
  // The worse opponent comes second.
  const VecPosition opps[2] = {VecPosition(12, -6), VecPosition(6, 4)};
  place(OBJECT_OPPONENT_2, opps[0]);
  place(OBJECT_OPPONENT_4, opps[1]);
  BasicPlayerAI& r = build();

  // Step 1: the direct pass; the network does not look at the kick.
  double dSpeed = 0, dRating = 0;
  r.isDirectPassOk(team, &dSpeed, &dRating);
  float in[5];
  double dExpected = 1.0;
  for (VecPosition opp : opps) {
    RatingFeatures::writeDirectPass(in, VecPosition(0, 0), posTeam, opp, 0.0);
    dExpected = std::min<double>(dExpected, once(direct, in));
  }
  EXPECT_NEAR(dRating, dExpected, 1e-6);
  double dAgain = 0;
  r.isDirectPassOk(team, &dSpeed, &dAgain);
  EXPECT_EQ(dAgain, dRating) << "twice in a row the same";

  // Step 2: the leading pass, every point against every opponent.
  VecPosition posPass;
  double dLeading = 0;
  r.isLeadingPassOk(team, &posPass, &dSpeed, &dLeading);
  dExpected = 0.0;
  const VecPosition posPost(52.5, 0.5 * ss.getGoalWidth());
  for (int i = 2; i <= 48; i += 2) {
    const VecPosition posCand = Line::makeLineFromTwoPoints(posTeam, posPost)
                                    .getPointOnLineClosestTo(VecPosition(20 + i, 0));
    double dMin = 1.0;
    for (VecPosition opp : opps) {
      RatingFeatures::writeLeadingPass(in, VecPosition(0, 0), posTeam, posCand, opp, 0.0);
      dMin = std::min<double>(dMin, once(leading, in));
    }
    dExpected = std::max(dExpected, dMin);
    if (posCand.getX() > 52.5) break;
  }
  EXPECT_NEAR(dLeading, dExpected, 1e-6);
}

TEST_F(RatingTest, DirectPassEdgeCases) {
  placeKicker(VecPosition(0, 0));
  const ObjectT team = SoccerTypes::getTeammateObjectFromIndex(8);
  place(team, VecPosition(20, 0));
  BasicPlayerAI& r = build();
  double dSpeed = -1, dRating = -1;
  // No opponent known: no rating, refused, the speed untouched.
  EXPECT_FALSE(r.isDirectPassOk(team, &dSpeed, &dRating));
  EXPECT_EQ(dRating, 10000.0);
  EXPECT_EQ(dSpeed, -1.0);
  // No speed to try: each opponent rates 0.
  place(OBJECT_OPPONENT_2, VecPosition(10, 20));
  ps.setFastPassEndSpeed(ps.getPassEndSpeed());
  EXPECT_FALSE(r.isDirectPassOk(team, &dSpeed, &dRating));
  EXPECT_EQ(dRating, 0.0);
  // A teammate seen long ago is not rated at all.
  place(team, VecPosition(20, 0), 30);
  dRating = -1;
  EXPECT_FALSE(r.isDirectPassOk(team, &dSpeed, &dRating));
  EXPECT_EQ(dRating, -1.0);
}

TEST_F(RatingTest, ALeadingPassWithNobodyAroundGoesToTheFirstPoint) {
  placeKicker(VecPosition(0, 0));
  const ObjectT team = SoccerTypes::getTeammateObjectFromIndex(8);
  place(team, VecPosition(20, -10));
  BasicPlayerAI& r = build();
  VecPosition posPass;
  double dSpeed = 0, dRating = 0;
  EXPECT_TRUE(r.isLeadingPassOk(team, &posPass, &dSpeed, &dRating));
  EXPECT_EQ(dRating, 1.0);
  EXPECT_EQ(dSpeed, ps.getPassEndSpeed());
  // On the line to the lower post, about 2 m further.
  const Line toPost =
      Line::makeLineFromTwoPoints(VecPosition(20, -10), VecPosition(52.5, -0.5 * ss.getGoalWidth()));
  EXPECT_NEAR(toPost.getDistanceWithPoint(posPass), 0.0, 1e-6);
  EXPECT_GT(posPass.getX(), 21.5);
  EXPECT_LT(posPass.getX(), 22.0);
}

TEST_F(RatingTest, ALeadingPassAvoidsTheOpponent) {
  placeKicker(VecPosition(0, 0));
  const ObjectT team = SoccerTypes::getTeammateObjectFromIndex(8);
  place(team, VecPosition(10, 20));
  // Near the line to the first points; the line to later points, nearer the
  // goal, runs clear of it.
  place(OBJECT_OPPONENT_3, VecPosition(5, 9.5));
  BasicPlayerAI& r = build();
  VecPosition posPass;
  double dSpeed = 0, dRating = 0;
  EXPECT_TRUE(r.isLeadingPassOk(team, &posPass, &dSpeed, &dRating));
  float fAlong = 0, fAcross = 0;
  RatingFeatures::lineFeatures(VecPosition(0.5, 0), posPass, VecPosition(5, 9.5), &fAlong,
                               &fAcross);
  EXPECT_NEAR(dRating, sigmoid(2 * fAcross - 6), 1e-6);
  EXPECT_GT(fAcross, 3.0);
  EXPECT_GT(posPass.getX(), 25.0) << "a point far enough on to leave the opponent off the line";
  EXPECT_LT(posPass.getY(), 15.0);
}

TEST_F(RatingTest, AShotRatesByTheGoalkeepersDistanceFromItsLine) {
  placeKicker(VecPosition(40, 0));
  place(OBJECT_OPPONENT_1, VecPosition(51, 4));
  BasicPlayerAI& r = build();
  ASSERT_EQ(WorldModelProbe(wm).getOppGoalieType(), OBJECT_OPPONENT_1)
      << "the deepest opponent keeps goal";
  double dRating = 0;
  EXPECT_TRUE(r.isShotOk(VecPosition(52.5, -6), &dRating));
  EXPECT_FALSE(r.isShotOk(VecPosition(52.5, 4), &dRating));
  EXPECT_LT(dRating, 0.5);
}

struct BrokenNet {
  const char* name;
  std::string desc;   // the description, "%W" for the weight file
  std::string weights;
};

// A network that cannot serve its rating makes it answer "not ok" and is
// reported once, at construction, by the rating it belongs to.
TEST_F(RatingTest, AnUnusableNetworkRatesNotOkAndIsReportedOnce) {
  const BrokenNet cases[] = {
      {"missing", "", ""},
      {"short", "4\n1\n0\n%W\n1\n", "0 2 0 0 -6\n"},
      {"three inputs", "3\n1\n0\n%W\n1\n1\n1\n", "0 2 0 -6\n"},
      {"short weights", "4\n1\n1\n2\n%W\n1\n1\n1\n1\n", "0 0 0 0 0\n"},
      {"zero factor", "4\n1\n0\n%W\n1\n0\n1\n1\n", "0 2 0 0 -6\n"},
  };
  for (const BrokenNet& c : cases) {
    SCOPED_TRACE(c.name);
    std::string strDesc = dir.file(std::string("broken_") + c.name + ".data");
    if (!c.desc.empty()) {
      const std::string strWeights = dir.file(std::string("broken_") + c.name + ".wgt");
      std::string text = c.desc;
      text.replace(text.find("%W"), 2, strWeights);
      writeFile(strDesc, text);
      writeFile(strWeights, c.weights);
    }
    placeKicker(VecPosition(0, 0));
    const ObjectT team = SoccerTypes::getTeammateObjectFromIndex(8);
    place(team, VecPosition(20, 0));
    place(OBJECT_OPPONENT_2, VecPosition(10, 20));
    useNetworks(strDesc, dir.file("leading.data"), dir.file("shot.data"));
    testing::internal::CaptureStderr();
    BasicPlayerAI& r = build();
    const std::string strErr = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(r.isDirectPassNetworkUsable());
    EXPECT_TRUE(r.isLeadingPassNetworkUsable());
    std::size_t iCount = 0;
    for (std::size_t p = strErr.find("(BasicPlayerAI::BasicPlayerAI)"); p != std::string::npos;
         p = strErr.find("(BasicPlayerAI::BasicPlayerAI)", p + 1))
      ++iCount;
    EXPECT_EQ(iCount, 1u) << strErr;
    EXPECT_NE(strErr.find("direct pass"), std::string::npos) << strErr;

    // Far off the line a usable network would pass; this one refuses, and
    // says nothing more however often it is asked.
    double dSpeed = -1, dRating = -1;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(r.isDirectPassOk(team, &dSpeed, &dRating));
    EXPECT_FALSE(r.isDirectPassOk(team, &dSpeed, &dRating));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(dRating, 0.0);
    EXPECT_EQ(dSpeed, -1.0);
    EXPECT_EQ(r.makeDirectPassIfNecessary(false).m_commandType, CMD_ILLEGAL);
  }
}

// --- the pass makers ----------------------------------------------------------------

struct PassMakerTest : RatingTest {
  // Teammates 7 (clear) and 9 (an opponent on its line) ahead of the ball.
  void scene() {
    placeKicker(VecPosition(0, 0));
    place(SoccerTypes::getTeammateObjectFromIndex(6), VecPosition(15, 15));
    place(SoccerTypes::getTeammateObjectFromIndex(8), VecPosition(20, 0));
    place(OBJECT_OPPONENT_2, VecPosition(10, 0.5));
    place(OBJECT_OPPONENT_5, VecPosition(35, -20));
  }
  // The say command queued, decoded, or OBJECT_ILLEGAL.
  ObjectT announced() const {
    for (const SoccerCommand& c : queue.queued)
      if (c.m_commandType == CMD_SAY) {
        ObjectT o = OBJECT_ILLEGAL;
        return TeamTalk::decodeObject(c.m_strSayMessage, &o) ? o : OBJECT_ILLEGAL;
      }
    return OBJECT_ILLEGAL;
  }
};

TEST_F(PassMakerTest, TheGoodReceiverIsPassedToAndAnnounced) {
  scene();
  BasicPlayerAI& r = build();
  const SoccerCommand com = r.makeDirectPassIfNecessary(true);
  ASSERT_EQ(com.m_commandType, CMD_KICK);
  EXPECT_EQ(announced(), SoccerTypes::getTeammateObjectFromIndex(6));
  double dSpeed = 0;
  r.isDirectPassOk(SoccerTypes::getTeammateObjectFromIndex(6), &dSpeed);
  const SoccerCommand expected = r.kickTo(VecPosition(15, 15), dSpeed);
  EXPECT_EQ(com.m_dPower, expected.m_dPower);
  EXPECT_EQ(com.m_dAngle, expected.m_dAngle);
}

TEST_F(PassMakerTest, NobodyToPassToMeansNoKickAndNothingSaid) {
  struct Case {
    const char* name;
    VecPosition mate7;
    bool bForward;
  } cases[] = {
      {"level with the ball, forward only", VecPosition(0.5, 15), true},
      {"offside", VecPosition(40, 15), false},
      {"on the opponent's line", VecPosition(20, 1), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    queue.queued.clear();
    scene();
    place(SoccerTypes::getTeammateObjectFromIndex(6), c.mate7);
    BasicPlayerAI& r = build();
    EXPECT_EQ(r.makeDirectPassIfNecessary(c.bForward).m_commandType, CMD_ILLEGAL);
    EXPECT_TRUE(queue.queued.empty());
  }
}

TEST_F(PassMakerTest, TheAgentAndTheGoalkeeperAreNeverReceivers) {
  placeKicker(VecPosition(0, 0));
  place(OBJECT_TEAMMATE_1, VecPosition(10, 10));
  place(OBJECT_OPPONENT_5, VecPosition(35, -20));
  BasicPlayerAI& r = build();
  EXPECT_EQ(r.makeLeadingPassIfNecessary(false).m_commandType, CMD_ILLEGAL);
  EXPECT_TRUE(queue.queued.empty());
}

TEST_F(PassMakerTest, ALeadingPassKicksToItsPointWithThePassEndSpeed) {
  scene();
  BasicPlayerAI& r = build();
  const SoccerCommand com = r.makeLeadingPassIfNecessary(false);
  ASSERT_EQ(com.m_commandType, CMD_KICK);
  // Number 9 comes first, but the opponent stands on every line to it.
  EXPECT_EQ(announced(), SoccerTypes::getTeammateObjectFromIndex(6));
  VecPosition posPass;
  double dSpeed = 0, dRating = 0;
  EXPECT_FALSE(r.isLeadingPassOk(SoccerTypes::getTeammateObjectFromIndex(8), &posPass, &dSpeed,
                                 &dRating));
  r.isLeadingPassOk(SoccerTypes::getTeammateObjectFromIndex(6), &posPass, &dSpeed, &dRating);
  EXPECT_GT(dRating, 0.6);
  const SoccerCommand expected = r.kickTo(posPass, ps.getPassEndSpeed());
  EXPECT_EQ(com.m_dPower, expected.m_dPower);
  EXPECT_EQ(com.m_dAngle, expected.m_dAngle);
}

// Every receiver is rated and the best value wins, whatever his number: by
// the rating alone, or with the progress towards their goal weighed in.
TEST_F(PassMakerTest, TheBestValueWinsNotTheFirstNumberAbovePassMinRating) {
  struct Case {
    const char* name;
    double dProgressWeight;
    int iExpectedIndex;
  } cases[] = {
      // Number 4 (index 3) stands farther off every opponent's line than
      // number 9 (index 8), who is further up the field.
      {"by the rating", 0.0, 3},
      {"with the progress weighed in", 2.0, 8},
  };
  // The ratings alone decide here: number 9's opponent would win the race.
  ps.setPassMinMargin(-100);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    queue.queued.clear();
    ps.setPassProgressWeight(c.dProgressWeight);
    placeKicker(VecPosition(0, 0));
    place(SoccerTypes::getTeammateObjectFromIndex(3), VecPosition(-10, 20));
    place(SoccerTypes::getTeammateObjectFromIndex(8), VecPosition(20, 8));
    place(OBJECT_OPPONENT_2, VecPosition(8.67, 7.14)); // 3.5 m off the line to number 9
    place(OBJECT_OPPONENT_5, VecPosition(35, -20));    // keeps number 9 onside
    BasicPlayerAI& r = build();
    ASSERT_EQ(r.makeDirectPassIfNecessary(false).m_commandType, CMD_KICK);
    EXPECT_EQ(announced(), SoccerTypes::getTeammateObjectFromIndex(c.iExpectedIndex));
  }
}

TEST_F(PassMakerTest, ARatingBelowPassMinRatingIsNoPass) {
  placeKicker(VecPosition(0, 0));
  place(SoccerTypes::getTeammateObjectFromIndex(8), VecPosition(20, 0));
  place(OBJECT_OPPONENT_2, VecPosition(10, 3.3)); // rated just above 0.5
  place(OBJECT_OPPONENT_5, VecPosition(35, -20));
  BasicPlayerAI& r = build();
  double dSpeed = 0, dRating = 0;
  ASSERT_TRUE(r.isDirectPassOk(SoccerTypes::getTeammateObjectFromIndex(8), &dSpeed, &dRating));
  ps.setPassMinMargin(-100); // the rating alone decides here
  ps.setPassMinRating(dRating + 0.01);
  EXPECT_EQ(r.makeDirectPassIfNecessary(false).m_commandType, CMD_ILLEGAL);
  ps.setPassMinRating(dRating - 0.01);
  EXPECT_EQ(r.makeDirectPassIfNecessary(false).m_commandType, CMD_KICK);
}

// A pass the network approves is still not made when an opponent gets to
// the ball before the receiver can, or just after him.
TEST_F(PassMakerTest, APassAnOpponentReachesFirstIsNoPass) {
  placeKicker(VecPosition(0, 0));
  place(SoccerTypes::getTeammateObjectFromIndex(8), VecPosition(20, 0));
  place(OBJECT_OPPONENT_2, VecPosition(10, 3.3));
  place(OBJECT_OPPONENT_5, VecPosition(35, -20));
  BasicPlayerAI& r = build();
  double dSpeed = 0, dRating = 0;
  ASSERT_TRUE(r.isDirectPassOk(SoccerTypes::getTeammateObjectFromIndex(8), &dSpeed, &dRating));
  ps.setPassMinRating(0.0);
  EXPECT_EQ(r.makeDirectPassIfNecessary(false).m_commandType, CMD_ILLEGAL);
  // The same pass with the opponent well off its line goes.
  place(OBJECT_OPPONENT_2, VecPosition(10, 12));
  EXPECT_EQ(r.makeDirectPassIfNecessary(false).m_commandType, CMD_KICK);
}

// A restart goes to the receiver with the most room, and from the own third
// never into the middle in front of the own goal nor into the own area.
TEST_F(PassMakerTest, ARestartPassGoesToRoomAndNeverAcrossTheOwnGoal) {
  struct Case {
    const char* name;
    VecPosition kicker;
    std::vector<VecPosition> mates; // numbers 2, 3, ...
    std::vector<VecPosition> opponents;
    int iExpectedIndex; // -1: no pass
  } cases[] = {
      {"kick-off: the midfielder with room, not the pressed forward", VecPosition(0, 0),
       {VecPosition(-22, -13), VecPosition(-10, 17)},
       {VecPosition(-6, 17), VecPosition(9, 0)}, 1},
      {"goal kick: wide, not the free man in front of the goal", VecPosition(-47, -9),
       {VecPosition(-36, 2), VecPosition(-30, -28)},
       {VecPosition(0, 0)}, 2},
      {"goal kick: only the middle or the area free: no pass", VecPosition(-47, -9),
       {VecPosition(-36, 2), VecPosition(-45, 5)},
       {VecPosition(0, 0)}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    queue.queued.clear();
    placeKicker(c.kicker);
    for (std::size_t i = 0; i < c.mates.size(); ++i)
      place(SoccerTypes::getTeammateObjectFromIndex(static_cast<int>(i) + 1), c.mates[i]);
    for (std::size_t i = 0; i < c.opponents.size(); ++i)
      place(SoccerTypes::getOpponentObjectFromIndex(static_cast<int>(i)), c.opponents[i]);
    BasicPlayerAI& r = build();
    const SoccerCommand com = r.makeRestartPass();
    if (c.iExpectedIndex < 0) {
      EXPECT_EQ(com.m_commandType, CMD_ILLEGAL);
      EXPECT_TRUE(queue.queued.empty());
    } else {
      ASSERT_EQ(com.m_commandType, CMD_KICK);
      EXPECT_EQ(announced(), SoccerTypes::getTeammateObjectFromIndex(c.iExpectedIndex));
    }
  }
}

} // namespace
