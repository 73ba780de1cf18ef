#include "base/Parse.h"
#include "soccer/SoccerTypes.h"

#include <cctype>
#include <cstdio>
#include <cstring>

// Object names are parsed for every object of every visual message, so the
// parser decides by single characters at fixed places and never builds a
// string. Positions below count from 0 at the name's '('.

namespace {

// One object name, from its '(' up to the ')' that closes it. Positions past
// the closing bracket read as '\0': the fixed-position rules never look into
// the rest of the message, nor past the end of a text that was cut off.
class ObjectName {
public:
  explicit ObjectName(const char* str) : m_str(str), m_iClose(0) {
    while (m_str[m_iClose] != '\0' && m_str[m_iClose] != ')')
      ++m_iClose;
  }
  bool isComplete() const { return m_str[m_iClose] == ')'; }
  std::size_t closeIndex() const { return m_iClose; }
  char at(std::size_t i) const { return i <= m_iClose ? m_str[i] : '\0'; }
  const char* from(std::size_t i) const { return m_str + i; }
  // Whether `strWord` (of length `iLen`) stands at position `i`, inside the name.
  bool hasWordAt(std::size_t i, const char* strWord, std::size_t iLen) const {
    return i + iLen <= m_iClose && std::memcmp(m_str + i, strWord, iLen) == 0;
  }
  // The position of the first blank at or after `i`, or of the closing bracket.
  std::size_t nextBlankFrom(std::size_t i) const {
    while (i < m_iClose && m_str[i] != ' ')
      ++i;
    return i;
  }

private:
  const char* m_str;
  std::size_t m_iClose;
};

// The distance flags along an edge, indexed by the first digit minus one.
constexpr ObjectT TopLeft[5] = {OBJECT_FLAG_T_L_10, OBJECT_FLAG_T_L_20, OBJECT_FLAG_T_L_30,
                                OBJECT_FLAG_T_L_40, OBJECT_FLAG_T_L_50};
constexpr ObjectT TopRight[5] = {OBJECT_FLAG_T_R_10, OBJECT_FLAG_T_R_20, OBJECT_FLAG_T_R_30,
                                 OBJECT_FLAG_T_R_40, OBJECT_FLAG_T_R_50};
constexpr ObjectT BottomLeft[5] = {OBJECT_FLAG_B_L_10, OBJECT_FLAG_B_L_20, OBJECT_FLAG_B_L_30,
                                   OBJECT_FLAG_B_L_40, OBJECT_FLAG_B_L_50};
constexpr ObjectT BottomRight[5] = {OBJECT_FLAG_B_R_10, OBJECT_FLAG_B_R_20, OBJECT_FLAG_B_R_30,
                                    OBJECT_FLAG_B_R_40, OBJECT_FLAG_B_R_50};
constexpr ObjectT LeftTop[3] = {OBJECT_FLAG_L_T_10, OBJECT_FLAG_L_T_20, OBJECT_FLAG_L_T_30};
constexpr ObjectT LeftBottom[3] = {OBJECT_FLAG_L_B_10, OBJECT_FLAG_L_B_20, OBJECT_FLAG_L_B_30};
constexpr ObjectT RightTop[3] = {OBJECT_FLAG_R_T_10, OBJECT_FLAG_R_T_20, OBJECT_FLAG_R_T_30};
constexpr ObjectT RightBottom[3] = {OBJECT_FLAG_R_B_10, OBJECT_FLAG_R_B_20, OBJECT_FLAG_R_B_30};

// The flag of a row of `N` distance flags named by the digit `cDigit`.
template <int N>
ObjectT distanceFlag(const ObjectT (&row)[N], char cDigit) {
  const int i = cDigit - '1';
  return i >= 0 && i < N ? row[i] : OBJECT_ILLEGAL;
}

// "(f t 0)", "(f b r 30)": the flags along the top and bottom edges.
ObjectT parseEdgeFlag(bool bTop, char cSide, char cDigit) {
  if (cSide == '0') return bTop ? OBJECT_FLAG_T_0 : OBJECT_FLAG_B_0;
  if (cSide == 'l') return distanceFlag(bTop ? TopLeft : BottomLeft, cDigit);
  if (cSide == 'r') return distanceFlag(bTop ? TopRight : BottomRight, cDigit);
  return OBJECT_ILLEGAL;
}

// "(f l t)", "(f r 0)", "(f l b 20)": the corners and the flags behind the
// goal lines.
ObjectT parseSideFlag(const ObjectName& name, bool bLeft) {
  const char cWhere = name.at(5);
  if (name.at(6) == ')') {
    switch (cWhere) {
    case '0':
      return bLeft ? OBJECT_FLAG_L_0 : OBJECT_FLAG_R_0;
    case 't':
      return bLeft ? OBJECT_FLAG_L_T : OBJECT_FLAG_R_T;
    case 'b':
      return bLeft ? OBJECT_FLAG_L_B : OBJECT_FLAG_R_B;
    default:
      return OBJECT_ILLEGAL;
    }
  }
  if (cWhere == 't') return distanceFlag(bLeft ? LeftTop : RightTop, name.at(7));
  if (cWhere == 'b') return distanceFlag(bLeft ? LeftBottom : RightBottom, name.at(7));
  return OBJECT_ILLEGAL;
}

// "(f g l t)": the goal posts.
ObjectT parseGoalPostFlag(char cSide, char cEnd) {
  if (cSide == 'l' && cEnd == 't') return OBJECT_FLAG_G_L_T;
  if (cSide == 'l' && cEnd == 'b') return OBJECT_FLAG_G_L_B;
  if (cSide == 'r' && cEnd == 't') return OBJECT_FLAG_G_R_T;
  if (cSide == 'r' && cEnd == 'b') return OBJECT_FLAG_G_R_B;
  return OBJECT_ILLEGAL;
}

// "(f p r c)": the corners and the centre of the penalty areas.
ObjectT parsePenaltyFlag(char cSide, char cWhere) {
  if (cSide != 'l' && cSide != 'r') return OBJECT_ILLEGAL;
  const bool bLeft = cSide == 'l';
  switch (cWhere) {
  case 't':
    return bLeft ? OBJECT_FLAG_P_L_T : OBJECT_FLAG_P_R_T;
  case 'c':
    return bLeft ? OBJECT_FLAG_P_L_C : OBJECT_FLAG_P_R_C;
  case 'b':
    return bLeft ? OBJECT_FLAG_P_L_B : OBJECT_FLAG_P_R_B;
  default:
    return OBJECT_ILLEGAL;
  }
}

ObjectT parseFlag(const ObjectName& name) {
  switch (name.at(3)) {
  case 'b':
  case 't':
    return parseEdgeFlag(name.at(3) == 't', name.at(5), name.at(7));
  case 'c':
    if (name.at(4) == ')') return OBJECT_FLAG_C;
    return name.at(5) == 't' ? OBJECT_FLAG_C_T : OBJECT_FLAG_C_B;
  case 'g':
    return parseGoalPostFlag(name.at(5), name.at(7));
  case 'l':
  case 'r':
    return parseSideFlag(name, name.at(3) == 'l');
  case 'p':
    return parsePenaltyFlag(name.at(5), name.at(7));
  default:
    return OBJECT_ILLEGAL;
  }
}

ObjectT parseLine(char cWhich) {
  switch (cWhich) {
  case 'l':
    return OBJECT_LINE_L;
  case 'r':
    return OBJECT_LINE_R;
  case 'b':
    return OBJECT_LINE_B;
  case 't':
    return OBJECT_LINE_T;
  default:
    return OBJECT_ILLEGAL;
  }
}

ObjectT parseGoal(char cWhich) {
  switch (cWhich) {
  case 'l':
    return OBJECT_GOAL_L;
  case 'r':
    return OBJECT_GOAL_R;
  case '?':
    return OBJECT_GOAL_UNKNOWN;
  default:
    return OBJECT_ILLEGAL;
  }
}

// The uniform number that starts at position `i`: 0 unless a digit stands
// there; the cursor `*iEnd` ends just after the digits.
int parseUniformNumber(const ObjectName& name, std::size_t i, std::size_t* iEnd) {
  const char* p = name.from(i);
  if (!std::isdigit(static_cast<unsigned char>(name.at(i)))) {
    *iEnd = i;
    return 0;
  }
  const int iNr = Parse::parseFirstInt(&p);
  *iEnd = static_cast<std::size_t>(p - name.from(0));
  return iNr;
}

// "(p)", "(p "Team")", "(p Team 7)", "(p "Team" 1 goalie)". The own team is
// recognised by its name as a prefix, with or without the server's quote; so
// a team whose name begins with the own name is taken for the own team.
// Without an own team name (null or empty) no named player is a teammate.
ObjectT parsePlayer(const ObjectName& name, bool* isGoalie, const char* strMyTeamName) {
  const std::size_t iBlank = name.nextBlankFrom(2);
  if (iBlank == name.closeIndex()) return OBJECT_PLAYER_UNKNOWN;

  // An empty own name would be a prefix of every name; it matches none.
  const std::size_t iLen = std::strlen(strMyTeamName);
  const bool bTeammate = iLen > 0 && (name.hasWordAt(iBlank + 1, strMyTeamName, iLen) ||
                                      name.hasWordAt(iBlank + 2, strMyTeamName, iLen));

  const std::size_t iAfterTeam = name.nextBlankFrom(iBlank + 1);
  if (iAfterTeam == name.closeIndex())
    return bTeammate ? OBJECT_TEAMMATE_UNKNOWN : OBJECT_OPPONENT_UNKNOWN;

  std::size_t iAfterNr = 0;
  const int iNr = parseUniformNumber(name, iAfterTeam + 1, &iAfterNr);
  if (name.at(iAfterNr) != ')' && name.at(iAfterNr + 1) == 'g') *isGoalie = true;
  if (iNr < 1 || iNr > 11) return OBJECT_ILLEGAL;
  return bTeammate ? SoccerTypes::getTeammateObjectFromIndex(iNr - 1)
                   : SoccerTypes::getOpponentObjectFromIndex(iNr - 1);
}

void reportUnknownName(const char* strName) {
  char strIllegal[32];
  std::fprintf(stderr, "(SoccerTypes::getObjectFromStr) Unknown msg: %s\n", strName);
  std::fprintf(stdout, "%d, %s\n", static_cast<int>(OBJECT_ILLEGAL),
               SoccerTypes::getObjectStr(strIllegal, sizeof(strIllegal), OBJECT_ILLEGAL, ""));
}

} // namespace

