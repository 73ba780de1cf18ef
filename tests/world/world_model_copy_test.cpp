// A copy of a model that has played goes on exactly as the original: both
// take the same recorded messages, each through a message reader of its own,
// and agree after every update.
#include "runtime/SenseHandler.h"
#include "support/PlayerRig.h"
#include "support/TracePath.h"
#include "support/WorldModelProbe.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> receivedMessages(const std::string& path) {
  std::vector<std::string> messages;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t a = line.find(" recv ");
    if (a != std::string::npos) messages.push_back(line.substr(a + 6));
  }
  return messages;
}

// Delivers one message; updates the model when the main loop would wake.
bool deliver(SenseHandler& reader, WorldModel& wm, const std::string& message) {
  reader.analyzeMessage(message.c_str());
  if (!wm.getInbox().waitForNewInformation(0)) return false;
  wm.updateAll();
  return true;
}

void expectSameModel(const WorldModel& a, const WorldModel& b) {
  ASSERT_EQ(a.getCurrentTime(), b.getCurrentTime());
  EXPECT_EQ(a.getSide(), b.getSide());
  EXPECT_EQ(a.getPlayerNumber(), b.getPlayerNumber());
  EXPECT_EQ(a.getPlayMode(), b.getPlayMode());
  EXPECT_EQ(WorldModelProbe(a).getGoalDiff(), WorldModelProbe(b).getGoalDiff());
  EXPECT_EQ(a.getTimeLastSeeMessage(), b.getTimeLastSeeMessage());
  EXPECT_EQ(a.getAgentGlobalNeckAngle(), b.getAgentGlobalNeckAngle());
  EXPECT_EQ(a.getAgentGlobalBodyAngle(), b.getAgentGlobalBodyAngle());
  EXPECT_EQ(WorldModelProbe(a).wasCollision(), WorldModelProbe(b).wasCollision());
  EXPECT_EQ(a.getNrHoles(), b.getNrHoles());
  EXPECT_EQ(a.getNrTeammatesSeen(), b.getNrTeammatesSeen());
  EXPECT_EQ(a.getNrOpponentsSeen(), b.getNrOpponentsSeen());
  EXPECT_EQ(WorldModelProbe(a).getTimePlayerMessage(), WorldModelProbe(b).getTimePlayerMessage());
  for (int i = OBJECT_BALL; i < OBJECT_ILLEGAL; ++i) {
    const ObjectT o = static_cast<ObjectT>(i);
    if (a.getObjectPtrFromType(o) == nullptr) continue;
    EXPECT_EQ(a.getGlobalPosition(o), b.getGlobalPosition(o)) << "object " << i;
    EXPECT_EQ(a.getGlobalVelocity(o), b.getGlobalVelocity(o)) << "object " << i;
    EXPECT_EQ(a.getConfidence(o), b.getConfidence(o)) << "object " << i;
  }
  for (int i = 0; i < SelfLocalization::MAX_PARTICLES; ++i)
    EXPECT_EQ(WorldModelProbe::localizationOf(a).getParticlesAgent()[i],
              WorldModelProbe::localizationOf(b).getParticlesAgent()[i])
        << "particle " << i;
}

TEST(WorldModelCopy, ACopyOfAModelThatPlayedGoesOnAsTheOriginal) {
  SKIP_WITHOUT_RECORDINGS("versus1/p6.txt");
  const std::string path = tracesDir() + "/versus1/p6.txt";
  const std::vector<std::string> messages = receivedMessages(path);
  ASSERT_GT(messages.size(), 2000u);

  // Step 1: the original plays half the recording; the copy is made right
  // after a body sense, where the two readers cannot differ.
  // The recording client's refused commands are reported on the error stream.
  testing::internal::CaptureStderr();
  PlayerRig rig(0, PlayerRig::Formation::BuiltIn, "Bravo");
  SenseHandler reader(nullptr, &rig.wm, &rig.ss, &rig.ps, nullptr);
  std::ostringstream serverErrors;
  reader.setErrorEcho(serverErrors);
  std::size_t i = 0;
  for (; i < messages.size() / 2 || messages[i - 1].rfind("(sense_body ", 0) != 0; ++i)
    deliver(reader, rig.wm, messages[i]);
  ASSERT_GT(rig.wm.getCurrentCycle(), 300);
  WorldModel copy(&rig.wm);
  SenseHandler copyReader(nullptr, &copy, &rig.ss, &rig.ps, nullptr);
  copyReader.setErrorEcho(serverErrors);
  expectSameModel(rig.wm, copy);

  // Step 2: both take the rest and agree after every update.
  int iUpdates = 0;
  for (; i < messages.size(); ++i) {
    const bool bOriginal = deliver(reader, rig.wm, messages[i]);
    const bool bCopy = deliver(copyReader, copy, messages[i]);
    EXPECT_EQ(bOriginal, bCopy) << messages[i];
    if (!bOriginal) continue;
    ++iUpdates;
    expectSameModel(rig.wm, copy);
    if (HasFailure()) {
      testing::internal::GetCapturedStderr();
      FAIL() << "after " << messages[i].substr(0, 40);
    }
  }
  testing::internal::GetCapturedStderr();
  EXPECT_GT(iUpdates, 500);
}

} // namespace
