#ifndef TESTS_SKILLS_PITCH_RIG_H
#define TESTS_SKILLS_PITCH_RIG_H

#include "pitch/CommandParser.h"
#include "pitch/Outbox.h"
#include "pitch/PitchOptions.h"
#include "pitch/PlayMode.h"
#include "pitch/Simulation.h"
#include "pitch/Stamina.h"
#include "runtime/SenseHandler.h"
#include "skills/BasicPlayer.h"
#include "support/ConnectedRig.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

// One player of team "Alpha" (left side, number 1) on the practice pitch
// with noise on, in play_on, and any number of players that only stand. The
// pitch is stepped directly on a virtual clock with the server's schedule:
// a step every 100 ms followed by the body senses, visual ticks every
// 37.5 ms on the 10 ms receive grid. The player's own classes do the rest
// as in a match: the message reader fills the world model, the model is
// updated after the body sense and after every visual message, the caller's
// decision queues commands, and the command queue sends them over UDP (to the
// rig's scripted server, which hands them to the pitch) at once when a visual
// message of the cycle came, else at the send timer's moment.
class PitchRig : public ConnectedRig {
public:
  static constexpr std::int64_t STEP_US = 100000;
  static constexpr std::int64_t RECV_US = 10000;
  static constexpr std::int64_t VISUAL_US = 37500;

  // `bGoalie`: the agent joins as its team's goalkeeper (it may catch).
  explicit PitchRig(std::uint32_t iSeed, bool bGoalie = false)
      : skills(&act, &wm, &ss, &ps), m_sim(options(iSeed), m_outbox),
        m_sense(nullptr, &wm, &ss, &ps, nullptr) {
    wm.setRandomSeed(iSeed);
    pitch::JoinError error = pitch::JoinError::None;
    m_iSlot = m_sim.join("Alpha", bGoalie, error);
    char strInit[64];
    std::snprintf(strInit, sizeof(strInit), "(init l 1 %s)",
                  pitch::PlayModes::word(m_sim.world().mode));
    m_outbox.send(m_iSlot, strInit, std::strlen(strInit));
    const pitch::ParamsMessages& params = m_sim.params();
    m_outbox.send(m_iSlot, params.serverParam().c_str(), params.serverParam().size());
    m_outbox.send(m_iSlot, params.playerParam().c_str(), params.playerParam().size());
    for (int i = 0; i < pitch::PlayerTypes::kCount; ++i)
      m_outbox.send(m_iSlot, params.playerType(i).c_str(), params.playerType(i).size());
    deliver();
    wm.applySensoryInput();
  }
  PitchRig(const PitchRig&) = delete;
  PitchRig& operator=(const PitchRig&) = delete;

  bool isReady() const { return m_iSlot == 0 && server.isBound() && connection.isConnected(); }

  // A player that only stands where it is put; its slot.
  int addStandingPlayer(const char* strTeam, double x, double y) {
    pitch::JoinError error = pitch::JoinError::None;
    const int iSlot = m_sim.join(strTeam, false, error);
    if (iSlot >= 0) {
      pitch::PlayerState& p = m_sim.world().players[iSlot];
      p.pos = pitch::Vec2(x, y);
      p.body = p.bodyNext = p.side > 0 ? 0.0 : 180.0;
    }
    return iSlot;
  }

  // The referee lets play go on from now; a ball the goalkeeper caught is
  // free again.
  void startPlay() {
    m_sim.referee().releaseBall();
    m_sim.world().mode = pitch::PlayMode::PlayOn;
    m_sim.referee().announce("play_on");
  }

  // Puts the agent (body and neck relative to it in degrees) or the ball.
  void placeAgent(double x, double y, double angBody, double angNeck = 0.0) {
    pitch::PlayerState& p = truthAgent();
    p.pos = pitch::Vec2(x, y);
    p.vel = pitch::Vec2();
    p.body = p.bodyNext = angBody;
    p.neck = p.neckNext = angNeck;
  }
  void placeBall(double x, double y, double vx = 0.0, double vy = 0.0) {
    m_sim.world().ball.pos = pitch::Vec2(x, y);
    m_sim.world().ball.vel = pitch::Vec2(vx, vy);
    m_sim.world().ball.accel = pitch::Vec2();
  }
  // Sets the ball's velocity where it lies, keeping the acceleration of any
  // kick the pitch has taken for the next step.
  void pushBall(double vx, double vy) { m_sim.world().ball.vel = pitch::Vec2(vx, vy); }
  void refillStamina() {
    pitch::PlayerState& p = truthAgent();
    pitch::Stamina::fullRecovery(p.energy, m_sim.types().at(p.type));
  }

