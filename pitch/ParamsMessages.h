#pragma once

#include <string>

// ParamsMessages: the parameter texts of a run, built once at start: the
// "server_param", "player_param" and 18 "player_type" messages in the form a
// 9.35 client gets them after registering, and the fuller forms of the game
// log header. The values are those of the reference run except the ones the
// options change (port, step lengths, half length, connect wait, seed, the
// match format and the free kick faults).
namespace pitch {

struct PitchOptions;
class PlayerTypes;

class ParamsMessages {
public:
  ParamsMessages(const PitchOptions& options, const PlayerTypes& types);

  const std::string& serverParam() const { return m_serverParam; }
  const std::string& playerParam() const { return m_playerParam; }
  const std::string& playerType(int id) const;
  const std::string& serverParamLog() const { return m_serverParamLog; }
  const std::string& playerParamLog() const { return m_playerParamLog; }
  const std::string& playerTypeLog(int id) const;

private:
  std::string m_serverParam;
  std::string m_playerParam;
  std::string m_playerType[18];
  std::string m_serverParamLog;
  std::string m_playerParamLog;
  std::string m_playerTypeLog[18];
};

} // namespace pitch
