// A teammate's message on its way through the model: stored by the message
// thread in the inbox, taken over, then decoded in the update.
#include "SeeTraceSupport.h"
#include "WorldFixture.h"
#include "support/WorldModelProbe.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The agent: teammate 2 of "Alpha" in cycle 100, standing at (10, 5) and
// looking along +y.
std::unique_ptr<WorldFixture> makeModel() {
  auto f = std::make_unique<WorldFixture>(SIDE_LEFT, 2, 100);
  AgentObject* agent = static_cast<AgentObject*>(f->wm.getObjectPtrFromType(OBJECT_TEAMMATE_2));
  agent->setGlobalPosition(VecPosition(10, 5), Time(100, 0));
  agent->setBodyAngleRelToNeck(0.0);
  agent->setGlobalNeckAngle(90.0);
  return f;
}

void hear(WorldFixture& f, int iSender, const char* strText, int iCycle) {
  f.wm.getInbox().access()->storePlayerMessage(iSender, strText, iCycle);
  f.wm.applySensoryInput();
}

// The ball heard as "b62442829": (9.5, 10), velocity (0.1, 0.2).
const char* const BallText = "b62442829";

enum BallBefore {
  NEVER_SEEN,
  CHANGES_3_AGO,   // seen 20 m away with changes in cycle 97
  CHANGES_4_AGO,   // seen 20 m away with changes in cycle 96
  NEAR_4_AGO,      // seen 2 m away without changes in cycle 96
  NEAR_20_AGO,     // seen 2 m away in cycle 80: that belief has faded
  FAR_JUST_BEFORE, // seen 20 m away without changes in cycle 99
};

struct BallCase {
  const char* strName;
  BallBefore before;
  int iMsgCycle;
  bool bAccepted;
  Time timeLastSeen; // of the ball afterwards, when accepted
};

const BallCase BallCases[] = {
    {"never seen", NEVER_SEEN, 100, true, Time(100, 0)},
    {"heard 5 cycles ago", NEVER_SEEN, 95, true, Time(95, 0)},
    {"message from the future", NEVER_SEEN, 105, true, Time(100, 0)},
    {"changes 3 cycles ago", CHANGES_3_AGO, 100, false, Time()},
    {"changes 4 cycles ago", CHANGES_4_AGO, 100, true, Time(100, 0)},
    {"believed near", NEAR_4_AGO, 100, false, Time()},
    {"near belief faded", NEAR_20_AGO, 100, true, Time(100, 0)},
    {"own sighting fresher", FAR_JUST_BEFORE, 95, false, Time()},
};

void prepareBall(WorldModel& wm, BallBefore before) {
  switch (before) {
  case NEVER_SEEN:
    break;
  case CHANGES_3_AGO:
    WorldModelProbe(wm).processSeeEntries("(see 97 ((b) 20 0 0.1 0.1))", Time(97, 0));
    break;
  case CHANGES_4_AGO:
    WorldModelProbe(wm).processSeeEntries("(see 96 ((b) 20 0 0.1 0.1))", Time(96, 0));
    break;
  case NEAR_4_AGO:
    WorldModelProbe(wm).processSeeEntries("(see 96 ((b) 2 0))", Time(96, 0));
    break;
  case NEAR_20_AGO:
    WorldModelProbe(wm).processSeeEntries("(see 80 ((b) 2 0))", Time(80, 0));
    break;
  case FAR_JUST_BEFORE:
    WorldModelProbe(wm).processSeeEntries("(see 99 ((b) 20 0))", Time(99, 0));
    break;
  }
}

