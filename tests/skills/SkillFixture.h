#ifndef TESTS_SKILLS_SKILL_FIXTURE_H
#define TESTS_SKILLS_SKILL_FIXTURE_H

#include "base/Logger.h"
#include "skills/BasicPlayer.h"
#include "support/WorldModelProbe.h"
#include "world/WorldFixture.h"

#include <initializer_list>
#include <iostream>
#include <sstream>
#include <string>

// A constructed world in play (play_on, left side, number 5, cycle 100)
// and the skills on it, without a command queue. The agent's whole state
// is set at once; objects are placed as a global visual message would place
// them.
struct SkillFixture : WorldFixture {
  explicit SkillFixture(int iNumber = 5)
      : WorldFixture(SIDE_LEFT, iNumber), skills(nullptr, &wm, &ss, &ps) {
    setPlayMode(PM_PLAY_ON);
    setView(VA_NORMAL, VQ_HIGH);
  }

  AgentObject& agent() {
    return *static_cast<AgentObject*>(wm.getObjectPtrFromType(wm.getAgentObjectType()));
  }

  // The agent at `pos` with its body along `angBody`, the neck `angNeckRel`
  // from the body, moving with `vel`; what it perceives is recomputed.
  void placeAgent(VecPosition pos, double angBody = 0.0, double angNeckRel = 0.0,
                  VecPosition vel = VecPosition(0, 0)) {
    WorldFixture::placeAgent(pos, angBody, vel);
    agent().setBodyAngleRelToNeck(-angNeckRel);
    agent().setGlobalNeckAngle(angBody + angNeckRel);
    updateRelative();
  }
  // An object seen `iAge` cycles ago; the perception is recomputed.
  void place(ObjectT o, VecPosition pos, int iAge = 0, VecPosition vel = VecPosition(0, 0)) {
    WorldFixture::place(o, pos, iAge, vel);
    updateRelative();
  }
  // A player seen `iAge` cycles ago with its body along `angBody`.
  void placePlayer(ObjectT o, VecPosition pos, double angBody, int iAge = 0) {
    const Time seen = wm.getCurrentTime() - iAge;
    wm.getInbox().access()->processSeeGlobalInfo(o, seen, pos, VecPosition(0, 0), angBody, angBody);
    wm.applySensoryInput();
    updateRelative();
  }
  void setStamina(double dStamina) { agent().setStamina(Stamina(dStamina, 1.0, 1.0)); }
  void setView(ViewAngleT va, ViewQualityT vq) {
    agent().setViewAngle(va);
    agent().setViewQuality(vq);
  }
  // Whether a visual message arrived in the current cycle.
  void setSeeNow(bool bSee) {
    WorldModelProbe(wm).setTimeLastSeeMessage(bSee ? wm.getCurrentTime() : wm.getCurrentTime() - 1);
  }
  // Moves the clock on by `iCycles` (a body sense of that cycle).
  void advance(int iCycles) {
    wm.getInbox().access()->setTimeLastSenseMessage(wm.getCurrentTime() + iCycles);
    wm.applySensoryInput();
  }

  BasicPlayer skills;
};

// Collects the global log's lines at the given levels while it lives.
class LogCapture {
public:
  explicit LogCapture(std::initializer_list<int> levels) {
    for (int i : levels)
      Log.addLogLevel(i);
    Log.setOutputStream(m_os);
  }
  ~LogCapture() { Log.setOutputStream(std::cout); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  std::string text() const { return m_os.str(); }

private:
  std::ostringstream m_os;
};

#endif
