// Looking around: the body scan, the view width by the distance to the
// ball, the neck control as a skill, and talking.
#include "SkillFixture.h"

#include "runtime/ActHandler.h"
#include "skills/VisualSystem.h"

#include <gtest/gtest.h>

namespace {

// The turn's sign follows the neck's angle relative to the body: -30 gives +180, while 30 gives
// -180. A neck at exactly 0 goes with the positive side, so it also gives -180.
TEST(ScanFieldWithBody, HalfATurnTowardsTheNecksSideAfterQueueingTheWideView) {
  struct Case {
    const char* name;
    double angNeckRel;
    ViewAngleT va;
    double expected;
    // Whether the call leaves something in the act handler's queue; false when the view is already
    // wide and no change is needed.
    bool bQueued;
  };
  const Case cases[] = {
      {"neck to the right of the body", -30, VA_NORMAL, 180, true},
      {"neck to the left of the body", 30, VA_NARROW, -180, true},
      {"neck along the body", 0, VA_NORMAL, -180, true},
      {"already wide", -30, VA_WIDE, 180, false},
  };
  for (const Case& c : cases) {
    SkillFixture f;
    // The skill returns just the turn and puts the view change in the handler's queue, so the
    // player is built around a handler the test can inspect. It shares the fixture's models, which
    // is why placing the agent afterwards still reaches it.
    ActHandler act(nullptr, &f.wm, &f.ss);
    BasicPlayer player(&act, &f.wm, &f.ss, &f.ps);
    f.placeAgent({0, 0}, 0, c.angNeckRel);
    f.setView(c.va, VQ_HIGH);
    const SoccerCommand com = player.scanFieldWithBody();
    EXPECT_EQ(com.m_commandType, CMD_TURN) << c.name;
    EXPECT_DOUBLE_EQ(com.m_dAngle, c.expected) << c.name;
    EXPECT_EQ(!act.isQueueEmpty(), c.bQueued) << c.name;
  }
}

TEST(SelectViewMode, TheWidthByTheDistanceToTheBallAfterTheCommand) {
  struct Case {
    const char* name;
    double dBallDist;
    // The body command of this cycle; the distance is judged from where it leaves the agent, not
    // from where the agent stands now.
    SoccerCommand com;
    bool bNarrowAllowed;
    bool bWideOnGoalKick;
    PlayModeT pm;
    ViewAngleT vaNow;
    ViewQualityT vqNow;
    // CMD_ILLEGAL stands for no command, expected when the view in force already has the wanted
    // width and high quality.
    CommandT expectedKind;
    ViewAngleT expected;
  };
  const SoccerCommand none;
  const SoccerCommand dash(CMD_DASH, 100.0);
  const Case cases[] = {
      {"beyond 50 m", 60, none, true, false, PM_PLAY_ON, VA_NORMAL, VQ_HIGH, CMD_CHANGEVIEW,
       VA_WIDE},
      {"beyond 30 m", 40, none, true, false, PM_PLAY_ON, VA_WIDE, VQ_HIGH, CMD_CHANGEVIEW,
       VA_NORMAL},
      {"beyond 30 m, already normal and high", 40, none, true, false, PM_PLAY_ON, VA_NORMAL,
       VQ_HIGH, CMD_ILLEGAL, VA_ILLEGAL},
      {"beyond 30 m, normal but low", 40, none, true, false, PM_PLAY_ON, VA_NORMAL, VQ_LOW,
       CMD_CHANGEVIEW, VA_NORMAL},
      {"near, narrow allowed", 10, none, true, false, PM_PLAY_ON, VA_NORMAL, VQ_HIGH,
       CMD_CHANGEVIEW, VA_NARROW},
      {"near, narrow not allowed", 10, none, false, false, PM_PLAY_ON, VA_WIDE, VQ_HIGH,
       CMD_CHANGEVIEW, VA_NORMAL},
      // The dash brings the agent from 30.3 to 29.7 m.
      {"the dash brings the ball within 30 m", 30.3, dash, true, false, PM_PLAY_ON, VA_NORMAL,
       VQ_HIGH, CMD_CHANGEVIEW, VA_NARROW},
      {"own goal kick, wide wanted", 10, none, true, true, PM_GOAL_KICK_LEFT, VA_NORMAL, VQ_HIGH,
       CMD_CHANGEVIEW, VA_WIDE},
      {"their goal kick", 10, none, true, true, PM_GOAL_KICK_RIGHT, VA_NORMAL, VQ_HIGH,
       CMD_CHANGEVIEW, VA_NARROW},
      {"own goal kick, wide not wanted", 10, none, true, false, PM_GOAL_KICK_LEFT, VA_NORMAL,
       VQ_HIGH, CMD_CHANGEVIEW, VA_NARROW},
  };
  for (const Case& c : cases) {
    SkillFixture f;
    // The goal kick cases rely on the fixture's team playing on the left: the same inputs give a
    // wide view for the left kick and a narrow one for the right.
    f.setPlayMode(c.pm);
    f.placeAgent({0, 0}, 0);
    f.place(OBJECT_BALL, {c.dBallDist, 0});
    f.setView(c.vaNow, c.vqNow);
    const SoccerCommand com = f.skills.selectViewMode(c.com, c.bNarrowAllowed, c.bWideOnGoalKick);
    // Fatal on a mismatch, since the view fields checked below have a meaning only in a
    // change_view command.
    ASSERT_EQ(com.m_commandType, c.expectedKind) << c.name;
    if (c.expectedKind != CMD_CHANGEVIEW) continue;
    EXPECT_EQ(com.m_viewAngle, c.expected) << c.name;
    EXPECT_EQ(com.m_viewQuality, VQ_HIGH) << c.name;
  }
}

TEST(ScanFieldWithNeck, AsksTheNeckControlWithTheViewInForce) {
  SkillFixture f;
  f.placeAgent({0, 0}, 0);
  f.place(OBJECT_BALL, {20, 0});
  // A teammate known half well at 30 degrees: the middle between it and the
  // ball (15 degrees off it) fits a normal view, not a narrow one.
  f.place(OBJECT_TEAMMATE_2, VecPosition(20, 30, POLAR), 50);
  // With VA_ILLEGAL the skill falls back on this width. The middle lies 15 degrees from the
  // teammate, more than the 12.5 a narrow view allows, so the neck goes to the teammate's 30
  // degrees.
  f.setView(VA_NARROW, VQ_HIGH);
  const SoccerCommand com = SoccerCommand();

  const SoccerCommand narrow = f.skills.scanFieldWithNeck(com, VA_ILLEGAL);
  EXPECT_EQ(narrow.m_commandType, CMD_TURNNECK);
  EXPECT_NEAR(narrow.m_dAngle, 30.0, 1e-3);
  // A width passed explicitly overrides the narrow view in force, and the neck settles on the
  // middle, 15 degrees.
  EXPECT_NEAR(f.skills.scanFieldWithNeck(com, VA_NORMAL).m_dAngle, 15.0, 1e-3);

  VisualSystem visual(&f.wm, &f.ss, &f.ps);
  EXPECT_DOUBLE_EQ(narrow.m_dAngle, visual.getBestAngleForNeck(com, VA_NARROW));
}

TEST(Communicate, SaysTheText) {
  SkillFixture f;
  const SoccerCommand com = f.skills.communicate("hello");
  EXPECT_EQ(com.m_commandType, CMD_SAY);
  // Compares the characters of the message, not the addresses of the two strings.
  EXPECT_STREQ(com.m_strSayMessage, "hello");
}

} // namespace
