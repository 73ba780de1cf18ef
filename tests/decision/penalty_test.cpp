#include "decision/Player.h"
#include "skills/SkillFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Keeps the commands queued, in order.
class PenaltyQueue : public CommandQueue {
public:
  bool putCommandInQueue(SoccerCommand command) override {
    if (!command.isIllegal()) commands.push_back(command);
    return true;
  }
  bool sendCommands() override { return true; }
  void emptyQueue() override { commands.clear(); }
  bool isQueueEmpty() override { return commands.empty(); }
  bool sendCommand(SoccerCommand) override { return true; }
  bool sendMessage(const char*) override { return true; }
  bool sendCommandDirect(SoccerCommand) override { return true; }
  bool sendMessageDirect(const char*) override { return true; }
  Time getTimeLastSent() override { return Time(-1, 0); }

  const SoccerCommand* first(CommandT kind) const {
    for (const SoccerCommand& c : commands)
      if (c.m_commandType == kind) return &c;
    return nullptr;
  }
  // The body command: the first of the kinds the server performs one of.
  SoccerCommand body() const {
    for (const SoccerCommand& c : commands)
      if (c.m_commandType == CMD_DASH || c.m_commandType == CMD_TURN ||
          c.m_commandType == CMD_KICK || c.m_commandType == CMD_CATCH ||
          c.m_commandType == CMD_MOVE)
        return c;
    return SoccerCommand();
  }

  std::vector<SoccerCommand> commands;
};

// A player of the left side with the team's formations (1 is the
// goalkeeper) in a shoot-out at the left goal, i.e. its own.
struct PenaltyFixture : SkillFixture {
  explicit PenaltyFixture(int iNumber, SideT sidePenalty = SIDE_LEFT)
      : SkillFixture(iNumber), player((formations.setPlayerInFormation(0), &queue), &wm, &ss, &ps,
                                      &formations, "Alpha", 9.35, -1) {
    formations.readFormations(PROJECT_ROOT_DIR "/formations.conf");
    formations.setPlayerInFormation(iNumber - 1);
    wm.getInbox().access()->setSidePenalty(sidePenalty);
    wm.applySensoryInput();
    place(OBJECT_BALL, wm.getPenaltyPoint(sidePenalty));
  }

  // One cycle in play mode `pm`: the commands of that cycle only.
  void cycle(PlayModeT pm) {
    setPlayMode(pm);
    setStamina(dStamina);
    queue.commands.clear();
    player.performPenalty();
  }

  PenaltyQueue queue;
  Player player;
  double dStamina = ss.getStaminaMax(); // rested, as at the start of a shoot-out
};

TEST(PenaltyShootOut, KickersGoTenNineDownToOneThenElevenAndSetupsCountOnce) {
  const int expected[] = {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 11, 10};
  for (int i = 0; i < 12; ++i)
    EXPECT_EQ(Player::getPenaltyKicker(i + 1), expected[i]) << "kick " << i + 1;

  PenaltyFixture f(7);
  f.cycle(PM_PENALTY_SETUP_LEFT);
  f.cycle(PM_PENALTY_SETUP_LEFT); // the same setup, several cycles
  EXPECT_EQ(f.player.getPenaltyNr(), 1);
  f.cycle(PM_PENALTY_SETUP_RIGHT); // theirs does not count
  f.cycle(PM_PENALTY_TAKEN_RIGHT);
  f.cycle(PM_PENALTY_SETUP_LEFT);
  EXPECT_EQ(f.player.getPenaltyNr(), 2);
}

TEST(PenaltyShootOut, AKickerWhoLetTheReadyWaitRunOutKicksNext) {
  // Kicks count when taken or scored; a turn whose ready wait ran out keeps
  // its kicker, since a teammate who kicked again before him would foul.
  PenaltyFixture f(7);
  const PlayModeT kick[] = {PM_PENALTY_SETUP_LEFT, PM_PENALTY_READY_LEFT, PM_PENALTY_TAKEN_LEFT,
                            PM_PENALTY_MISS_LEFT};
  for (PlayModeT pm : kick)
    f.cycle(pm);
  EXPECT_EQ(f.player.getPenaltyNr(), 1);
  f.cycle(PM_PENALTY_SETUP_LEFT);
  f.cycle(PM_PENALTY_READY_LEFT);
  f.cycle(PM_PENALTY_MISS_LEFT); // no kick within the ready wait
  EXPECT_EQ(f.player.getPenaltyNr(), 2);
  f.cycle(PM_PENALTY_SETUP_RIGHT); // theirs, missed the same way
  f.cycle(PM_PENALTY_READY_RIGHT);
  f.cycle(PM_PENALTY_MISS_RIGHT);
  f.cycle(PM_PENALTY_SETUP_LEFT);
  EXPECT_EQ(f.player.getPenaltyNr(), 2);
  EXPECT_EQ(Player::getPenaltyKicker(f.player.getPenaltyNr()), 9);
  f.cycle(PM_PENALTY_READY_LEFT);
  f.cycle(PM_PENALTY_SCORE_LEFT); // a foul of the defenders at the kick: a turn used
  f.cycle(PM_PENALTY_SETUP_LEFT);
  EXPECT_EQ(f.player.getPenaltyNr(), 3);
}