TEST(PlayerMessage, ABallStatusReachesTheBallUnlessTheAgentKnowsBetter) {
  for (const BallCase& c : BallCases) {
    SCOPED_TRACE(c.strName);
    auto f = makeModel();
    WorldModel& wm = f->wm;
    prepareBall(wm, c.before);
    const Time timeSeenBefore = wm.getTimeLastSeen(OBJECT_BALL);
    const VecPosition posRelBefore = wm.getRelativePosition(OBJECT_BALL);
    hear(*f, 7, BallText, c.iMsgCycle);
    ASSERT_STREQ(WorldModelProbe(wm).getPlayerMessage(), BallText);

    EXPECT_EQ(WorldModelProbe(wm).processPlayerMessage(), c.bAccepted);
    if (!c.bAccepted) {
      EXPECT_EQ(wm.getTimeLastSeen(OBJECT_BALL), timeSeenBefore);
      EXPECT_EQ(wm.getRelativePosition(OBJECT_BALL), posRelBefore);
      continue;
    }
    EXPECT_EQ(wm.getTimeLastSeen(OBJECT_BALL), c.timeLastSeen);
    EXPECT_EQ(wm.getTimeGlobalPosition(OBJECT_BALL), c.timeLastSeen);
    EXPECT_DOUBLE_EQ(wm.getConfidence(OBJECT_BALL), 1.0 - (100 - c.timeLastSeen.getTime()) / 100.0);
    EXPECT_NEAR(wm.getBallPos().getX(), 9.5, 1e-9);
    EXPECT_NEAR(wm.getBallPos().getY(), 10.0, 1e-9);
    EXPECT_NEAR(wm.getBallVelocity().getX(), 0.1, 1e-9);
    EXPECT_NEAR(wm.getBallVelocity().getY(), 0.2, 1e-9);
    // Seen from (10, 5) looking along +y, the ball lies 5 ahead, 0.5 to the
    // right of the neck's direction (towards -x, i.e. a positive angle).
    EXPECT_NEAR(wm.getRelativePosition(OBJECT_BALL).getX(), 5.0, 1e-9);
    EXPECT_NEAR(wm.getRelativePosition(OBJECT_BALL).getY(), 0.5, 1e-9);
    // The change information stays the agent's own.
    EXPECT_NE(wm.getTimeChangeInformation(OBJECT_BALL), c.timeLastSeen);
  }
}

TEST(PlayerMessage, APositionBecomesThePointedSite) {
  auto f = makeModel();
  WorldModel& wm = f->wm;
  hear(*f, 4, "vdobn", 100);
  EXPECT_TRUE(WorldModelProbe(wm).processPlayerMessage());
  EXPECT_EQ(WorldModelProbe(wm).getLastPointedSite(), VecPosition(9.5, -5));
  hear(*f, 4, "vdob", 101); // short: the site stays
  EXPECT_FALSE(WorldModelProbe(wm).processPlayerMessage());
  EXPECT_EQ(WorldModelProbe(wm).getLastPointedSite(), VecPosition(9.5, -5));
}

TEST(PlayerMessage, APassAnnouncementChangesNothing) {
  auto f = makeModel();
  WorldModel& wm = f->wm;
  hear(*f, 4, "oed", 100);
  EXPECT_TRUE(WorldModelProbe(wm).processPlayerMessage());
  EXPECT_EQ(wm.getTimeLastSeen(OBJECT_BALL), Time(-1, 0));
  EXPECT_EQ(wm.getTimeLastSeen(OBJECT_TEAMMATE_7), Time(-1, 0));
  EXPECT_EQ(WorldModelProbe(wm).getLastPointedSite(), VecPosition(0, 0));
}

// What the scripted teammates of the recordings said is no text of this
// team, even where it starts with a kind letter: nothing may change.
TEST(PlayerMessage, RecordedForeignTextsAreIgnored) {
  SKIP_WITHOUT_RECORDINGS("match1/left2.txt", "match1/right2.txt", "versus1/p3.txt");
  const std::string strDir = seetrace::tracesDir();
  int iNrTexts = 0;
  int iNrKindLetters = 0;
  for (const char* strFile : {"/match1/left2.txt", "/match1/right2.txt", "/versus1/p3.txt"}) {
    const seetrace::ClientTrace trace = seetrace::readClient(strDir + strFile);
    auto f = makeModel();
    WorldModel& wm = f->wm;
    int iCycle = 100;
    for (const std::string& strHear : trace.hears) {
      const std::size_t iOur = strHear.find(" our ");
      const std::size_t iQuote = strHear.find('"');
      if (iOur == std::string::npos || iQuote == std::string::npos) continue;
      const std::string strText = strHear.substr(iQuote + 1, strHear.rfind('"') - iQuote - 1);
      hear(*f, 1, strText.c_str(), ++iCycle);
      ++iNrTexts;
      iNrKindLetters += strText[0] == 'b' || strText[0] == 'v' || strText[0] == 'o';
      EXPECT_FALSE(WorldModelProbe(wm).processPlayerMessage()) << strText;
    }
    EXPECT_EQ(wm.getTimeLastSeen(OBJECT_BALL), Time(-1, 0));
    EXPECT_EQ(WorldModelProbe(wm).getLastPointedSite(), VecPosition(0, 0));
  }
  EXPECT_GT(iNrTexts, 100);
  EXPECT_GT(iNrKindLetters, 5);
}

} // namespace
