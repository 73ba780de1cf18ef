/*
 * Runs single console lines through a player and checks where each one ends up: in the command
 * queue with a repeat count, as a raw message, as text on the console, or in the player's running
 * state. Every line gets a fresh ConsoleRig, so nothing queued or printed by one case can satisfy
 * or upset the next.
 */
#include "ConsoleRig.h"

#include <gtest/gtest.h>

namespace {

TEST(Console, LinesQueueTheirCommands) {
  struct Case {
    const char* line;
    const char* queued;
    int times;
  };
  // A repeat count of 0 still means once, and a comma separates numbers as well as a blank does. A
  // negative dash power comes out as a positive one with direction 180, so "d -20,2" is queued as
  // "(dash 20 180)" twice.
  const Case cases[] = {
      {"d 60 3", "(dash 60)", 3},
      {"d 60", "(dash 60)", 1},
      {"d 60 0", "(dash 60)", 1},
      {"d -20,2", "(dash 20 180)", 2},
      {"t 30", "(turn 30)", 1},
      {"n -45", "(turn_neck -45)", 1},
      {"k 80 10", "(kick 80 10)", 1},
      {"c 45", "(catch 45)", 1},
      {"m -10 5 90", "(move -10 5)", 1},
      {"v wide low", "(change_view wide low)", 1},
      {"v narrow high", "(change_view narrow high)", 1},
      {"s hello", "(say hello)", 1},
      {"s   two words", "(say two words)", 1},
  };
  for (const Case& c : cases) {
    ConsoleRig rig;
    rig.run(c.line);
    // Repeats are held in times, not as copies, so even "d 60 3" leaves one entry. The assertion
    // also guards the [0] accesses below.
    ASSERT_EQ(rig.queue.queued.size(), 1u) << c.line;
    EXPECT_EQ(rig.queue.queued[0], c.queued) << c.line;
    EXPECT_EQ(rig.queue.times[0], c.times) << c.line;
    EXPECT_TRUE(rig.queue.messages.empty()) << c.line;
  }
}

// Missing or unreadable numbers, unknown words and values out of range are
// refused: nothing is queued or sent.
TEST(Console, LinesThatDoNotFitAreRefused) {
  // The say text "twelve chars" has 12 characters and is refused, while the 9 of "two words" pass
  // above. 1e999 is too large for a double.
  const char* const lines[] = {
      "d",      "d fast",    "d 60 1000",   "d 60 2.5", "d 60 -1",  "c",   "c 200",
      "c 12.5", "k 80",      "k",           "m 5",      "m",        "n",   "t",
      "t 500",  "v wide",    "v huge high", "v",        "s",        "s  ", "s twelve chars",
      "ka 1 2", "ka 1 2 -1", "o",           "o 0 10",   "o 0.5 -3", "p 4", "d 1e999",
  };
  for (const char* line : lines) {
    ConsoleRig rig;
    rig.run(line);
    // The streamed message is evaluated only when the check fails, so queued[0] is not read from
    // an empty queue.
    EXPECT_TRUE(rig.queue.queued.empty()) << line << " queued " << rig.queue.queued[0];
    EXPECT_TRUE(rig.queue.messages.empty()) << line;
    EXPECT_TRUE(rig.out.str().empty()) << line;
  }
}

// Lines the console has no handling of go to the server as they stand,
// among them the help's debug, goto and intercept lines.
TEST(Console, OtherLinesGoToTheServerUnchanged) {
  // "de 5" shows that the whole first word selects the command, not its first letter.
  const char* const lines[] = {"(turn 30)", "de 5", "g 1 2", "i 3 4", "(change_view wide high)"};
  for (const char* line : lines) {
    ConsoleRig rig;
    rig.run(line);
    ASSERT_EQ(rig.queue.messages.size(), 1u) << line;
    EXPECT_EQ(rig.queue.messages[0], line);
    EXPECT_TRUE(rig.queue.queued.empty()) << line;
  }
  ConsoleRig rig;
  rig.run("");
  EXPECT_TRUE(rig.queue.messages.empty());
}

TEST(Console, KickToRunsTheSkill) {
  ConsoleRig rig;
  rig.run("ka 10 0 1");
  ASSERT_EQ(rig.queue.queued.size(), 1u);
  char str[SoccerCommand::MAX_COMMAND_TEXT];
  SoccerCommand expected = rig.player.kickTo(VecPosition(10, 0), 1.0);
  EXPECT_EQ(rig.queue.queued[0], expected.getCommandString(str, sizeof(str), &rig.ss));
}

TEST(Console, QueriesAndDisplaysWriteToTheConsole) {
  {
    ConsoleRig rig;
    rig.run("p 0 0");
    const int iCycles = rig.wm.predictNrCyclesToPoint(
        rig.wm.getAgentObjectType(), VecPosition(0, 0), rig.ps.getPlayerWhenToTurnAngle());
    EXPECT_EQ(rig.out.str(), std::to_string(iCycles) + " cycles\n");
  }
  {
    ConsoleRig rig;
    rig.run("o 0.5 20");
    EXPECT_EQ(rig.out.str(), "0 opponents\n");
  }
  {
    ConsoleRig rig;
    rig.run("h");
    // rfind with position 0 can match only at the start, so this is a prefix check.
    EXPECT_EQ(rig.out.str().rfind("Basic commands:\n a(ctions)\n", 0), 0u);
    EXPECT_NE(rig.out.str().find(" v(iewmode) narrow | normal | wide low | high\n w(orldmodel)\n"),
              std::string::npos);
  }
  {
    ConsoleRig rig;
    rig.run("w");
    EXPECT_EQ(rig.out.str().rfind("Worldmodel (", 0), 0u);
  }
  {
    // "cs" and "ss" must not be taken for the catch and say commands "c" and "s".
    ConsoleRig rig;
    rig.run("cs");
    EXPECT_NE(rig.out.str().find("ball_conf_thr:"), std::string::npos);
    EXPECT_TRUE(rig.queue.queued.empty());
  }
  {
    ConsoleRig rig;
    rig.run("ss");
    EXPECT_NE(rig.out.str().find("simulator_step:"), std::string::npos);
    EXPECT_TRUE(rig.queue.messages.empty());
  }
}

TEST(Console, QuitStopsThePlayer) {
  ConsoleRig rig;
  rig.run("q");
  EXPECT_FALSE(rig.player.isRunning());
}

} // namespace