  // One cycle: the step, then the visual messages up to the next step.
  // `decide` runs after every update of the world model and queues this
  // cycle's commands.
  void runCycle(const std::function<void()>& decide) {
    // Step 1: the step and the body sense; the player wakes.
    ++m_iSteps;
    const std::int64_t iStepUs = m_iSteps * STEP_US;
    m_sim.step();
    m_sim.sendSenseBodies();
    m_sim.deliverHears();
    deliver();
    update(decide);
    const std::int64_t iTimerUs = iStepUs + m_sense.getTimeSignal() * 1000LL;

    // Step 2: the visual messages of this cycle; the timer sends unless a
    // visual message of the cycle did first.
    bool bSent = false;
    for (std::int64_t iVisualUs = nextVisualUs(); iVisualUs < iStepUs + STEP_US;
         iVisualUs = nextVisualUs()) {
      if (!bSent && iTimerUs <= iVisualUs) bSent = send();
      ++m_iVisualTicks;
      m_sim.visualTick();
      deliver();
      if (update(decide) && !bSent && wm.getTimeLastSeeMessage() == wm.getCurrentTime())
        bSent = send();
    }
    if (!bSent) send();
  }

  pitch::PlayerState& truthAgent() { return m_sim.world().players[m_iSlot]; }
  // Any player of the pitch by its slot (a standing player's, say, to move it).
  pitch::PlayerState& truthPlayer(int iSlot) { return m_sim.world().players[iSlot]; }
  const pitch::BallState& truthBall() const { return m_sim.world().ball; }
  pitch::PlayMode truthMode() const { return m_sim.world().mode; }
  // The pitch's clock: the cycle of the last step.
  int truthCycle() const { return m_sim.world().time; }

  // The skills on the rig's world model and command queue.
  BasicPlayer skills;

private:
  static pitch::PitchOptions options(std::uint32_t iSeed) {
    pitch::PitchOptions opt;
    opt.seed = iSeed;
    opt.seedGiven = true;
    // Long runs of cases must not be cut by half time.
    opt.halfCycles = 1000000;
    opt.logPath.clear();
    return opt;
  }

  // A capturing outbox: the agent's messages wait for the message reader,
  // the standing players' are dropped.
  class Outbox : public pitch::Outbox {
  public:
    void send(int iSlot, const char* text, std::size_t len) override {
      if (iSlot == 0) m_messages.emplace_back(text, len);
    }
    std::vector<std::string> m_messages;
  };

  std::int64_t nextVisualUs() const {
    const std::int64_t t = (m_iVisualTicks + 1) * VISUAL_US;
    return (t + RECV_US - 1) / RECV_US * RECV_US;
  }

  // Hands the agent's messages to the message reader, in arrival order.
  void deliver() {
    for (const std::string& strMsg : m_outbox.m_messages)
      m_sense.analyzeMessage(strMsg.c_str());
    m_outbox.m_messages.clear();
  }

  bool update(const std::function<void()>& decide) {
    if (!wm.updateAll()) return false;
    decide();
    return true;
  }

  // Sends the queue; what arrives at the scripted server goes to the pitch.
  bool send() {
    if (!act.sendCommands()) return false;
    const std::string strDatagram = server.receive(2000);
    pitch::CommandParser::parse(strDatagram.c_str(), strDatagram.size(), m_parsed);
    for (int i = 0; i < m_parsed.count; ++i)
      m_sim.execute(m_iSlot, m_parsed.commands[i]);
    return true;
  }

  Outbox m_outbox;
  pitch::Simulation m_sim;
  int m_iSlot = -1;
  std::int64_t m_iSteps = 0;
  std::int64_t m_iVisualTicks = 0;
  pitch::CommandParser::Result m_parsed;
  SenseHandler m_sense;
};

#endif
