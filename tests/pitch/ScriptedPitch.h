#pragma once

// A match on the simulation without the network, driven by scripted clients:
// each client is a player slot that sends command texts exactly as a
// datagram would carry them and collects the pitch's messages. The game log
// goes into a temporary folder of this object's own, removed at the end.

#include "pitch/CaptureOutbox.h"

#include "pitch/CommandParser.h"
#include "pitch/Simulation.h"

#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace pitchtest {

class ScriptedPitch {
public:
  // Options for scripted tests: no noise, a fixed seed, a game log.
  static pitch::PitchOptions quiet() {
    pitch::PitchOptions o;
    o.noNoise = true;
    o.seed = 3;
    o.kickoffWait = 1;
    return o;
  }

  explicit ScriptedPitch(pitch::PitchOptions options = quiet()) {
    char dir[] = "/tmp/pitch_scripted_XXXXXX";
    if (::mkdtemp(dir) != nullptr) m_dir = dir;
    m_log = m_dir + "/match.rcg";
    options.logPath = m_log;
    m_sim = std::make_unique<pitch::Simulation>(options, out);
    m_sim->openLog(m_log);
  }
  ~ScriptedPitch() {
    m_sim.reset();
    std::remove(m_log.c_str());
    if (!m_dir.empty()) ::rmdir(m_dir.c_str());
  }
  ScriptedPitch(const ScriptedPitch&) = delete;
  ScriptedPitch& operator=(const ScriptedPitch&) = delete;

  int join(const char* team, bool goalie = false) {
    pitch::JoinError e = pitch::JoinError::None;
    return m_sim->join(team, goalie, e);
  }
  // `perTeam` players for Alpha (left) and Bravo (right), number 1 the goalkeeper.
  void joinTeams(int perTeam) {
    for (int i = 0; i < perTeam; ++i)
      join("Alpha", i == 0);
    for (int i = 0; i < perTeam; ++i)
      join("Bravo", i == 0);
  }
  // Sends one datagram of `slot`; false if the pitch found it malformed.
  bool send(int slot, const std::string& text) {
    pitch::CommandParser::Result r;
    pitch::CommandParser::parse(text.data(), text.size(), r);
    for (int i = 0; i < r.count; ++i)
      m_sim->execute(slot, r.commands[i]);
    return !r.error;
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) {
      m_sim->step();
      m_sim->sendSenseBodies();
      m_sim->deliverHears();
    }
  }
  // Steps until the play mode is `mode` (at most `limit` steps); true if reached.
  bool stepUntil(pitch::PlayMode mode, int limit) { return stepUntilAny({mode}, limit); }
  bool stepUntilAny(std::initializer_list<pitch::PlayMode> modes, int limit) {
    auto reached = [&] {
      for (pitch::PlayMode m : modes) {
        if (world().mode == m) return true;
      }
      return false;
    };
    for (int i = 0; i < limit && !reached(); ++i)
      steps(1);
    return reached();
  }

  pitch::World& world() { return m_sim->world(); }
  pitch::Simulation& sim() { return *m_sim; }
  pitch::PlayerState& player(int slot) { return m_sim->world().players[slot]; }

  // The referee's words `slot` heard, in order ("kick_off_l", ...).
  std::vector<std::string> refereeWords(int slot) const {
    std::vector<std::string> words;
    for (const std::string& m : out.sent[slot]) {
      const std::size_t at = m.find(" referee ");
      if (m.rfind("(hear ", 0) != 0 || at == std::string::npos) continue;
      words.push_back(m.substr(at + 9, m.size() - at - 10));
    }
    return words;
  }
  bool heard(int slot, const std::string& word) const {
    for (const std::string& w : refereeWords(slot)) {
      if (w == word) return true;
    }
    return false;
  }

  // The game log as written so far.
  std::string logText() {
    m_sim->flushLog();
    std::ifstream in(m_log);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // The state field of player `who` ("l 2") in the show record of cycle T,
  // or "" when there is none.
  std::string stateInShow(int time, const std::string& who) {
    const std::string text = logText();
    const std::size_t show = text.find("\n(show " + std::to_string(time) + " ");
    if (show == std::string::npos) return "";
    const std::size_t at = text.find("((" + who + ") ", show);
    if (at == std::string::npos) return "";
    std::istringstream fields(text.substr(at + who.size() + 4, 40));
    std::string type, state;
    fields >> type >> state;
    return state;
  }

  CaptureOutbox out;

private:
  std::string m_dir;
  std::string m_log;
  std::unique_ptr<pitch::Simulation> m_sim;
};

} // namespace pitchtest
