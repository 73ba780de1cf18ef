// The referee and the command rules, driving the simulation directly (no
// network, no noise): kick-offs and type assignment, set plays, goals, outs,
// the goalkeeper's catch, drop balls, halves and the one-command-per-cycle
// rule.

#include "pitch/CaptureOutbox.h"

#include "pitch/CommandParser.h"
#include "pitch/Simulation.h"

#include <gtest/gtest.h>

#include <memory>

using namespace pitch;
using namespace pitchtest;

namespace {

// Drives a Simulation directly with command text, then checks the world and the messages caught by
// the outbox. A test builds its match with start or playOn, edits players and ball through w(),
// sends commands that execute at once, and lets cycles pass with steps. Alpha plays on the left
// from slot 0 and Bravo on the right from slot 11, so slot 1 is l2 and slot 12 is r2. Building a
// new match replaces the simulation but keeps the outbox, which playOn empties once play is
// running.
class RefereeTest : public ::testing::Test {
protected:
  void start(int halfCycles = 3000, int kickoffWait = -1) {
    PitchOptions o;
    o.noNoise = true;
    o.seed = 3;
    o.halfCycles = halfCycles;
    o.kickoffWait = kickoffWait;
    // A draw ends the match here; extra time has tests of its own.
    o.extraHalves = 0;
    o.shootOutAfterDraw = false;
    o.logPath.clear();
    // Assigning here destroys the previous simulation, so a reference taken from w() before this
    // call must not be used after it.
    sim = std::make_unique<Simulation>(o, out);
  }
  int join(const char* team, bool goalie = false) {
    JoinError e = JoinError::None;
    return sim->join(team, goalie, e);
  }
  void joinTeams(int perTeam) {
    for (int i = 0; i < perTeam; ++i)
      join("Alpha", i == 0);
    for (int i = 0; i < perTeam; ++i)
      join("Bravo", i == 0);
  }
  // Commands in one text run in order within the same cycle, which the one-command-per-cycle test
  // relies on. A failed ASSERT leaves this helper but not the calling test, which then goes on
  // without the commands.
  void command(int slot, const std::string& text) {
    CommandParser::Result r;
    CommandParser::parse(text.data(), text.size(), r);
    ASSERT_FALSE(r.error) << text;
    for (int i = 0; i < r.count; ++i)
      sim->execute(slot, r.commands[i]);
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i)
      sim->step();
  }
  // Kick-off with a few players, then play on by a kick of l2 (who stands
  // next to the ball).
  void playOn() {
    start(3000, 1);
    joinTeams(3);
    steps(1);
    ASSERT_EQ(w().mode, PlayMode::KickOffL);
    w().players[1].pos = {-0.5, 0.0};
    command(1, "(kick 10 0)");
    ASSERT_EQ(w().mode, PlayMode::PlayOn);
    steps(1);
    // Drops the join and kick-off messages, so that later has() checks can be met only by what is
    // sent once play is on.
    out.clear();
  }
  World& w() { return sim->world(); }
  void placeAllAway() {
    // The slots stand 1 m apart on y = -30, slot 0 at x = -20 and slot 11 at x = -9, clear of the
    // spots where the tests put the ball.
    for (int i = 0; i < World::kPlayers; ++i) {
      if (w().players[i].enabled) w().players[i].pos = {-20.0 + i, -30.0};
    }
  }

  CaptureOutbox out;
  // Declared after out and therefore destroyed before it, so the outbox outlives the simulation
  // that was given it.
  std::unique_ptr<Simulation> sim;
};

} // namespace

TEST_F(RefereeTest, KicksOffWhenBothTeamsAreCompleteAndAssignsTypes) {
  start();
  joinTeams(11);
  // Complete teams still wait: nine steps change nothing and the tenth gives the kick-off, with
  // the clock still at 0.
  steps(9);
  EXPECT_EQ(w().mode, PlayMode::BeforeKickOff);
  steps(1);
  ASSERT_EQ(w().mode, PlayMode::KickOffL);
  EXPECT_EQ(w().time, 0);
  // Goalkeeper type 0, the others 1..10 by number; everybody is told.
  EXPECT_EQ(w().players[0].type, 0);
  for (int i = 1; i < 11; ++i)
    EXPECT_EQ(w().players[i].type, i);
  EXPECT_EQ(w().players[12].type, 1);
  const std::vector<std::string>& l2 = out.sent[1];
  // Ten lines for l2's own side (numbers 2 to 11, with their type), ten for the opponents (without
  // it), then the kick-off: 10 + 10 + 1 = 21.
  ASSERT_GE(l2.size(), 21u);
  EXPECT_EQ(l2[0], "(change_player_type 2 1)");
  EXPECT_EQ(l2[10], "(change_player_type 2)");
  EXPECT_EQ(l2[20], "(hear 0 referee kick_off_l)");
  EXPECT_EQ(w().players[1].energy.effort, sim->types().at(1).effortMax);
  steps(1);
  EXPECT_EQ(w().time, 1);
}

