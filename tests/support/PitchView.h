#ifndef TESTS_SUPPORT_PITCH_VIEW_H
#define TESTS_SUPPORT_PITCH_VIEW_H

#include "pitch/MessageBuffer.h"
#include "pitch/PitchRandom.h"
#include "pitch/SeeMessage.h"
#include "pitch/VisualSensor.h"
#include "pitch/World.h"
#include "world/WorldModel.h"

#include <cmath>

// Visual messages made by the practice pitch's visual sensor for an agent at
// a true pose in the server's frame, handed to a world model as the message
// reader hands them over and parsed by the model's own perception. Only the
// fixed objects are kept: flags, goals and, when asked, lines. Records are
// stamped with the model's current time, so they count as seen in the last
// visual message. Hand-made readings that no pose gives go in with showFlag.
// A low-quality view (showDirectionsOnly) reports directions only.
class PitchView {
public:
  // The distance the server reports for a flag `d` metres away.
  static double landmarkDistance(double d) {
    return pitch::VisualSensor::quantizeDistance(d, 0.01);
  }

  // A flag's place in the server's frame.
  static VecPosition serverFlagPosition(ObjectT o) {
    return SoccerTypes::getGlobalPositionFlag(o, SIDE_LEFT, 14.02);
  }

  // Forgets every flag and line, then shows what the sensor reports for the
  // pose; returns the number of flags and goals in the view cone.
  static int show(WorldModel& wm, VecPosition pos, double angNeck, pitch::ViewWidth width,
                  bool bLines = true) {
    hideAll(wm);
    return deliver(wm, pos, angNeck, width, true, bLines);
  }

  // The same in a low-quality view: landmarks and lines by direction only.
  static int showDirectionsOnly(WorldModel& wm, VecPosition pos, double angNeck,
                                pitch::ViewWidth width) {
    hideAll(wm);
    return deliver(wm, pos, angNeck, width, true, true, pitch::ViewQuality::Low);
  }

  // Adds the lines of the pose to what the model has seen in this cycle.
  static void showLines(WorldModel& wm, VecPosition pos, double angNeck) {
    deliver(wm, pos, angNeck, pitch::ViewWidth::Normal, false, true);
  }

  static void showFlag(WorldModel& wm, ObjectT o, double dDist, double dDir) {
    Object* flag = wm.getObjectPtrFromType(o);
    flag->setRelativePosition(dDist, dDir, wm.getCurrentTime());
    flag->setTimeLastSeen(wm.getCurrentTime());
  }

  // Starts a visual message of the current cycle: nothing is in view yet.
  static void hideAll(WorldModel& wm) {
    wm.getInbox().access()->setTimeLastSeeMessage(wm.getCurrentTime());
    wm.applySensoryInput();
    for (int i = OBJECT_GOAL_L; i <= OBJECT_FLAG_C; ++i)
      if (Object* o = wm.getObjectPtrFromType(static_cast<ObjectT>(i)))
        o->setTimeLastSeen(Time(-1, 0));
  }

private:
  static int deliver(WorldModel& wm, VecPosition pos, double angNeck, pitch::ViewWidth width,
                     bool bFlags, bool bLines,
                     pitch::ViewQuality quality = pitch::ViewQuality::High) {
    // Step 1: the true state: the agent alone, its neck along its body.
    pitch::World world;
    pitch::PlayerState& me = world.players[0];
    me.enabled = true;
    me.pos = pitch::Vec2{pos.getX(), pos.getY()};
    me.body = angNeck;
    me.neck = 0.0;
    me.viewWidth = width;
    me.viewQuality = quality;
    world.time = wm.getCurrentCycle();

    // Step 2: what the sensor reports, the fixed objects only.
    pitch::PitchRandom random(1);
    pitch::SeenList seen;
    pitch::VisualSensor::observe(world, 0, random, seen);
    pitch::SeenList kept;
    int iInCone = 0;
    for (int i = 0; i < seen.count; ++i) {
      const pitch::SeenEntry& e = seen.entries[i];
      const bool bFlag = e.kind == pitch::SeenKind::Landmark;
      if ((bFlag && !bFlags) || (e.kind == pitch::SeenKind::Line && !bLines) ||
          e.kind == pitch::SeenKind::Ball || e.kind == pitch::SeenKind::Player)
        continue;
      *kept.add() = e;
      if (bFlag && !e.close) ++iInCone;
    }

    // Step 3: the text, through the inbox and the model's perception.
    pitch::MessageBuffer text;
    pitch::SeeMessage::write(world, kept, quality, world.time, text);
    {
      SenseInbox::Access in = wm.getInbox().access();
      in->storeSeeMessage(text.c_str());
      in->setTimeLastSeeMessage(wm.getCurrentTime());
    }
    wm.applySensoryInput();
    wm.processLastSeeMessage();
    return iInCone;
  }
};

#endif
