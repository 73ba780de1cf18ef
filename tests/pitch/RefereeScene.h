#pragma once

// A scene for referee tests: two teams of `perTeam` scripted players (number
// 1 the goalkeeper) in play on after the kick-off, with helpers that put
// players and the ball where a case needs them. Slot 0 is l1, slot 11 r1.

#include "pitch/ScriptedPitch.h"

#include <gtest/gtest.h>

namespace pitchtest {

class RefereeScene : public ::testing::Test {
protected:
  void startPlay(int perTeam = 3, pitch::PitchOptions options = ScriptedPitch::quiet()) {
    pitch = std::make_unique<ScriptedPitch>(options);
    pitch->joinTeams(perTeam);
    ASSERT_TRUE(pitch->stepUntil(pitch::PlayMode::KickOffL, 5));
    place(1, -0.5, 0.0, 0.0);
    ASSERT_TRUE(pitch->send(1, "(kick 5 90)"));
    ASSERT_EQ(world().mode, pitch::PlayMode::PlayOn);
    pitch->steps(1);
    // Everybody well apart, facing the right-hand goal.
    for (int i = 0; i < pitch::World::kPlayers; ++i) {
      if (world().players[i].enabled) place(i, -40.0 + 3.0 * i, -30.0, 0.0);
    }
    ball(0.0, 20.0);
  }
  void place(int slot, double x, double y, double body) {
    pitch::PlayerState& p = world().players[slot];
    p.pos = {x, y};
    p.vel = {};
    p.body = p.bodyNext = body;
  }
  void ball(double x, double y, double vx = 0.0, double vy = 0.0) {
    world().ball.pos = {x, y};
    world().ball.vel = {vx, vy};
  }
  bool send(int slot, const std::string& text) { return pitch->send(slot, text); }
  void steps(int n) { pitch->steps(n); }
  pitch::World& world() { return pitch->world(); }
  pitch::PlayMode mode() { return world().mode; }
  bool heard(const std::string& word) { return pitch->heard(0, word); }

  std::unique_ptr<ScriptedPitch> pitch;
};

} // namespace pitchtest