TEST(PenaltyShootOut, TheKickerRunsUpBehindTheMarkAndNeverPastIt) {
  struct Case {
    const char* name;
    VecPosition agent;
    double angBody;
    bool bTurn;       // turns to the mark
    VecPosition dest; // otherwise goes here
    bool bOlderServer = false;
  };
  // The mark is at (-10, 0); two metres behind it, towards the centre, is
  // (-8, 0).
  const Case cases[] = {
      {"far away: behind the mark", {5, 5}, 0, false, {-8, 0}},
      {"past the run-up point: to the mark", {-9, 3}, 0, false, {-10, 0}},
      {"at the run-up point facing away: backwards onto the mark", {-8.3, 0}, 0, false, {-10, 0}},
      {"the same on an older server: turn to the mark", {-8.3, 0}, 0, true, {}, true},
      {"at the run-up point facing the mark: step up", {-8.3, 0}, 180, false, {-10, 0}},
  };
  for (const Case& c : cases) {
    PenaltyFixture f(10);
    if (c.bOlderServer) f.ss.setMinDashPower(-100.0);
    f.placeAgent(c.agent, c.angBody);
    f.cycle(PM_PENALTY_SETUP_LEFT);
    const SoccerCommand body = f.queue.body();
    if (c.bTurn) {
      EXPECT_EQ(body.m_commandType, CMD_TURN) << c.name;
      continue;
    }
    const SoccerCommand expected = f.player.moveToPos(c.dest, 10.0, 0.0, false);
    EXPECT_EQ(body.m_commandType, expected.m_commandType) << c.name;
    EXPECT_NEAR(body.m_dPower, expected.m_dPower, 1e-9) << c.name;
    EXPECT_NEAR(body.m_dAngle, expected.m_dAngle, 1e-9) << c.name;
  }
}

TEST(PenaltyShootOut, TheKickerShootsAtACornerOfTheGoalUsed) {
  int iLeft = 0;
  int iRight = 0;
  for (int i = 0; i < 40; ++i) {
    PenaltyFixture f(10);
    f.wm.setRandomSeed(static_cast<std::uint64_t>(i) + 1);
    f.placeAgent({-9.6, 0}, 180);
    f.cycle(PM_PENALTY_SETUP_LEFT);
    f.cycle(PM_PENALTY_READY_LEFT);
    ASSERT_EQ(f.queue.body().m_commandType, CMD_KICK);
    // The kick sends the ball towards the own goal line, x = -52.5, at
    // one of the corners 6.5 m off the middle.
    const SoccerCommand& kick = f.queue.commands.front();
    const double angAbs = VecPosition::normalizeAngle(kick.m_dAngle + 180.0);
    (angAbs > 0 ? iLeft : iRight)++;
  }
  EXPECT_GT(iLeft, 8);
  EXPECT_GT(iRight, 8);
}

TEST(PenaltyShootOut, AnotherKickerRunsToTheBallWhenSeveralKicksAreAllowed) {
  PenaltyFixture f(10);
  f.placeAgent({-5, 0}, 180);
  f.cycle(PM_PENALTY_SETUP_LEFT);
  f.cycle(PM_PENALTY_TAKEN_LEFT);
  const SoccerCommand expected = f.player.intercept(false);
  EXPECT_EQ(f.queue.body().m_commandType, expected.m_commandType);
}

TEST(PenaltyShootOut, TheGoalkeeperGuardsItsLineAgainstTheirKick) {
  // Their kick at the own goal: the goalkeeper narrows its view and steps
  // to 13.5 m in front of the line, then faces along it.
  PenaltyFixture f(1);
  f.setView(VA_NORMAL, VQ_HIGH);
  f.placeAgent({-45, 4}, 0);
  f.cycle(PM_PENALTY_SETUP_RIGHT);
  const SoccerCommand* view = f.queue.first(CMD_CHANGEVIEW);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->m_viewAngle, VA_NARROW);
  const SoccerCommand move = f.player.moveToPos(VecPosition(-39, 0), 20.0, 0.0, false);
  EXPECT_EQ(f.queue.body().m_commandType, move.m_commandType);
  EXPECT_NEAR(f.queue.body().m_dAngle, move.m_dAngle, 1e-9);

  f.placeAgent({-39, 0.2}, 0);
  f.cycle(PM_PENALTY_READY_RIGHT);
  EXPECT_EQ(f.queue.body().m_commandType, CMD_TURN);

  // Once kicked, a catchable ball is caught.
  f.place(OBJECT_BALL, {-38.5, 0.5});
  f.cycle(PM_PENALTY_TAKEN_RIGHT);
  EXPECT_EQ(f.queue.body().m_commandType, CMD_CATCH);
}

