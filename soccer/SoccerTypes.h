#ifndef SOCCER_SOCCER_TYPES_H
#define SOCCER_SOCCER_TYPES_H

#include "geometry/VecPosition.h"
#include "soccer/CommandT.h"
#include "soccer/ObjectT.h"
#include "soccer/PlayModeT.h"
#include "soccer/SenseT.h"

#include <cstddef>

// Conversions between the soccer enumerations and the server's protocol
// texts, classification of objects, and the fixed field geometry.
//
// Contract: every function is static, keeps no state and is safe to call from
// any thread. Texts are returned as pointers to constant static text (nullptr
// where an enumeration value has no text) or written into a caller's buffer of
// a given size, never beyond it. Parsing functions read a NUL-terminated text
// and never look past its end; what they cannot read completely is illegal.
// Failures give the illegal value of the result type and a line on standard
// error or output that starts with the function's name.
class SoccerTypes {
public:
  // --- object names ---------------------------------------------------------
  // Writes the object's protocol text into `strBuf` (`iBufSize` bytes, cut to
  // fit) and returns `strBuf`. Players use `strTeamName`; values without a
  // text give "illegal: <value>".
  static char* getObjectStr(char* strBuf, std::size_t iBufSize, ObjectT o, const char* strTeamName);
  // Parses the object name at the cursor, which stands on its opening '('.
  // Sets `*isGoalie` when a player carries the goalkeeper mark. Afterwards the
  // cursor stands on the ')' that closes the name (or on the end of the text
  // when the name is cut off, which gives OBJECT_ILLEGAL).
  static ObjectT getObjectFromStr(const char** strMsg, bool* isGoalie, const char* strMyTeamName);

  static int getIndex(ObjectT o);
  static ObjectT getTeammateObjectFromIndex(int iIndex);
  static ObjectT getOpponentObjectFromIndex(int iIndex);
  static ObjectT getCoachObject() { return OBJECT_COACH; }
  static ObjectT getTrainerObject() { return OBJECT_TRAINER; }

  // --- classification -------------------------------------------------------
  static bool isInSet(ObjectT o, ObjectSetT objSet);
  static bool isFlag(ObjectT o);
  static bool isLine(ObjectT o);
  static bool isGoal(ObjectT o);
  static bool isTeammate(ObjectT o);
  static bool isOpponent(ObjectT o);
  static bool isKnownPlayer(ObjectT o);
  static bool isPlayer(ObjectT o);
  static bool isGoalie(ObjectT o);
  static bool isCoach(ObjectT o) { return o == OBJECT_COACH; }
  static bool isTrainer(ObjectT o) { return o == OBJECT_TRAINER; }
  static bool isBall(ObjectT o) { return o == OBJECT_BALL; }

  // --- field geometry -------------------------------------------------------
  static ObjectT getOwnGoal(SideT side);
  static ObjectT getGoalOpponent(SideT side);
  // Position of a flag or goal in the model's frame (always playing left to
  // right); the right side sees the field turned by 180 degrees.
  static VecPosition getGlobalPositionFlag(ObjectT o, SideT side, double dGoalWidth);
  static double getGlobalAngleLine(ObjectT o, SideT side);

  // --- play modes and referee messages --------------------------------------
  static const char* getPlayModeStr(PlayModeT pm);
  static PlayModeT getPlayModeFromStr(const char* str);
  static PlayModeT getPlayModeFromRefereeMessage(RefereeMessageT rm);
  static const char* getRefereeMessageStr(RefereeMessageT rm);
  // Decides by the first character and characters at fixed positions, so a
  // message may carry a suffix (goal messages carry the score). The word ends
  // at a blank, ')' or the end of the text.
  static RefereeMessageT getRefereeMessageFromStr(const char* str);

  // --- other texts ----------------------------------------------------------
  static const char* getViewAngleStr(ViewAngleT va);
  static ViewAngleT getViewAngleFromStr(const char* str);
  static double getHalfViewAngleValue(ViewAngleT va);
  static const char* getViewQualityStr(ViewQualityT vq);
  static ViewQualityT getViewQualityFromStr(const char* str);
  static const char* getCommandStr(CommandT com);
  static bool isPrimaryCommand(CommandT com);
  static const char* getSideStr(SideT s);
  static SideT getSideFromStr(const char* str);
  static const char* getBallStatusStr(BallStatusT bs);
  static BallStatusT getBallStatusFromStr(const char* str);

  // The text to print for a text that may be missing: "(null)" for nullptr,
  // as the C library prints it, so that no formatter ever sees a null text.
  static const char* printable(const char* str) { return str != nullptr ? str : "(null)"; }
};

#endif
