// The sensors against the reference: hand-made visual cases (cones, close
// objects, lines, detail by distance), the sense_body text recorded in
// match1, the aural relay's range and capacity, and the see schedule.

#include "pitch/CaptureOutbox.h"

#include "pitch/AuralSensor.h"
#include "pitch/MessageBuffer.h"
#include "pitch/PitchRandom.h"
#include "pitch/SeeMessage.h"
#include "pitch/SenseBody.h"
#include "pitch/Simulation.h"
#include "pitch/VisualSensor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace pitch;
using namespace pitchtest;

namespace {

// Checks what a player is told, by setting up a World by hand and comparing the sensors' text with
// the exact words expected. For vision, see() lets VisualSensor list the objects in view, replaces
// their chance-dependent detail with a settled one, and has SeeMessage write the list. Body sense
// and hearing are written straight from the world, the latter into a captured outbox. Only the
// world's own state and these calls matter, so no simulation has to run.
World twoTeams() {
  World w;
  std::strcpy(w.teamName[0], "Alpha");
  std::strcpy(w.teamName[1], "Bravo");
  return w;
}

// The detail the probabilities leave no choice about; `players` for the
// players whose detail is a matter of chance.
SeenDetail settled(const SeenEntry& e, SeenDetail players) {
  if (e.kind == SeenKind::Player) {
    // Tested first because a player certain to be too far for his team is also past the point
    // where the number is lost.
    if (e.pTooFar >= 1.0) return SeenDetail::Anonymous;
    // Turns down only a request for Full: a caller asking for TeamOnly or Anonymous gets it at any
    // distance short of the limit above.
    if (e.pFar >= 1.0 && players == SeenDetail::Full) return SeenDetail::TeamOnly;
    return players;
  }
  return e.pFar >= 1.0 ? SeenDetail::NoChange : SeenDetail::Full;
}

std::string see(const World& w, int observer, SeenDetail players = SeenDetail::Full) {
  PitchRandom random(1);
  SeenList list;
  VisualSensor::observe(w, observer, random, list);
  // Overrides the random choices made by observe, so that the text depends on the world and the
  // requested detail and not on the seed.
  for (int i = 0; i < list.count; ++i)
    list.entries[i].detail = settled(list.entries[i], players);
  MessageBuffer out;
  SeeMessage::write(w, list, w.players[observer].viewQuality, w.time, out);
  // The text is copied into the returned string before the local buffer goes away.
  return out.c_str();
}

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

} // namespace

TEST(VisualSensor, QuantisesDistancesLikeTheServer) {
  struct Case {
    // The printed values fit rounding ln d to a multiple of q, taking the exponential and rounding
    // to 0.1. For d = 50, ln d = 3.912: with q = 0.1 it becomes 3.9 and prints 49.4, with q = 0.01
    // it becomes 3.91 and prints 49.9. Zero has no logarithm and must still print as 0.
    double d, q, printed;
  } cases[] = {{14.0, 0.01, 14.0}, {50.0, 0.1, 49.4}, {50.0, 0.01, 49.9},
               {2.5, 0.01, 2.5},   {0.0, 0.1, 0.0},   {102.5, 0.01, 102.5}};
  for (const Case& c : cases) {
    EXPECT_NEAR(VisualSensor::quantizeDistance(c.d, c.q), c.printed, 1e-9) << c.d;
  }
  EXPECT_DOUBLE_EQ(VisualSensor::halfCone(ViewWidth::Narrow), 22.5);
  EXPECT_DOUBLE_EQ(VisualSensor::halfCone(ViewWidth::Normal), 45.0);
  EXPECT_DOUBLE_EQ(VisualSensor::halfCone(ViewWidth::Wide), 90.0);
}

