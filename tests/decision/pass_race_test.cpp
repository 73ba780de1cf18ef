#include "decision/PassRace.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Opp {
  int index;
  VecPosition pos;
  int age;
};

// A pass from (0, 0) along x arriving at the receiver at (15, 0) with about
// 1.2 m a cycle left.
PassRaceSituation pass(const std::vector<Opp>& theirs, VecPosition receiver = VecPosition(15, 0)) {
  PassRaceSituation s;
  s.ball.pos = VecPosition(0, 0);
  s.ball.vel = VecPosition(1.2 + 15 * 0.06, 0);
  s.receiver = receiver;
  for (const Opp& o : theirs) {
    s.opponents[o.index] = o.pos;
    s.opponentsKnown[o.index] = true;
    s.opponentsAge[o.index] = o.age;
  }
  return s;
}

TEST(PassRace, TheReceiverIsAheadOnlyOfOpponentsWhoCannotCutTheBallOff) {
  struct Case {
    const char* name;
    std::vector<Opp> theirs;
    bool bAhead; // margin >= 2
  } cases[] = {
      {"nobody about", {}, true},
      {"an opponent on the line halfway", {{3, VecPosition(7, 0.5), 0}}, false},
      {"an opponent 3 m off the line halfway", {{3, VecPosition(7, 3), 0}}, false},
      {"an opponent far off the line", {{3, VecPosition(7, 14), 0}}, true},
      {"an opponent well behind the kicker", {{3, VecPosition(-10, 2), 0}}, true},
      {"an opponent at the receiver's back", {{3, VecPosition(16, 0), 0}}, false},
      {"far off the line, but seen long ago: he may have come near",
       {{3, VecPosition(7, 8), 10}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PassRaceResult r = runPassRace(pass(c.theirs));
    EXPECT_EQ(r.margin() >= 2, c.bAhead) << "receiver " << r.iReceiver << " opponent "
                                         << r.iOpponent;
  }
}

TEST(PassRace, TheFirstOpponentIsNamedAndNobodyMeansBeyondTheHorizon) {
  PassRaceResult r = runPassRace(pass({}));
  EXPECT_EQ(r.iOpponentIndex, -1);
  EXPECT_EQ(r.iOpponent, pass({}).iMaxCycles + 1);
  r = runPassRace(pass({{2, VecPosition(10, 9), 0}, {7, VecPosition(12, 4), 0}}));
  EXPECT_EQ(r.iOpponentIndex, 7);
}

TEST(PassRace, TheGoalkeeperReachesFartherOnlyInsideHisArea) {
  // A cross along the goal line's front: the goalkeeper 3 m off its way
  // catches it inside his area; the same man as a field player would not
  // reach it in time, nor may he use his hands outside the area.
  PassRaceSituation s;
  s.ball.pos = VecPosition(40, -15);
  s.ball.vel = VecPosition(0, 2.0);
  s.receiver = VecPosition(40, 10);
  s.iOpponentDelay = 2;
  s.opponents[0] = VecPosition(43, -8);
  s.opponentsKnown[0] = true;
  const int iFieldPlayer = runPassRace(s).iOpponent;
  s.goalie = 0;
  EXPECT_LT(runPassRace(s).iOpponent, iFieldPlayer);
  s.dGoalieAreaX = 45.0; // the same ball outside his area
  EXPECT_EQ(runPassRace(s).iOpponent, iFieldPlayer);
}

} // namespace
