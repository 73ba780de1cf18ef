#include "decision/Player.h"
#include "support/ConnectedRig.h"

#include <chrono>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

TEST(Registration, MessageForms) {
  const struct {
    int reconnect;
    bool goalie;
    const char* expected;
  } cases[] = {
      {-1, false, "(init vorn (version 9.35))"},
      {-1, true, "(init vorn (version 9.35) (goalie))"},
      {3, false, "(reconnect vorn 3)"},
      {3, true, "(reconnect vorn 3)"},
  };
  for (const auto& c : cases) {
    char strMsg[3300];
    Player::makeRegistrationMessage(strMsg, sizeof(strMsg), "vorn", 9.35, c.reconnect, c.goalie);
    EXPECT_STREQ(strMsg, c.expected);
  }
  char strSmall[8];
  Player::makeRegistrationMessage(strSmall, sizeof(strSmall), "vorn", 9.35, -1, false);
  EXPECT_STREQ(strSmall, ""); // never a cut registration
}

TEST(Registration, PlayersWaitTheirTurnInNumberOrder) {
  const struct {
    int inFormation;
    int waitMs;
  } cases[] = {{0, 0}, {1, 100}, {4, 400}, {10, 1000}};
  for (const auto& c : cases)
    EXPECT_EQ(Player::registrationWaitMs(c.inFormation), c.waitMs) << c.inFormation;
}

// Builds a player of the given number against a scripted server and returns
// what the server received and how long it took.
struct Registered {
  std::string message;
  std::chrono::milliseconds delay;
};

Registered registerPlayer(int iNumber, int iReconnect) {
  ConnectedRig rig(iNumber - 1);
  rig.ss.setSimulatorStep(10); // the slow send waits a step before and after
  const auto start = std::chrono::steady_clock::now();
  Player player(&rig.act, &rig.wm, &rig.ss, &rig.ps, &rig.formations, "Alpha", 9.35, iReconnect);
  const std::string message = rig.server.receive(3000);
  return {message, std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::steady_clock::now() - start)};
}

// The built player sends its registration after its turn: a busy machine
// only makes the wait longer, so only its least length is checked.
TEST(Registration, APlayerSendsItsRegistrationAfterItsTurn) {
  const Registered goalie = registerPlayer(1, -1);
  EXPECT_EQ(goalie.message, "(init Alpha (version 9.35) (goalie))");

  const Registered fifth = registerPlayer(5, -1);
  EXPECT_EQ(fifth.message, "(init Alpha (version 9.35))");
  EXPECT_GE(fifth.delay.count(), Player::registrationWaitMs(4));

  const Registered again = registerPlayer(3, 3);
  EXPECT_EQ(again.message, "(reconnect Alpha 3)");
}

TEST(Statistics, RatesAreZeroWhenNoCycleWasPlayed) {
  std::ostringstream none;
  Player::printStatistics(none, 4, 0, 0, 0, 0);
  EXPECT_EQ(none.str(), "Shutting down player 4\n"
                        "   Number of holes: 0 (0.000000)\n"
                        "   Teammates seen: 0 (0.000000)\n"
                        "   Opponents seen: 0 (0.000000)\n");
  std::ostringstream played;
  Player::printStatistics(played, 7, 30, 6000, 3000, 6000);
  EXPECT_EQ(played.str(), "Shutting down player 7\n"
                          "   Number of holes: 30 (0.500000)\n"
                          "   Teammates seen: 6000 (1.000000)\n"
                          "   Opponents seen: 3000 (0.500000)\n");
}

} // namespace