TEST_F(RefereeTest, KickOffWaitStartsAnIncompleteMatch) {
  start(3000, 5);
  // Cycles without players do not use up the wait of 5. It runs from the first join, so four more
  // steps are too few and the fifth kicks off.
  steps(10);
  EXPECT_EQ(w().mode, PlayMode::BeforeKickOff); // nobody registered yet
  joinTeams(1);
  steps(4);
  EXPECT_EQ(w().mode, PlayMode::BeforeKickOff);
  steps(1);
  EXPECT_EQ(w().mode, PlayMode::KickOffL);
}

TEST_F(RefereeTest, MovesBeforeKickOffAndKeepsPlayersInTheirHalf) {
  start();
  const int l = join("Alpha");
  const int r = join("Bravo");
  command(l, "(move -10 5)");
  command(r, "(move -20 -3)");
  EXPECT_NEAR(w().players[l].pos.x, -10, 1e-9);
  // The right team gives coordinates as if it attacked to the right, so its (-20, -3) is (20, 3)
  // in the world.
  EXPECT_NEAR(w().players[r].pos.x, 20, 1e-9);
  EXPECT_NEAR(w().players[r].pos.y, 3, 1e-9);
  EXPECT_EQ(w().players[l].count.move, 1);
  // Into the opponents' half: a warning, the move, then a random own-half spot.
  steps(1);
  command(l, "(move 10 0)");
  steps(1);
  EXPECT_TRUE(out.has(l, "(warning moving_to_opponent_field)"));
  EXPECT_LE(w().players[l].pos.x, 0.0);
  // Dashes use stamina but nobody moves before the kick-off.
  command(r, "(dash 100)");
  const Vec2 before = w().players[r].pos;
  steps(1);
  EXPECT_NEAR(w().players[r].pos.x, before.x, 1e-12);
  // The dash of 100 costs 100 and the cycle gives 45 back: 8000 becomes 7945 although the player
  // has not moved.
  EXPECT_NEAR(w().players[r].energy.stamina, 8000 - 100 + 45, 1e-9);
}

TEST_F(RefereeTest, OnePrimaryCommandPerCycle) {
  playOn();
  PlayerState& p = w().players[2];
  // The first dash takes the cycle's primary slot, so the second dash and the turn are refused.
  // The neck turn has a slot of its own, where the first one wins (10, not 20 or 30), and both
  // says count.
  command(2, "(dash 50)(dash 80)(turn 30)(turn_neck 10)(turn_neck 20)(say \"hi\")(say \"ho\")");
  steps(1);
  EXPECT_EQ(p.count.dash, 1);
  EXPECT_EQ(p.count.turn, 0);
  EXPECT_EQ(p.count.turnNeck, 1);
  EXPECT_NEAR(p.neck, 10, 1e-9);
  EXPECT_EQ(p.count.say, 2);
  // The refused second and third primary commands are counted as late ones.
  EXPECT_EQ(p.refusedPrimary, 2);
  // Moves are refused in play_on and do not take the slot.
  command(2, "(move 0 0)(turn 30)");
  EXPECT_EQ(p.count.move, 0);
  EXPECT_EQ(p.count.turn, 1);
  EXPECT_EQ(p.refusedPrimary, 2);
  // A tackle freezes the player for 10 steps.
  command(12, "(tackle 50)");
  EXPECT_EQ(w().players[12].count.tackle, 1);
  steps(1);
  command(12, "(dash 50)");
  // With the step above these make ten, the length of the freeze. The dash sent after the first
  // step was dropped, not kept for later, so the count is still 0 here.
  steps(9);
  EXPECT_EQ(w().players[12].count.dash, 0);
  EXPECT_EQ(w().players[12].refusedPrimary, 0); // frozen, not late
  EXPECT_EQ(w().players[12].tackleFreeze, 0);
  command(12, "(dash 50)");
  steps(1);
  EXPECT_EQ(w().players[12].count.dash, 1);
}

