#include "config/ServerSettings.h"
#include "soccer/SoccerCommand.h"
#include "soccer/SoccerTypes.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

// The player's threads turn objects and commands into texts at the same time
// (the message thread parses, the main thread logs and sends): no text may
// pass through storage that another thread writes.

namespace {

// One thread's work: names and commands of its own, checked every time.
void produceTexts(int iThread, const ServerSettings* ss, int* iMismatches) {
  const ObjectT o = SoccerTypes::getTeammateObjectFromIndex(iThread);
  const std::string team = "Team" + std::to_string(iThread);
  const std::string name = "(p " + team + " " + std::to_string(iThread + 1) + ")";
  const std::string dash = "(dash " + std::to_string(10 * iThread) + ")";
  for (int i = 0; i < 2000; ++i) {
    char str[64];
    if (name != SoccerTypes::getObjectStr(str, sizeof(str), o, team.c_str())) ++*iMismatches;
    const char* p = str;
    bool isGoalie = false;
    if (SoccerTypes::getObjectFromStr(&p, &isGoalie, team.c_str()) != o) ++*iMismatches;
    SoccerCommand com(CMD_DASH, 10.0 * iThread);
    char text[SoccerCommand::MAX_COMMAND_TEXT];
    if (dash != com.getCommandString(text, sizeof(text), ss)) ++*iMismatches;
    if (std::string("kick_off_l") != SoccerTypes::getPlayModeStr(PM_KICK_OFF_LEFT)) ++*iMismatches;
  }
}

TEST(SoccerTextsThreaded, ThreadsGetTheirOwnTexts) {
  const ServerSettings ss;
  constexpr int NrThreads = 4;
  int iMismatches[NrThreads] = {};
  std::vector<std::thread> threads;
  for (int t = 0; t < NrThreads; ++t)
    threads.emplace_back(produceTexts, t, &ss, &iMismatches[t]);
  for (std::thread& t : threads)
    t.join();
  for (int t = 0; t < NrThreads; ++t)
    EXPECT_EQ(iMismatches[t], 0) << "thread " << t;
}

TEST(SoccerTextsThreaded, NoSharedBufferStandsInForAMissingOne) {
  EXPECT_EQ(SoccerTypes::getObjectStr(nullptr, 64, OBJECT_BALL, "Team"), nullptr);
}

} // namespace
