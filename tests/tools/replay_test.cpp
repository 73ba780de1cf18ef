/*
 * Checks the parser of command text and the replay of recorded client logs, from single lines
 * written out here up to whole recordings. The middle tests hand "time send/recv message" lines to
 * a ReplayRunner in log order, then look at the CSV text it wrote, its update count and its world
 * model. The last test runs complete files through runReplay and judges both the CSV and the
 * captured error stream.
 */
#include "support/TracePath.h"
#include "support/WorldModelProbe.h"
#include "tools/replay/CommandText.h"
#include "tools/replay/ReplayRunner.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(CommandText, ReadsTheCommandsOfASentDatagram) {
  SoccerCommand commands[10];
  const int n = parseCommandText(
      "(dash 81)(turn_neck 18)(say bgh9a4048g)(change_view wide high)(move -50 0)(kick 80 -30)",
      commands, 10);
  ASSERT_EQ(n, 6);
  EXPECT_EQ(commands[0].m_commandType, CMD_DASH);
  EXPECT_EQ(commands[0].m_dPower, 81);
  EXPECT_EQ(commands[1].m_commandType, CMD_TURNNECK);
  EXPECT_EQ(commands[1].m_dAngle, 18);
  EXPECT_EQ(commands[2].m_commandType, CMD_SAY);
  EXPECT_STREQ(commands[2].m_strSayMessage, "bgh9a4048g");
  // One change_view command fills two fields: "wide" gives the angle, "high" the quality.
  EXPECT_EQ(commands[3].m_viewAngle, VA_WIDE);
  EXPECT_EQ(commands[3].m_viewQuality, VQ_HIGH);
  EXPECT_EQ(commands[4].m_dX, -50);
  EXPECT_EQ(commands[5].m_dPower, 80);
  EXPECT_EQ(commands[5].m_dAngle, -30);
  EXPECT_EQ(parseCommandText("", commands, 10), 0);
  // Neither an unknown command nor one cut off before its closing parenthesis is counted.
  EXPECT_EQ(parseCommandText("(junk 1)(turn", commands, 10), 0);
}

TEST(Replay, PrintsAStateLineForEveryWakeUp) {
  ReplayRunner runner("Alpha");
  std::ostringstream os;
  runner.processLine("0.0 send (init Alpha (version 9.35))", os);
  runner.processLine("6.7 recv (init l 2 before_kick_off)", os);
  // Registration alone prints nothing, not even the CSV header that runReplay's output starts
  // with.
  EXPECT_EQ(os.str(), "");
  runner.processLine("7.1 recv (sense_body 4 (view_mode high normal) (stamina 8000 1) (speed 0 0) "
                     "(head_angle 0) (kick 0) (dash 0) (turn 0) (say 0) (turn_neck 0) (catch 0) "
                     "(move 0) (change_view 0))",
                     os);
  runner.processLine("50.0 recv (see 4 ((b) 10 0))", os);
  runner.processLine("60.0 recv (see 4 ((b) 10 0))", os); // a second one does not wake
  runner.processLine("70.0 send (dash 50)(turn_neck 10)", os);
  // The sense_body and the first see message make one update each; the second see of cycle 4 adds
  // none.
  EXPECT_EQ(runner.getNrUpdates(), 2);
  std::istringstream lines(os.str());
  std::string line;
  std::getline(lines, line);
  // Searching backwards from position 0 can only match at the start, so this is a prefix test:
  // cycle 4, stopped 0.
  EXPECT_EQ(line.rfind("4,0,", 0), 0u) << line;
  // Twelve commas separate the 13 columns, from cycle to ball_conf.
  EXPECT_EQ(std::count(line.begin(), line.end(), ','), 12);
  // The commands went to the world model as the sender records them.
  runner.getWorldModel().applySensoryInput();
  // The dash is stamped with cycle 4 of the messages before it, not with the log's own 70.0.
  EXPECT_EQ(WorldModelProbe(runner.getWorldModel()).getQueuedCommand(CMD_DASH).m_time, Time(4, 0));
  EXPECT_EQ(WorldModelProbe(runner.getWorldModel()).getQueuedCommand(CMD_TURNNECK).m_dAngle, 10);
}

TEST(Replay, TeamNameComesFromTheRecordingsOwnRegistration) {
  std::istringstream rec("0.0 send (init Alpha (version 9.35) (goalie))\n6.7 recv (init l 1 x)\n");
  char strTeam[64];
  ASSERT_TRUE(findTeamName(rec, strTeam, sizeof(strTeam)));
  EXPECT_STREQ(strTeam, "Alpha");
  std::istringstream none("6.7 recv (init l 1 x)\n");
  // The server's reply holds side and number but no team name, so a log without the sent init
  // gives false.
  EXPECT_FALSE(findTeamName(none, strTeam, sizeof(strTeam)));
}

// Every recording runs to its end; the only lines on the error stream are
// the reports of the server's own error replies (the recording clients sent
// empty datagrams, which the player never does).
TEST(Replay, EveryRecordingRunsWithoutAnErrorLine) {
  SKIP_WITHOUT_RECORDINGS("match1", "versus1");
  const std::string dir = tracesDir();
  const std::vector<std::string> files = {
      "match1/left1.txt",  "match1/left2.txt",  "match1/left3.txt", "match1/right1.txt",
      "match1/right2.txt", "match1/right3.txt", "versus1/p1.txt",   "versus1/p3.txt",
      "versus1/p6.txt",    "versus1/p9.txt",    "versus1/p11.txt"};
  for (const std::string& file : files) {
    std::ostringstream csv;
    testing::internal::CaptureStderr();
    const bool bOk = runReplay((dir + "/" + file).c_str(), nullptr, csv);
    // Ends the capture before the next file starts one, as googletest allows only one at a time.
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(bOk) << file;
    std::istringstream errLines(err);
    std::string line;
    // An empty error stream passes too, since the loop then has nothing to check.
    while (std::getline(errLines, line))
      EXPECT_NE(line.find("ignored message: (error illegal_command_form)"), std::string::npos)
          << file << ": " << line;
    // One header and many state lines.
    const std::string out = csv.str();
    EXPECT_EQ(out.rfind("cycle,stopped,x,y,body,neck,vx,vy,ball_x,ball_y,ball_vx,ball_vy,"
                        "ball_conf\n",
                        0),
              0u);
    EXPECT_GT(std::count(out.begin(), out.end(), '\n'), 1000) << file;
  }
}

} // namespace