TEST(VisualSensor, ReproducesTheRecordedFirstSeeOfTheGoalkeeper) {
  // left1 at (-50, 0), body and neck 0, ball at the centre, nobody else in view.
  World w = twoTeams();
  PlayerState& me = w.players[0];
  me.enabled = true;
  me.goalie = true;
  me.pos = {-50.0, 0.0};
  const std::string text = see(w, 0);
  // The whole text is compared, so the order of the objects counts too. The centre flag and the
  // ball are both 50 m away but print as 49.9 and 49.4, the ball having the coarser step. The own
  // goal, 2.5 m behind, appears in its close form although it is outside the cone.
  EXPECT_EQ(text,
            "(see 0 ((f c) 49.9 0) ((f c t) 60.3 -34) ((f c b) 60.3 34) ((f r t) 107.8 -18) ((f r "
            "b) 107.8 18) ((f g r b) 102.5 4) ((g r) 102.5 0) ((f g r t) 102.5 -4) ((G) 2.5 180) "
            "((f p r b) 88.2 13) ((f p r c) 85.6 0) ((f p r t) 88.2 -13) ((f p l c) 14 0 0 0) ((f "
            "t 0) 63.4 -38) ((f t r 10) 71.5 -33) ((f t r 20) 79.8 -29) ((f t r 30) 89.1 -26) ((f "
            "t r 40) 98.5 -23) ((f t r 50) 107.8 -21) ((f t l 10) 55.7 -44) ((f b 0) 63.4 38) ((f "
            "b r 10) 71.5 33) ((f b r 20) 79.8 29) ((f b r 30) 89.1 26) ((f b r 40) 98.5 23) ((f b "
            "r 50) 107.8 21) ((f b l 10) 55.7 44) ((f r 0) 107.8 0) ((f r t 10) 107.8 -5) ((f r t "
            "20) 108.9 -11) ((f r t 30) 111.1 -16) ((f r b 10) 107.8 5) ((f r b 20) 108.9 11) ((f "
            "r b 30) 111.1 16) ((b) 49.4 0) ((l r) 102.5 90))");
}

TEST(VisualSensor, ConesCloseObjectsAndDetailByDistance) {
  World w = twoTeams();
  PlayerState& me = w.players[0];
  me.enabled = true;
  me.pos = {0.0, 0.0};
  w.ball.pos = {-2.0, 0.0}; // behind, within 3 m: close form
  PlayerState& mate = w.players[1];
  mate.enabled = true;
  mate.pos = {10.0, 0.0};
  // Body and neck add up for the head direction: relative to an observer facing 0 the entry shows
  // body 90 and head 90 + 30 = 120. The running tackle adds the t.
  mate.body = 90.0;
  mate.neck = 30.0;
  mate.tackleFreeze = 3;
  PlayerState& opp = w.players[11];
  opp.enabled = true;
  opp.goalie = true;
  opp.pos = {1.0, 10.0}; // at 84 degrees: outside the normal cone
  std::string text = see(w, 0);
  EXPECT_TRUE(contains(text, "((B) 2 180)")) << text;
  EXPECT_TRUE(contains(text, "((p \"Alpha\" 2) 10 0 0 0 90 120 t)")) << text;
  EXPECT_FALSE(contains(text, "Bravo")) << text;
  // Wide view shows the goalkeeper with its mark.
  me.viewWidth = ViewWidth::Wide;
  // The half cone grows from 45 to 90 degrees, which takes in the opponent at 84.
  text = see(w, 0);
  EXPECT_TRUE(contains(text, "((p \"Bravo\" 1 goalie) 10 84 0 0 0 0)")) << text;
  // Detail forms: team only keeps the tackle mark, anonymous drops it.
  text = see(w, 0, SeenDetail::TeamOnly);
  EXPECT_TRUE(contains(text, "((p \"Alpha\") 10 0 t)")) << text;
  text = see(w, 0, SeenDetail::Anonymous);
  EXPECT_TRUE(contains(text, "((p) 10 0)")) << text;
  // Low quality: directions only.
  me.viewQuality = ViewQuality::Low;
  text = see(w, 0);
  EXPECT_TRUE(contains(text, "((p \"Alpha\" 2) 0)")) << text;
  EXPECT_TRUE(contains(text, "((B) 180)")) << text;
}

