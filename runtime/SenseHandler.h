#ifndef RUNTIME_SENSE_HANDLER_H
#define RUNTIME_SENSE_HANDLER_H

#include <atomic>
#include <iosfwd>

class Connection;
class PlayerSettings;
class SendMoment;
class SenseData;
class ServerSettings;
class WorldModel;

// Reads every datagram of the soccer server on the message thread, tells the
// kind of message from a few characters of its head and records its content
// in the world model's inbox: body sense and command counts, the raw visual
// and aural texts, play modes and referee events, parameters and player
// types. Visual messages are only copied; the main thread parses them.
//
// It also arms the send timer on every body sense, the first message of a
// cycle: after a fraction of the cycle chosen by where the visual messages
// fall in the three-cycle pattern of the normal view, the queued commands go
// out.
//
// Every message is handled under the inbox's lock, so the main thread sees
// it either completely or not at all. Readings stop at the end of the text
// and at the size of every buffer.
class SenseHandler {
public:
  static constexpr int MAX_MSG = 3300;
  static constexpr int BUFFER_SIZE = 3320;

  // `timer` may be null (no timed sending, as in the replay tool).
  SenseHandler(Connection* connection, WorldModel* worldModel, ServerSettings* serverSettings,
               PlayerSettings* playerSettings, SendMoment* timer);
  SenseHandler(const SenseHandler&) = delete;
  SenseHandler& operator=(const SenseHandler&) = delete;

  // The receive loop: until a receive error or stop().
  void handleMessagesFromServer();
  void stop() { m_bStop = true; }

  bool analyzeMessage(const char* strMsg);

  // Where the server's error messages are echoed (standard output unless
  // a tool needs that for its own output).
  void setErrorEcho(std::ostream& os) { m_osErrorEcho = &os; }

  int getTimeSignal() const { return m_iTimeSignal; }
  int getSimStep() const { return m_iSimStep; }

private:
  // Each handler records into the locked inbox `in`.
  void setTimeSignal(SenseData& in);
  bool analyzeSenseMessage(SenseData& in, const char* strMsg);
  bool analyzeSeeMessage(SenseData& in, const char* strMsg);
  bool analyzeSeeGlobalMessage(SenseData& in, const char* strMsg);
  bool analyzeInitMessage(SenseData& in, const char* strMsg);
  bool analyzeHearMessage(SenseData& in, const char* strMsg);
  // `iHearCycle`: the cycle the hear message names (-1: none, the inbox's).
  bool analyzeRefereeMessage(SenseData& in, const char* strMsg, int iHearCycle);
  bool analyzePlayerMessage(SenseData& in, const char* strMsg);
  bool analyzeCheckBall(SenseData& in, const char* strMsg);
  bool analyzeTeamNamesMessage(SenseData& in, const char* strMsg);
  bool analyzeTeamGraphicMessage(SenseData& in, const char* strMsg);
  bool analyzeChangePlayerTypeMessage(SenseData& in, const char* strMsg);
  bool analyzePlayerTypeMessage(SenseData& in, const char* strMsg);
  bool analyzeServerParamMessage(SenseData& in, const char* strMsg);
  bool analyzePlayerParamMessage(SenseData& in, const char* strMsg);
  bool readServerParam(SenseData& in, const char* strName, const char* strMsg);
  void reportIgnored(const SenseData& in, const char* strMsg) const;

  Connection* m_connection;
  WorldModel* m_worldModel;
  ServerSettings* m_serverSettings;
  PlayerSettings* m_playerSettings;
  SendMoment* m_timer;
  int m_iTimeSignal;
  int m_iTriCounter = 0;
  int m_iSeeCount = 0;
  int m_iSimStep;
  // send_from_receipt, read once: the message thread keeps no reference
  // to the settings the main thread may change.
  bool m_bFromReceipt = false;
  std::atomic<bool> m_bStop{false};
  std::ostream* m_osErrorEcho;
};

// Thread entry of the message thread.
void sense_callback(SenseHandler* handler);

#endif