TEST_F(RefereeTest, GoalStopsTheClockThenKickOffForTheConcedingSide) {
  playOn();
  placeAllAway();
  // One step carries the ball from x = 51 to 53, over the goal line at 52.5, with y = 1 between
  // the posts.
  w().ball.pos = {51.0, 1.0};
  w().ball.vel = {2.0, 0.0};
  const int t = w().time;
  steps(1);
  ASSERT_EQ(w().mode, PlayMode::AfterGoalL);
  EXPECT_EQ(w().score[0], 1);
  EXPECT_TRUE(out.has(0, "(hear " + std::to_string(t + 1) + " referee goal_l_1)"));
  // The clock stays at t + 1 for fifty steps of stoppage. The next step gives the kick-off and
  // starts the clock again, so the message still bears t + 1 while the time already reads t + 2.
  steps(50);
  EXPECT_EQ(w().time, t + 1);
  EXPECT_EQ(w().mode, PlayMode::AfterGoalL);
  steps(1);
  EXPECT_EQ(w().mode, PlayMode::KickOffR);
  EXPECT_TRUE(out.has(0, "(hear " + std::to_string(t + 1) + " referee kick_off_r)"));
  EXPECT_EQ(w().time, t + 2);
  EXPECT_NEAR(w().ball.pos.length(), 0.0, 1e-12);
}

TEST_F(RefereeTest, OutsGiveKickInsCornersAndGoalKicks) {
  struct Case {
    Vec2 ball, vel;
    int toucher; // slot that touched last
    PlayMode mode;
    // The restart spot depends on where the ball went out and who touched it last. A corner is
    // taken 1 m inside both lines, (51.5, 33) for a field corner at (52.5, 34), and a goal kick
    // from a goal area corner on the side where the ball left.
    Vec2 spot;
  } cases[] = {
      {{10.0, 33.9}, {0.0, 1.0}, 1, PlayMode::KickInR, {10.0, 34.0}},
      {{-5.0, -33.9}, {0.0, -1.0}, 12, PlayMode::KickInL, {-5.0, -34.0}},
      {{-52.4, 20.0}, {-1.0, 0.0}, 1, PlayMode::CornerKickR, {-51.5, 33.0}},
      {{-52.4, -20.0}, {-1.0, 0.0}, 12, PlayMode::GoalKickL, {-47.0, -9.16}},
      {{52.4, 20.0}, {1.0, 0.0}, 12, PlayMode::CornerKickL, {51.5, 33.0}},
      {{52.4, -20.0}, {1.0, 0.0}, 1, PlayMode::GoalKickR, {47.0, -9.16}},
  };
  for (const Case& c : cases) {
    playOn();
    placeAllAway();
    // Has to come after playOn, whose new match records the kick of l2 as the last touch.
    sim->referee().onTouch(c.toucher);
    w().ball.pos = c.ball;
    w().ball.vel = c.vel;
    steps(1);
    EXPECT_EQ(w().mode, c.mode) << c.ball.x << "," << c.ball.y;
    EXPECT_NEAR(w().ball.pos.x, c.spot.x, 1e-9);
    EXPECT_NEAR(w().ball.pos.y, c.spot.y, 1e-9);
    EXPECT_TRUE(out.has(0, "(hear " + std::to_string(w().time) + " referee " +
                               PlayModes::word(c.mode) + ")"));
  }
}

TEST_F(RefereeTest, UntakenSetPlayAndStuckBallBecomeDropBalls) {
  start(3000, 1);
  joinTeams(2);
  steps(1);
  ASSERT_EQ(w().mode, PlayMode::KickOffL);
  // Nobody takes the kick-off given at time 0. After 99 cycles it still stands, and the hundredth
  // turns it into a drop ball; another hundred with the ball at rest bring the second one at 200.
  steps(99);
  EXPECT_EQ(w().mode, PlayMode::KickOffL);
  steps(1);
  EXPECT_EQ(w().time, 100);
  EXPECT_EQ(w().mode, PlayMode::PlayOn);
  EXPECT_TRUE(out.has(0, "(hear 100 referee drop_ball)"));
  EXPECT_TRUE(out.has(0, "(hear 100 referee play_on)"));
  steps(100);
  EXPECT_TRUE(out.has(0, "(hear 200 referee drop_ball)"));
}

