#ifndef SOCCER_SOCCER_COMMAND_H
#define SOCCER_SOCCER_COMMAND_H

#include "base/Unknown.h"
#include "soccer/SoccerTypes.h"
#include "soccer/Time.h"

#include <cstddef>
#include <iosfwd>

class ServerSettings;

// One command for the soccer server with its arguments, passed around by
// value (skills return one, the queue keeps a few). It turns itself into the
// protocol text and checks every argument against the server parameters
// first: an argument out of range, or a number that has no integer to send,
// is reported on standard error and makes the command illegal, so it never
// reaches the server. A command of kind CMD_ILLEGAL means "nothing to do".
//
// The fields are public: the command queue and the world model read and count
// them directly. Arguments a kind does not use keep UnknownDoubleValue.
class SoccerCommand {
public:
  // The say message, its end included.
  static constexpr std::size_t MAX_SAY_MSG = 12;
  // A buffer of this many bytes holds the text of any one command.
  static constexpr std::size_t MAX_COMMAND_TEXT = 64;

  SoccerCommand(CommandT com = CMD_ILLEGAL, double d1 = UnknownDoubleValue,
                double d2 = UnknownDoubleValue, double d3 = UnknownDoubleValue);
  SoccerCommand(CommandT com, const char* strMsg);

  // The numbers by kind: dash: power (d1) and direction relative to the
  // body (d2, along the body when unknown); tackle, compression: power (d1); turn,
  // turn_neck, catch: angle (d1); kick: power, angle; move: x, y, body angle
  // (0 when unknown); change_player: number, type; attentionto: team
  // (negative: opponents), number; pointto: distance, direction.
  bool makeCommand(CommandT com, double d1, double d2 = UnknownDoubleValue,
                   double d3 = UnknownDoubleValue);
  bool makeCommand(CommandT com, ViewAngleT va, ViewQualityT vq);
  // A say message longer than MAX_SAY_MSG - 1 characters is refused: the
  // command becomes illegal, since a cut coded message would mislead.
  bool makeCommand(CommandT com, const char* strMsg);
  bool makeCommand(CommandT com, PlayModeT pm);

  bool isIllegal() const { return m_commandType == CMD_ILLEGAL; }

  // Writes the protocol text into `strBuf` (`iBufSize` bytes) and returns it.
  // The text is empty for an illegal command, for a failed check (the command
  // becomes illegal) and when the buffer cannot hold the whole text (a cut
  // command would be misread by the server).
  char* getCommandString(char* strBuf, std::size_t iBufSize, const ServerSettings* ss);
  void show(std::ostream& os) const;

  const ServerSettings* m_serverSettings = nullptr;
  Time m_time{-1, 0};
  CommandT m_commandType = CMD_ILLEGAL;
  double m_dAngle = UnknownDoubleValue;
  double m_dPower = UnknownDoubleValue;
  ViewQualityT m_viewQuality = VQ_ILLEGAL;
  ViewAngleT m_viewAngle = VA_ILLEGAL;
  double m_dX = UnknownDoubleValue;
  double m_dY = UnknownDoubleValue;
  char m_strSayMessage[MAX_SAY_MSG] = "";
  PlayModeT m_playMode = PM_ILLEGAL;
  int m_iTimes = 1;

private:
  // Each writes the text of its kind into `strText` (MAX_COMMAND_TEXT bytes)
  // after checking the arguments; false after reporting a failed check.
  bool makeDashCommand(char* strText);
  bool makeTurnCommand(char* strText);
  bool makeTurnNeckCommand(char* strText);
  bool makeChangeViewCommand(char* strText) const;
  bool makeCatchCommand(char* strText) const;
  bool makeKickCommand(char* strText) const;
  bool makeMoveCommand(char* strText) const;
  bool makeSayCommand(char* strText) const;
  bool makeChangePlayerCommand(char* strText) const;
  bool makeChangeModeCommand(char* strText) const;
  bool makeAttentionToCommand(char* strText) const;
  bool makePointToCommand(char* strText) const;
  bool makeTackleCommand(char* strText);
  bool makeText(char* strText);
  bool needsServerSettings() const;
};

std::ostream& operator<<(std::ostream& os, const SoccerCommand& com);

#endif
