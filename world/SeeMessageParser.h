#ifndef WORLD_SEE_MESSAGE_PARSER_H
#define WORLD_SEE_MESSAGE_PARSER_H

#include "base/Unknown.h"
#include "soccer/ObjectT.h"

// One object entry of a visual message, "((name) values [t])", as read.
// Every value the entry did not carry is UnknownDoubleValue; directions keep
// the server's sign (positive turns from the neck direction towards the
// server's +y).
struct SeeEntry {
  ObjectT object = OBJECT_ILLEGAL;
  bool bIsGoalie = false;
  bool bIsTackling = false;
  double dDist = UnknownDoubleValue;
  int iDir = 0;
  double dDistChange = UnknownDoubleValue;
  double dDirChange = UnknownDoubleValue;
  double dBodyFacingDir = UnknownDoubleValue;
  double dHeadFacingDir = UnknownDoubleValue;
  double dPointDir = UnknownDoubleValue;
  int iNrValues = 0;                  // numbers the entry carried
  const char* strStart = nullptr;     // the entry's opening bracket
  const char* strAfterName = nullptr; // just past the bracket closing the name
};

// Reads the visual message "(see T entry entry ...)" in place, one entry at
// a time, without allocating. Contract: the reader never looks past the
// terminating NUL, so a datagram that was cut off ends the reading (CUT)
// instead of running on; a text that does not start like a visual message
// is refused by readHeader.
class SeeMessageParser {
public:
  enum Result {
    ENTRY, // an entry was read completely; the cursor stands after it
    END,   // the closing bracket of the message (or, leniently, its end)
    CUT    // the text ended inside an entry
  };

  // The cycle T of "(see T ...", with the cursor moved past it; -1 (cursor
  // unchanged) for any other text.
  static int readHeader(const char** strMsg);

  // Reads the entry at the cursor (blanks before it are skipped). Players
  // named with `strTeamName` are teammates. An entry whose values do not
  // match one of the server's forms (more than seven numbers) is returned
  // with its name and no values.
  static Result readEntry(const char** strMsg, const char* strTeamName, SeeEntry* entry);

  // The uniform number of the first later player entry of team `bTeammate`
  // in `strRest` that carries one, and in `*iNrBefore` how many entries of
  // that team precede it; 0 when none carries a number (`*iNrBefore` then
  // counts all of them). Only player names are looked at.
  static int findNextNumberedPlayer(const char* strRest, bool bTeammate, const char* strTeamName,
                                    int* iNrBefore);

private:
  static void assignValues(const double* dValues, int iNr, SeeEntry* entry);
};

#endif