TEST_F(RefereeTest, GoalkeeperCatchesAndMovesWithTheBall) {
  playOn();
  placeAllAway();
  sim->referee().onTouch(11); // an opponent played the ball last: no back pass
  PlayerState& k = w().players[0];
  k.pos = {-45.0, 0.0};
  // Facing 0 puts the ball, 1 m ahead at (-44, 0), straight in the direction of the catch.
  k.body = k.bodyNext = 0.0;
  w().ball.pos = {-44.0, 0.0};
  w().ball.vel = {};
  command(0, "(catch 0)");
  ASSERT_EQ(w().mode, PlayMode::FreeKickL);
  EXPECT_TRUE(out.has(0, "(hear " + std::to_string(w().time) + " referee goalie_catch_ball_l)"));
  EXPECT_EQ(k.count.catchCount, 1);
  steps(1);
  command(0, "(move -40 10)");
  steps(1);
  EXPECT_NEAR(k.pos.x, -40.0, 1e-9);
  EXPECT_NEAR((w().ball.pos - k.pos).length(), 0.385, 1e-9); // held in front
  // The second move after the catch is still accepted; the third, a cycle later, is answered with
  // an error. The kick then puts the ball back in play.
  command(0, "(move -41 10)");
  steps(1);
  command(0, "(move -42 10)");
  EXPECT_TRUE(out.has(0, "(error too_many_moves)"));
  command(0, "(kick 50 0)");
  EXPECT_EQ(w().mode, PlayMode::PlayOn);
}

TEST_F(RefereeTest, CatchFaultsOutsideTheAreaAndOnBackPasses) {
  playOn();
  placeAllAway();
  PlayerState& k = w().players[0];
  // At x = -20 the goalkeeper is outside his penalty area, so the catch itself is the offence,
  // whoever played the ball last.
  k.pos = {-20.0, 0.0};
  w().ball.pos = {-19.0, 0.0};
  command(0, "(catch 0)");
  EXPECT_EQ(w().mode, PlayMode::CatchFaultL);
  steps(31);
  EXPECT_EQ(w().mode, PlayMode::FreeKickR);

  // Starts a new match, which leaves k pointing into the destroyed one; the lines below go through
  // w() again for that reason.
  playOn();
  placeAllAway();
  w().players[1].pos = {-40.0, 0.0};
  w().ball.pos = {-39.5, 0.0};
  command(1, "(kick 10 180)");
  steps(1);
  w().players[0].pos = {-45.0, 0.0};
  w().players[0].catchBan = 0;
  // Moving the ball by hand is no touch, so the kick of l2 still counts as the last one and the
  // catch becomes a back pass.
  w().ball.pos = {-44.0, 0.0};
  command(0, "(catch 0)");
  EXPECT_EQ(w().mode, PlayMode::BackPassL);
  steps(31);
  EXPECT_EQ(w().mode, PlayMode::IndirectFreeKickR);
}

TEST_F(RefereeTest, HalfTimeAndTimeOver) {
  start(30, 1);
  joinTeams(1);
  steps(1);
  steps(30);
  EXPECT_EQ(w().time, 30);
  EXPECT_EQ(w().mode, PlayMode::BeforeKickOff);
  EXPECT_TRUE(out.has(0, "(hear 30 referee half_time)"));
  EXPECT_TRUE(out.has(0, "(hear 30 referee before_kick_off)"));
  // The break lasts ten steps with the clock held at 30, and the other side kicks off the second
  // half.
  steps(10);
  EXPECT_EQ(w().mode, PlayMode::KickOffR);
  steps(30);
  EXPECT_EQ(w().time, 60);
  EXPECT_EQ(w().mode, PlayMode::TimeOver);
  EXPECT_TRUE(out.has(0, "(hear 60 referee time_up)"));
  EXPECT_TRUE(out.has(0, "(hear 60 referee time_over)"));
  EXPECT_FALSE(sim->finished());
  // The match is over at 60 but the simulation reports finished only after this further wait,
  // during which the clock stands still.
  steps(Referee::kGameOverWait);
  EXPECT_TRUE(sim->finished());
  EXPECT_EQ(w().time, 60);
}