TEST(PenaltyShootOut, TheGoalkeeperDefendsTheOpponentsGoalWhenTheShootOutIsThere) {
  // The shoot-out at the right goal: the left goalkeeper guards the line the
  // opponents defend in the match, 13.5 m in front of it.
  PenaltyFixture f(1, SIDE_RIGHT);
  f.placeAgent({45, 4}, 0);
  f.cycle(PM_PENALTY_SETUP_RIGHT);
  const SoccerCommand move = f.player.moveToPos(VecPosition(39, 0), 20.0, 0.0, false);
  EXPECT_EQ(f.queue.body().m_commandType, move.m_commandType);
  EXPECT_NEAR(f.queue.body().m_dAngle, move.m_dAngle, 1e-9);

  // A ball in that area within reach is caught; one farther away is run for.
  f.placeAgent({39, 0.2}, 180);
  f.place(OBJECT_BALL, {38.5, 0.5});
  f.cycle(PM_PENALTY_TAKEN_RIGHT);
  EXPECT_EQ(f.queue.body().m_commandType, CMD_CATCH);

  f.place(OBJECT_BALL, {33, 6}, 0, {0.8, 0});
  f.cycle(PM_PENALTY_TAKEN_RIGHT);
  const SoccerCommand run = f.player.intercept(false);
  ASSERT_FALSE(run.isIllegal());
  EXPECT_EQ(f.queue.body().m_commandType, run.m_commandType);
  EXPECT_NEAR(f.queue.body().m_dPower, run.m_dPower, 1e-9);
  EXPECT_NEAR(f.queue.body().m_dAngle, run.m_dAngle, 1e-9);
}

TEST(PenaltyShootOut, TheOthersWaitRoundTheCentreAndFaceTheMarkThere) {
  // Player 5 at the own goal's shoot-out: 7 m from the centre at
  // -(20 * 5 + 50) degrees.
  PenaltyFixture f(5);
  const VecPosition place(7, -150, POLAR);
  f.placeAgent({20, 20}, 0);
  f.cycle(PM_PENALTY_SETUP_LEFT);
  const SoccerCommand move = f.player.moveToPos(place, 10.0, 0.0, false);
  EXPECT_EQ(f.queue.body().m_commandType, move.m_commandType);
  EXPECT_NEAR(f.queue.body().m_dAngle, move.m_dAngle, 1e-9);

  f.placeAgent(place + VecPosition(0.5, 0), 90);
  f.cycle(PM_PENALTY_SETUP_LEFT);
  EXPECT_EQ(f.queue.body().m_commandType, CMD_TURN);
  // The neck follows the ball, which was seen.
  EXPECT_NE(f.queue.first(CMD_TURNNECK), nullptr);
}

TEST(PenaltyShootOut, TiredWaitersSpareTheirStaminaWhileTheKickerStillRuns) {
  // Just above the stamina below which recovery decays: a player walking to
  // his waiting place stops dashing.
  const VecPosition place(7, -150, POLAR);
  PenaltyFixture waiter(5);
  const double dLow = waiter.ss.getRecoverDecThr() * waiter.ss.getStaminaMax() + 100.0;
  waiter.dStamina = dLow;
  waiter.placeAgent({20, 20}, (place - VecPosition(20, 20)).getDirection());
  waiter.cycle(PM_PENALTY_SETUP_LEFT);
  const SoccerCommand walk = waiter.player.moveToPos(place, 10.0, 0.0, false);
  ASSERT_EQ(walk.m_commandType, CMD_DASH);
  EXPECT_EQ(waiter.queue.body().m_commandType, CMD_DASH);
  EXPECT_LT(waiter.queue.body().m_dPower, 0.5 * walk.m_dPower);

  // The kicker spends what he has, even below that stamina: his turn is
  // lost otherwise.
  PenaltyFixture kicker(10);
  kicker.dStamina = dLow - 200.0;
  kicker.placeAgent({-30, 0}, 0.0);
  kicker.cycle(PM_PENALTY_SETUP_LEFT);
  const SoccerCommand run = kicker.player.moveToPos(VecPosition(-8, 0), 10.0, 0.0, false);
  ASSERT_EQ(run.m_commandType, CMD_DASH);
  EXPECT_EQ(kicker.queue.body().m_commandType, CMD_DASH);
  EXPECT_NEAR(kicker.queue.body().m_dPower, run.m_dPower, 1e-9);
}

// At their goal the mark is on the other half: the own goalkeeper waits
// beside the field there and widens its view.
TEST(PenaltyShootOut, TheOwnGoalkeeperWaitsBesideTheFieldWhileItsTeamKicks) {
  PenaltyFixture f(1, SIDE_RIGHT);
  f.setView(VA_NORMAL, VQ_HIGH);
  f.placeAgent({-50, 0}, 0);
  f.cycle(PM_PENALTY_SETUP_LEFT);
  const SoccerCommand* view = f.queue.first(CMD_CHANGEVIEW);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->m_viewAngle, VA_WIDE);
  const SoccerCommand move = f.player.moveToPos(VecPosition(54.5, 25), 10.0, 0.0, false);
  EXPECT_EQ(f.queue.body().m_commandType, move.m_commandType);
  EXPECT_NEAR(f.queue.body().m_dAngle, move.m_dAngle, 1e-9);
}

} // namespace
