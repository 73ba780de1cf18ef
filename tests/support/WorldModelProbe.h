#ifndef TESTS_SUPPORT_WORLD_MODEL_PROBE_H
#define TESTS_SUPPORT_WORLD_MODEL_PROBE_H

#include "world/WorldModel.h"

// The world model's inner steps and the parts it owns, for the tests that
// check them one at a time. The model befriends this class; the player's
// code never sees it.
class WorldModelProbe {
public:
  explicit WorldModelProbe(WorldModel& wm) : m_wm(wm) {}

  // --- self-localisation --------------------------------------------------------
  SelfLocalization& localization() { return m_wm.m_localization; }
  static const SelfLocalization& localizationOf(const WorldModel& wm) { return wm.m_localization; }
  SelfLocalization::Observation observeLandmarks() const { return m_wm.observeLandmarks(); }
  bool calculateStateAgent(VecPosition* posAgent, VecPosition* velAgent, double* angNeck) {
    return m_wm.calculateStateAgent(posAgent, velAgent, angNeck);
  }

private:
  WorldModel& m_wm;
};

#endif
