#include "RuntimeFixture.h"
#include "support/WorldModelProbe.h"

#include <gtest/gtest.h>

namespace {

// A teammate's ball status travels the whole way: the message reader stores
// the heard text, the main thread takes it over and decodes it into the
// ball record, dated back by the cycles since it was heard.
TEST(HeardBallStatus, ReachesTheBallRecordWithItsConfidence) {
  RuntimeFixture f;
  f.init('l', 3);
  f.feed(RuntimeFixture::senseBody(40));
  f.feed("(hear 40 -26 our 4 \"b52342727\")"); // ball at rest on the centre spot
  f.feed(RuntimeFixture::senseBody(42));
  WorldModel& wm = f.apply();
  EXPECT_TRUE(WorldModelProbe(wm).processPlayerMessage());
  EXPECT_EQ(wm.getBallPos(), VecPosition(-0.5, 0)); // 1 m resolution: 52 - 52.5
  EXPECT_EQ(wm.getBallVelocity(), VecPosition(0, 0));
  EXPECT_NEAR(wm.getConfidence(OBJECT_BALL), 0.98, 1e-9); // heard two cycles ago
  EXPECT_EQ(wm.getTimeLastSeen(OBJECT_BALL), Time(40, 0));
}

TEST(HeardBallStatus, TheOwnEyesWin) {
  RuntimeFixture f;
  f.init('l', 3);
  f.feed(RuntimeFixture::senseBody(40));
  f.feed("(hear 40 -26 our 4 \"b52342727\")");
  WorldModel& wm = f.apply();
  DynamicObject* ball = static_cast<DynamicObject*>(wm.getObjectPtrFromType(OBJECT_BALL));
  ball->setRelativeDistanceChange(0.2, Time(38, 0)); // seen with its changes lately
  EXPECT_FALSE(WorldModelProbe(wm).processPlayerMessage());
  EXPECT_EQ(wm.getConfidence(OBJECT_BALL), 0.0);
}

} // namespace
