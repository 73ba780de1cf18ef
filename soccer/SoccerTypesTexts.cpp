/*
 * Translates between the soccer enums and their texts, and gives the half angle of a view and
 * whether a command is primary. Enum to text goes through constant tables indexed by the enum
 * value, with nullptr for a value outside the table. Text to enum looks at one or two telling
 * characters instead of comparing whole words, so it picks among expected words rather than
 * checking their spelling. No state is kept, so the calls can come in any order.
 */
#include "soccer/SoccerTypes.h"

#include <cstdio>

namespace {

// Each entry must stand at the position of its enum value; the ILLEGAL enumerator serves as the
// table size.
constexpr const char* ViewAngleTexts[VA_ILLEGAL] = {"narrow", "normal", "wide"};
constexpr double HalfViewAngles[VA_ILLEGAL] = {22.5, 45.0, 90.0};
constexpr const char* ViewQualityTexts[VQ_ILLEGAL] = {"high", "low"};
constexpr const char* SideTexts[SIDE_ILLEGAL] = {"l", "r"};

// Indexed by CommandT value; CMD_ILLEGAL has no text.
struct CommandEntry {
  const char* strText;
  bool bPrimary; // the server performs only one primary command per cycle
};
constexpr CommandEntry CommandEntries[] = {
    {nullptr, false},       {"dash", true},     {"turn", true},           {"turn_neck", false},
    {"change_view", false}, {"catch", true},    {"kick", true},           {"move", true},
    {"sense_body", false},  {"say", false},     {"change_player", false}, {"change_mode", false},
    {"attentionto", false}, {"pointto", false}, {"tackle", true},         {"compression", false}};
constexpr int NrCommands = sizeof(CommandEntries) / sizeof(CommandEntries[0]);
// Stops the build when a row is added or dropped, but two swapped rows would pass.
static_assert(NrCommands == CMD_COMPRESSION + 1, "one entry per command");

// Value 0 gives nullptr just as a value outside the table does.
constexpr const char* BallStatusTexts[] = {nullptr, "in_field", "goal_left", "goal_right",
                                           "out_of_field"};

// The text of `value` in a table of `N` texts; nullptr outside the table.
template <int N>
const char* textOf(const char* const (&texts)[N], int value) {
  return value >= 0 && value < N ? texts[value] : nullptr;
}

// The character at position `i` of `str`, or '\0' when the text is shorter.
char charAt(const char* str, int i) {
  // Stops at the terminator so nothing behind it is read: for "in" and i = 5 it returns at j = 2.
  for (int j = 0; j < i; ++j)
    if (str[j] == '\0') return '\0';
  return str[i];
}

} // namespace

const char* SoccerTypes::getViewAngleStr(ViewAngleT va) {
  return textOf(ViewAngleTexts, va);
}

ViewAngleT SoccerTypes::getViewAngleFromStr(const char* str) {
  if (str == nullptr) return VA_ILLEGAL;
  // The first letter cannot separate "narrow" from "normal"; the second differs in all three
  // words.
  switch (charAt(str, 1)) {
  case 'a':
    return VA_NARROW;
  case 'o':
    return VA_NORMAL;
  case 'i':
    return VA_WIDE;
  default:
    return VA_ILLEGAL;
  }
}

double SoccerTypes::getHalfViewAngleValue(ViewAngleT va) {
  return va >= VA_NARROW && va < VA_ILLEGAL ? HalfViewAngles[va] : 0.0;
}

const char* SoccerTypes::getViewQualityStr(ViewQualityT vq) {
  return textOf(ViewQualityTexts, vq);
}

ViewQualityT SoccerTypes::getViewQualityFromStr(const char* str) {
  if (str == nullptr) return VQ_ILLEGAL;
  if (str[0] == 'h') return VQ_HIGH;
  if (str[0] == 'l') return VQ_LOW;
  return VQ_ILLEGAL;
}

const char* SoccerTypes::getCommandStr(CommandT com) {
  return com >= 0 && com < NrCommands ? CommandEntries[com].strText : nullptr;
}

bool SoccerTypes::isPrimaryCommand(CommandT com) {
  return com >= 0 && com < NrCommands && CommandEntries[com].bPrimary;
}

const char* SoccerTypes::getSideStr(SideT s) {
  return textOf(SideTexts, s);
}

SideT SoccerTypes::getSideFromStr(const char* str) {
  if (str == nullptr) return SIDE_ILLEGAL;
  if (str[0] == 'l') return SIDE_LEFT;
  if (str[0] == 'r') return SIDE_RIGHT;
  return SIDE_ILLEGAL;
}

const char* SoccerTypes::getBallStatusStr(BallStatusT bs) {
  return textOf(BallStatusTexts, bs);
}

BallStatusT SoccerTypes::getBallStatusFromStr(const char* str) {
  // A null text is treated like an empty one: both reach the message and BS_ILLEGAL.
  switch (str != nullptr ? str[0] : '\0') {
  case 'i':
    return BS_IN_FIELD;
  case 'o':
    return BS_OUT_OF_FIELD;
  case 'g':
    // "goal_left" / "goal_right": the side is the sixth character; a text
    // too short to have one is no status.
    switch (charAt(str, 5)) {
    case 'l':
      return BS_GOAL_LEFT;
    // A bare "goal" leaves both switches and is reported as illegal.
    case '\0':
      break;
    default:
      return BS_GOAL_RIGHT;
    }
    break;
  default:
    break;
  }
  std::fprintf(stdout, "(SoccerTypes::getBallStatusFromStr) illegal status %s\n", printable(str));
  return BS_ILLEGAL;
}