ObjectT SoccerTypes::getObjectFromStr(const char** strMsg, bool* isGoalie,
                                      const char* strMyTeamName) {
  bool bGoalieIgnored = false;
  if (isGoalie == nullptr) isGoalie = &bGoalieIgnored;
  *isGoalie = false;
  if (strMsg == nullptr || *strMsg == nullptr) return OBJECT_ILLEGAL;

  const ObjectName name(*strMsg);
  ObjectT o = OBJECT_ILLEGAL;
  if (name.isComplete()) {
    switch (name.at(1)) {
    case 'b':
    case 'B': // the upper-case forms: close by but outside the view cone
      o = OBJECT_BALL;
      break;
    case 'F':
      o = OBJECT_UNKNOWN;
      break;
    case 'G':
      o = OBJECT_GOAL_UNKNOWN;
      break;
    case 'g':
      o = parseGoal(name.at(3));
      break;
    case 'l':
      o = parseLine(name.at(3));
      break;
    case 'p':
    case 'P':
      o = parsePlayer(name, isGoalie, strMyTeamName != nullptr ? strMyTeamName : "");
      break;
    case 'f':
      o = parseFlag(name);
      break;
    default:
      reportUnknownName(*strMsg);
      break;
    }
  }
  *strMsg += name.closeIndex();
  return o;
}
