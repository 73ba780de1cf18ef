#ifndef TESTS_WORLD_SEE_SIMULATOR_H
#define TESTS_WORLD_SEE_SIMULATOR_H

#include "geometry/Angles.h"
#include "world/WorldModel.h"

#include <cmath>

// Fills the flag and line records of a world model the way the perception
// of one visual message would, for an agent at a true pose given in the
// server's frame: distances and directions quantised like the server's
// visual sensor for protocol 9.35, directions with the server's sign, lines
// as the perpendicular from the agent. Records are stamped with the model's
// current time, so they count as seen in the last visual message.
class SeeSimulator {
public:
  static double quantize(double v, double q) { return q * std::rint(v / q); }
  static double landmarkDistance(double d) {
    return quantize(std::exp(quantize(std::log(d + 1e-10), 0.01)), 0.1);
  }
  static VecPosition serverFlagPosition(ObjectT o) {
    return SoccerTypes::getGlobalPositionFlag(o, SIDE_LEFT, 14.02);
  }

  // Forgets every flag and line, then shows those within the view cone
  // (|direction| < dHalfView) and, when asked, the lines. Returns the number
  // of flags and goals shown.
  static int show(WorldModel& wm, VecPosition pos, double angNeck, double dHalfView,
                  bool bLines = true) {
    hideAll(wm);
    int iNr = 0;
    for (int i = OBJECT_GOAL_L; i <= OBJECT_FLAG_C; ++i) {
      const ObjectT o = static_cast<ObjectT>(i);
      if (!SoccerTypes::isFlag(o)) continue;
      const VecPosition to = serverFlagPosition(o) - pos;
      const double dDir = VecPosition::normalizeAngle(to.getDirection() - angNeck);
      if (std::fabs(dDir) >= dHalfView || to.getMagnitude() >= 125.096) continue;
      showFlag(wm, o, landmarkDistance(to.getMagnitude()), std::rint(dDir));
      ++iNr;
    }
    if (bLines) showLines(wm, pos, angNeck);
    return iNr;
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

  // The lines as the server reports them (normal n, signed distance h),
  // stored as the perpendicular direction like perception stores them.
  static void showLines(WorldModel& wm, VecPosition s, double angNeck) {
    struct LineGeom {
      ObjectT o;
      double n;
      double h;
      bool bVertical;
    };
    const LineGeom lines[] = {
        {OBJECT_LINE_L, s.getX() < -52.5 ? 0.0 : 180.0, -52.5 - s.getX(), true},
        {OBJECT_LINE_R, s.getX() > 52.5 ? 180.0 : 0.0, 52.5 - s.getX(), true},
        {OBJECT_LINE_T, s.getY() < -34 ? 90.0 : -90.0, -34 - s.getY(), false},
        {OBJECT_LINE_B, s.getY() > 34 ? -90.0 : 90.0, 34 - s.getY(), false},
    };
    for (const LineGeom& l : lines) {
      const double gamma = VecPosition::normalizeAngle(l.n - angNeck);
      if (std::fabs(gamma) >= 90.0) continue;
      const double k = l.h * tanDeg(gamma);
      if (l.bVertical ? std::fabs(s.getY() - k) > 34.0 : std::fabs(s.getX() + k) > 52.5) continue;
      const double dDir = gamma > 0 ? std::rint(gamma - 90.0) : std::rint(gamma + 90.0);
      const double dDist = landmarkDistance(std::fabs(l.h / cosDeg(gamma)));
      Object* line = wm.getObjectPtrFromType(l.o);
      line->setRelativePosition(dDist, dDir < 0 ? dDir + 90.0 : dDir - 90.0, wm.getCurrentTime());
      line->setTimeLastSeen(wm.getCurrentTime());
    }
  }
};

#endif
