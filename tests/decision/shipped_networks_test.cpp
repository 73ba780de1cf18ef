/*
 * Runs the weight files of the project through the code that loads and uses them. One test feeds
 * stored situations straight into each network and compares the outputs with the stored ratings.
 * The other places players in a world model and asks BasicPlayerAI for its verdicts and ratings on
 * passes and shots. Both need the working directory set by the fixture, since the paths are
 * relative.
 */
#include "AIFixture.h"
#include "decision/RatingFeatures.h"
#include "neuro/MLP.h"
#include "neuro/Vectors.h"
#include "soccer/SoccerTypes.h"
#include "support/WorldModelProbe.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

// The shipped description files name their weight files relative to the
// project's folder, where the player runs; the tests go there and back.
class ShippedNetworks : public AIFixture, public testing::Test {
protected:
  // The working directory belongs to the whole process, so the old one is kept and restored in
  // TearDown, which also runs after a failed ASSERT in the test body. Otherwise later tests in the
  // same program would resolve relative paths from the wrong folder.
  void SetUp() override {
    m_old = std::filesystem::current_path();
    std::filesystem::current_path(PROJECT_ROOT_DIR);
  }
  void TearDown() override { std::filesystem::current_path(m_old); }

private:
  std::filesystem::path m_old;
};

// The networks the player loads rate the trainer's held-out situations as
// the trainer did.
TEST_F(ShippedNetworks, ReloadToTheTrainersRatings) {
  const struct {
    const char* name;
    int inputs;
  } nets[] = {{"weights/directpass", RatingFeatures::DIRECT_PASS_INPUTS},
              {"weights/leadingpass", RatingFeatures::LEADING_PASS_INPUTS},
              {"weights/shot", RatingFeatures::SHOT_INPUTS}};
  for (const auto& n : nets) {
    SCOPED_TRACE(n.name);
    MLP net((std::string(n.name) + ".data").c_str(), ACTIVATION_SIGMOID, NEURO_MODE_DEFAULT);
    ASSERT_TRUE(net.isComplete());
    ASSERT_EQ(net.getInputs(), n.inputs);
    std::ifstream is(std::string(n.name) + ".check");
    Vectors check(n.inputs, 1, 0.0f);
    ASSERT_TRUE(check.loadVectors(is));
    ASSERT_GE(check.getNumTestVectors(), 100);
    // Each starts at the opposite end of the sigmoid's range, so the first output replaces both. A
    // network stuck at 0.5 would leave both at 0.5 and fail the two checks after the loop.
    float fLow = 1.0f, fHigh = 0.0f;
    for (int i = 0; i < check.getNumTestVectors(); ++i) {
      // A check vector holds the inputs first and the expected rating right after them, at index
      // n.inputs.
      const float* v = check.getTestVector(i);
      // Must have room for the widest of the networks; raise the size if an input count grows
      // beyond five.
      float in[5];
      std::copy(v, v + n.inputs, in);
      float out = -1.0f;
      ASSERT_TRUE(net.propagate(in, &out));
      EXPECT_NEAR(out, v[n.inputs], 1e-5) << "situation " << i;
      fLow = std::min(fLow, out);
      fHigh = std::max(fHigh, out);
    }
    EXPECT_LT(fLow, 0.2f) << "the network tells bad from good";
    EXPECT_GT(fHigh, 0.8f);
  }
}

// Hand-made scenes and the direction of their ratings.
TEST_F(ShippedNetworks, RateHandMadeScenesTheRightWay) {
  useNetworks("weights/directpass.data", "weights/leadingpass.data", "weights/shot.data");
  const ObjectT team = SoccerTypes::getTeammateObjectFromIndex(8);
  struct PassScene {
    const char* name;
    VecPosition opp;
    bool bGood;
  } passes[] = {
      {"opponent far off the line", VecPosition(7, 9), true},
      {"opponent far behind the kicker", VecPosition(-12, -4), true},
      {"opponent on the line", VecPosition(7, 0.4), false},
      {"opponent on the line near the receiver", VecPosition(12, -0.5), false},
  };
  // The same world model serves all scenes, so each round places the kicker, receiver and opponent
  // anew before build() makes the player that rates them.
  for (const PassScene& s : passes) {
    SCOPED_TRACE(s.name);
    placeKicker(VecPosition(-0.5, 0));
    place(team, VecPosition(15, 0));
    place(OBJECT_OPPONENT_4, s.opp);
    BasicPlayerAI& r = build();
    ASSERT_TRUE(r.isDirectPassNetworkUsable() && r.isLeadingPassNetworkUsable());
    double dSpeed = 0, dDirect = 0, dLeading = 0;
    VecPosition posPass;
    const bool bDirect = r.isDirectPassOk(team, &dSpeed, &dDirect);
    const bool bLeading = r.isLeadingPassOk(team, &posPass, &dSpeed, &dLeading);
    // The bounds leave a gap: a direct rating of 0.5 fails a good scene, which needs more than
    // 0.7, and a bad one, which needs less than 0.3. For bad scenes the leading pass is judged by
    // its rating alone, not by its verdict.
    if (s.bGood) {
      EXPECT_TRUE(bDirect);
      EXPECT_GT(dDirect, 0.7);
      EXPECT_TRUE(bLeading);
      EXPECT_GT(dLeading, 0.6);
    } else {
      EXPECT_FALSE(bDirect);
      EXPECT_LT(dDirect, 0.3);
      EXPECT_LT(dLeading, 0.5);
    }
  }

  struct ShotScene {
    const char* name;
    VecPosition kicker;
    VecPosition shot;
    VecPosition goalie;
    bool bGood;
  } shots[] = {
      {"close, past the goalkeeper", VecPosition(41.5, 0), VecPosition(52.5, -6), VecPosition(51, 3),
       true},
      {"close, keeper off his line", VecPosition(39.5, -8), VecPosition(52.5, 5.5),
       VecPosition(49, -4), true},
      {"35 m straight at the keeper", VecPosition(17, 0), VecPosition(52.5, 0), VecPosition(51, 0),
       false},
      {"close, straight at the keeper", VecPosition(41.5, 0), VecPosition(52.5, 0),
       VecPosition(50, 0.3), false},
  };
  // Only the kicker and opponent 1 are moved here; the receiver and opponent 4 were last placed by
  // the pass scenes.
  for (const ShotScene& s : shots) {
    SCOPED_TRACE(s.name);
    placeKicker(s.kicker);
    place(OBJECT_OPPONENT_1, s.goalie);
    BasicPlayerAI& r = build();
    // The scenes mean something only if the world model takes opponent 1 for the goalkeeper, so
    // this is settled before the shot is rated.
    ASSERT_EQ(WorldModelProbe(wm).getOppGoalieType(), OBJECT_OPPONENT_1);
    double dRating = -1;
    EXPECT_EQ(r.isShotOk(s.shot, &dRating), s.bGood);
    if (s.bGood)
      EXPECT_GT(dRating, 0.8);
    else
      EXPECT_LT(dRating, 0.2);
  }
}

} // namespace
