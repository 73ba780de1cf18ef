#include "world/SeeMessageParser.h"

#include "base/Parse.h"
#include "soccer/SoccerTypes.h"

#include <cmath>
#include <cstring>

namespace {

constexpr int MAX_VALUES = 7;

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

const char* skipBlanks(const char* p) {
  while (isBlank(*p))
    ++p;
  return p;
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// Whether a number starts here. Parse::parseFirstDouble skips anything that
// is not a number, so it must only be called where one stands, or it would
// run into the next entry.
bool startsNumber(const char* p) {
  if (isDigit(p[0])) return true;
  if (p[0] == '-' || p[0] == '.') return isDigit(p[1]) || (p[1] == '.' && isDigit(p[2]));
  return false;
}

bool isNanWord(const char* p) {
  return std::strncmp(p, "nan", 3) == 0 || std::strncmp(p, "NaN", 3) == 0;
}

// Directions are whole degrees; a real number is cut towards zero. Values no
// server sends (infinite, or beyond any angle) are clamped so that the cut
// is always defined.
int toDirection(double d) {
  if (!std::isfinite(d)) return 0;
  if (d > 1.0e6) d = 1.0e6;
  if (d < -1.0e6) d = -1.0e6;
  return static_cast<int>(d);
}

// The ')' or the end of the text after an unreadable name.
const char* skipToClose(const char* p) {
  while (*p != '\0' && *p != ')')
    ++p;
  return p;
}

} // namespace

int SeeMessageParser::readHeader(const char** strMsg) {
  if (strMsg == nullptr || *strMsg == nullptr) return -1;
  const char* p = *strMsg;
  if (std::strncmp(p, "(see ", 5) != 0) return -1;
  p = skipBlanks(p + 5);
  if (!isDigit(*p)) return -1;
  const int iCycle = Parse::parseFirstInt(&p);
  *strMsg = p;
  return iCycle;
}

SeeMessageParser::Result SeeMessageParser::readEntry(const char** strMsg, const char* strTeamName,
                                                     SeeEntry* entry) {
  *entry = SeeEntry();
  const char* p = skipBlanks(*strMsg);
  // Step 1: the end of the message, or stray characters before an entry.
  while (*p != '\0' && *p != '(' && *p != ')')
    ++p;
  if (*p == '\0') {
    *strMsg = p;
    return END;
  }
  if (*p == ')') {
    *strMsg = p + 1;
    return END;
  }

  // Step 2: the name, which starts right after the entry's bracket.
  entry->strStart = p;
  const char* q = p + 1;
  if (*q == '(') {
    entry->object = SoccerTypes::getObjectFromStr(&q, &entry->bIsGoalie, strTeamName);
  } else {
    q = skipToClose(q);
  }
  if (*q == '\0') {
    *strMsg = q;
    return CUT;
  }
  entry->strAfterName = ++q;

  // Step 3: the values up to the entry's closing bracket.
  double dValues[MAX_VALUES];
  int iNr = 0;
  for (;;) {
    q = skipBlanks(q);
    if (*q == '\0') {
      *strMsg = q;
      return CUT;
    }
    if (*q == ')') {
      ++q;
      break;
    }
    double dValue = UnknownDoubleValue;
    bool bIsValue = false;
    if (startsNumber(q)) {
      dValue = Parse::parseFirstDouble(&q);
      bIsValue = true;
    } else if (isNanWord(q)) {
      bIsValue = true;
    } else if (q[0] == 't' && (q[1] == ' ' || q[1] == ')')) {
      entry->bIsTackling = true;
    }
    // Marks other than the tackle mark (such as the kick mark "k" of newer
    // protocols) and stray characters are stepped over.
    if (bIsValue) {
      if (iNr < MAX_VALUES) dValues[iNr] = dValue;
      ++iNr;
    }
    Parse::gotoFirstSpaceOrClosingBracket(&q);
  }
  *strMsg = q;
  entry->iNrValues = iNr;
  assignValues(dValues, iNr, entry);
  return ENTRY;
}

// The forms by the number of values: 1 direction; 2 distance, direction;
// 3 + pointing; 4 + the two changes; 5 changes + pointing; 6 changes + body
// and head facing; 7 all of them.
void SeeMessageParser::assignValues(const double* dValues, int iNr, SeeEntry* entry) {
  if (iNr < 1 || iNr > MAX_VALUES) return;
  if (iNr == 1) {
    entry->iDir = toDirection(dValues[0]);
    return;
  }
  entry->dDist = dValues[0];
  entry->iDir = toDirection(dValues[1]);
  if (iNr == 3 || iNr == 5 || iNr == 7)
    entry->dPointDir = static_cast<double>(toDirection(dValues[iNr - 1]));
  if (iNr >= 4) {
    entry->dDistChange = dValues[2];
    entry->dDirChange = dValues[3];
  }
  if (iNr >= 6) {
    entry->dBodyFacingDir = static_cast<double>(toDirection(dValues[4]));
    entry->dHeadFacingDir = static_cast<double>(toDirection(dValues[5]));
  }
}

int SeeMessageParser::findNextNumberedPlayer(const char* strRest, bool bTeammate,
                                             const char* strTeamName, int* iNrBefore) {
  int iNr = 0;
  const char* p = strRest;
  while (p != nullptr && (p = std::strchr(p, '(')) != nullptr) {
    if (p[1] != '(' || (p[2] != 'p' && p[2] != 'P')) {
      ++p;
      continue;
    }
    const char* strName = p + 1;
    bool bGoalie = false;
    const ObjectT o = SoccerTypes::getObjectFromStr(&strName, &bGoalie, strTeamName);
    const bool bSameTeam = bTeammate ? SoccerTypes::isTeammate(o) : SoccerTypes::isOpponent(o);
    if (bSameTeam) {
      if (SoccerTypes::isKnownPlayer(o)) {
        *iNrBefore = iNr;
        return SoccerTypes::getIndex(o) + 1;
      }
      ++iNr;
    }
    p = strName;
  }
  *iNrBefore = iNr;
  return 0;
}
