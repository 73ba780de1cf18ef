/*
 * Turns the text of a sent datagram back into SoccerCommand objects with a single cursor that
 * moves along the string. The outer loop looks for each '(' and hands the cursor to a parser,
 * which matches the command name against a table and reads the arguments that name calls for.
 * Whether or not that worked, the loop then goes on to the next ')', so an unknown command does
 * not stop the ones after it from being read.
 */
#include "tools/replay/CommandText.h"

#include "base/Parse.h"

#include <cstring>

namespace {

struct CommandName {
  const char* strName;
  CommandT type;
};

// Longer names first where one begins with another.
const CommandName CommandNames[] = {{"turn_neck", CMD_TURNNECK},
                                    {"turn", CMD_TURN},
                                    {"dash", CMD_DASH},
                                    {"kick", CMD_KICK},
                                    {"move", CMD_MOVE},
                                    {"catch", CMD_CATCH},
                                    {"tackle", CMD_TACKLE},
                                    {"say", CMD_SAY},
                                    {"change_view", CMD_CHANGEVIEW},
                                    {"pointto", CMD_POINTTO},
                                    {"attentionto", CMD_ATTENTIONTO}};

bool startsWith(const char* str, const char* strPrefix) {
  return std::strncmp(str, strPrefix, std::strlen(strPrefix)) == 0;
}

// One command starting after its '('; the cursor ends on its ')'.
bool parseOne(const char** p, SoccerCommand& com) {
  for (const CommandName& name : CommandNames) {
    const std::size_t iLen = std::strlen(name.strName);
    // The name must end here, at a space or the ')': "turn" does not match the text "turn_neck
    // 18", nor does a listed name match a longer word that is not in the table.
    if (!startsWith(*p, name.strName) || ((*p)[iLen] != ' ' && (*p)[iLen] != ')')) continue;
    *p += iLen;
    switch (name.type) {
    case CMD_SAY: {
      char strMsg[SoccerCommand::MAX_SAY_MSG];
      Parse::gotoFirstNonSpace(p);
      Parse::parseFirstNonSpaceString(p, strMsg, sizeof(strMsg));
      com = SoccerCommand(CMD_SAY, strMsg);
      return true;
    }
    case CMD_CHANGEVIEW: {
      Parse::gotoFirstNonSpace(p);
      const ViewAngleT va = SoccerTypes::getViewAngleFromStr(*p);
      Parse::gotoFirstOccurenceOf(' ', p);
      Parse::gotoFirstNonSpace(p);
      const ViewQualityT vq = SoccerTypes::getViewQualityFromStr(*p);
      com = SoccerCommand();
      com.makeCommand(CMD_CHANGEVIEW, va, vq);
      return true;
    }
    // Only the command type is kept; the caller skips the arguments on its way to the ')'.
    case CMD_ATTENTIONTO:
      com = SoccerCommand(CMD_ATTENTIONTO);
      return true;
    default: {
      // Numbers the text leaves out stay unknown: "dash 81)" gives 81 and two unknown values.
      double d[3] = {UnknownDoubleValue, UnknownDoubleValue, UnknownDoubleValue};
      for (double& value : d) {
        if (Parse::gotoFirstNonSpace(p) == ')' || **p == '\0') break;
        value = Parse::parseFirstDouble(p);
      }
      com = SoccerCommand(name.type, d[0], d[1], d[2]);
      return true;
    }
    }
  }
  return false;
}

} // namespace

int parseCommandText(const char* strText, SoccerCommand* commands, int iMax) {
  int iNr = 0;
  const char* p = strText;
  // The count is tested first, so nothing is written past the end of `commands`.
  while (iNr < iMax && Parse::gotoFirstOccurenceOf('(', &p) >= 0) {
    ++p;
    SoccerCommand com;
    if (parseOne(&p, com)) commands[iNr++] = com;
    Parse::gotoFirstOccurenceOf(')', &p);
  }
  return iNr;
}