TEST(VisualSensor, DetailProbabilitiesFollowThePrintedDistance) {
  World w = twoTeams();
  w.players[0].enabled = true;
  w.players[0].pos = {0.0, 0.0};
  struct Case {
    double x;
    double pFar, pTooFar;
  } cases[] = {{15.0, 0.0, 0.0}, {30.0, 0.5, 0.0}, {50.0, 1.0, 0.5}, {70.0, 1.0, 1.0}};
  for (const Case& c : cases) {
    w.players[1].enabled = true;
    w.players[1].pos = {c.x, 0.0};
    PitchRandom random(1);
    SeenList list;
    VisualSensor::observe(w, 0, random, list);
    const SeenEntry* player = nullptr;
    for (int i = 0; i < list.count; ++i) {
      if (list.entries[i].kind == SeenKind::Player) player = &list.entries[i];
    }
    ASSERT_NE(player, nullptr);
    EXPECT_NEAR(player->pFar, (player->dist - 20.0) / 20.0, 1e-12);
    // The sensor leaves the values unclamped, below 0 for near players and above 1 for far ones,
    // hence the clamping before the comparison.
    EXPECT_NEAR(std::max(0.0, std::min(1.0, player->pFar)), c.pFar, 0.03) << c.x;
    EXPECT_NEAR(std::max(0.0, std::min(1.0, player->pTooFar)), c.pTooFar, 0.03) << c.x;
  }
}

TEST(VisualSensor, LinesInsideAndOutsideThePitch) {
  struct Case {
    Vec2 pos;
    double body;
    const char* expected; // the line entries at the end of the see
  } cases[] = {
      {{-50.0, 0.0}, 0.0, "((l r) 102.5 90))"},
      {{0.0, 0.0}, -90.0, " ((l t) 34.1 90))"},
      {{0.0, 0.0}, 100.0, " ((l b) 34.5 80))"},
      // Outside the pitch behind the left goal line: two lines.
      {{-55.0, 0.0}, -60.0, " ((l l) 5 -30) ((l t) 39.3 60))"},
  };
  for (const Case& c : cases) {
    World w = twoTeams();
    w.players[0].enabled = true;
    w.players[0].pos = c.pos;
    w.players[0].body = c.body;
    w.players[0].viewWidth = ViewWidth::Narrow;
    const std::string text = see(w, 0);
    const std::string tail(c.expected);
    // Without this check a text shorter than the tail would make the unsigned subtraction below
    // wrap round.
    ASSERT_GE(text.size(), tail.size());
    // Lines come last in the message, so comparing its end is enough and the flags before them
    // need not be spelled out.
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << text;
  }
}

TEST(SenseBody, ReproducesTheRecordedText) {
  World w = twoTeams();
  PlayerState& p = w.players[0];
  p.enabled = true;
  p.pos = {0.0, 0.0};
  p.neck = 18.0;
  p.energy.stamina = 7964;
  p.count.dash = 1;
  p.count.turnNeck = 1;
  p.count.move = 1;
  MessageBuffer out;
  SenseBody::write(w, 0, 0, out);
  // The speed direction is relative to the head: with no movement it is 0 less the neck angle of
  // 18, which gives -18.
  EXPECT_STREQ(out.c_str(),
               "(sense_body 0 (view_mode high normal) (stamina 7964 1) (speed 0 -18) (head_angle "
               "18) (kick 0) (dash 1) (turn 0) (say 0) (turn_neck 1) (catch 0) (move 1) "
               "(change_view 0) (arm (movable 0) (expires 0) (target 0 0) (count 0)) (focus "
               "(target none) (count 0)) (tackle (expires 0) (count 0)))");
  // Moving, pointing, attending and tackling.
  p.vel = {0.16, 0.0};
  p.body = 7.0;
  // Chosen to tell truncation from rounding. The head angle prints as 11, and the speed direction,
  // 0 - 7 - 11.9999 = -18.9999, as -18, while the pointing target in the same direction is rounded
  // to -19.
  p.neck = 11.9999;
  p.viewQuality = ViewQuality::Low;
  p.viewWidth = ViewWidth::Narrow;
  p.energy.effort = 0.905688;
  p.pointing = true;
  p.pointTarget = {10.0, 0.0};
  // An arm raised two cycles ago has 3 cycles left before it can move again and 18 before it
  // drops.
  p.armAge = 2;
  p.count.arm = 1;
  w.players[12].enabled = true;
  p.focusSlot = 12;
  p.count.focus = 1;
  p.tackleFreeze = 4;
  p.count.tackle = 1;
  // The buffer is not cleared in between, so the exact comparison also requires write to start its
  // text afresh.
  SenseBody::write(w, 0, 7, out);
  EXPECT_STREQ(out.c_str(),
               "(sense_body 7 (view_mode low narrow) (stamina 7964 0.905688) (speed 0.16 -18) "
               "(head_angle 11) (kick 0) (dash 1) (turn 0) (say 0) (turn_neck 1) (catch 0) "
               "(move 1) (change_view 0) (arm (movable 3) (expires 18) (target 10 -19) (count "
               "1)) (focus (target r 2) (count 1)) (tackle (expires 4) (count 1)))");
}

TEST(AuralSensor, RelaysWithinRangeAndCapacity) {
  World w = twoTeams();
  const Vec2 spots[] = {{0, 0}, {10, 0}, {20, 0}, {70, 0}};
  const int slots[] = {0, 1, 2, 11};
  for (int k = 0; k < 4; ++k) {
    w.players[slots[k]].enabled = true;
    w.players[slots[k]].pos = spots[k];
  }
  // Replaces the spot from the table: r1 now stands 10 m from player 0 at 90 degrees, the
  // direction expected in his message.
  w.players[11].pos = {0, 10};
  w.players[12].enabled = true;
  w.players[12].pos = {-45, -20}; // over 50 m from every speaker
  AuralSensor aural;
  PitchRandom random(4);
  CaptureOutbox out;
  // Messages are queued here and go out together in deliver, which leaves the queue empty.
  aural.say(w, 1, "abc", 3);
  aural.say(w, 2, "def", 3);
  aural.say(w, 11, "xyz", 3);
  aural.say(w, 0, "toolongmessage", 14); // over 10 characters: dropped
  aural.deliver(w, 5, random, out);
  EXPECT_EQ(aural.queued(), 0);
  // Player 0 hears one team mate (capacity 1) and the opponent.
  EXPECT_EQ(out.count(0, "(hear 5 0 our "), 1);
  EXPECT_TRUE(out.has(0, "(hear 5 90 opp \"xyz\")"));
  // Own messages always come back.
  EXPECT_TRUE(out.has(1, "(hear 5 self \"abc\")"));
  // Direction relative to the body, truncated.
  w.players[2].body = 45.0;
  w.players[2].hearCapOur = 1.0; // the step between restores the capacity
  aural.say(w, 1, "q", 1);
  aural.deliver(w, 6, random, out);
  EXPECT_TRUE(out.has(2, "(hear 6 135 our 2 \"q\")"));
  // Too far to hear.
  EXPECT_EQ(out.count(12, "(hear 5 "), 0);
}

TEST(Simulation, SeeIntervalsPerViewMode) {
  struct Case {
    ViewWidth w;
    ViewQuality q;
    int ticks;
  } cases[] = {{ViewWidth::Narrow, ViewQuality::High, 2}, {ViewWidth::Normal, ViewQuality::High, 4},
               {ViewWidth::Wide, ViewQuality::High, 8},   {ViewWidth::Narrow, ViewQuality::Low, 1},
               {ViewWidth::Normal, ViewQuality::Low, 2},  {ViewWidth::Wide, ViewQuality::Low, 4}};
  for (const Case& c : cases)
    EXPECT_EQ(Simulation::seeInterval(c.w, c.q), c.ticks);
}
