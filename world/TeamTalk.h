#ifndef WORLD_TEAM_TALK_H
#define WORLD_TEAM_TALK_H

#include "geometry/VecPosition.h"
#include "soccer/ObjectT.h"

#include <cstddef>

// The texts teammates say to each other, in the team's own frame (the
// speaker's frame is the listener's too):
//   ball status "bXXYYVVWW": digits; x + 52.5 and y + 34 in whole metres,
//     each velocity component + 2.7 in tenths;
//   position "vAABB": x + 52.5 and y + 34, clamped to the field, in whole
//     metres as two base-16 digits 'a'..'p' each;
//   pass announcement "oNN": the ObjectT value as two digits 'a'..'p'.
// Contract: encoders write the text and a terminating zero into a buffer of
// the given size and never past it; false (and nothing but an empty text)
// when the buffer is too small. A value outside what a form can carry is
// clamped to its nearest code, so every text they write is one the decoders
// accept. Decoders accept a text only when it has the length and
// the characters its form requires, followed by the end of the text or the
// closing quote of the heard message; anything else is refused (false) and
// the out-parameters stay unchanged. No state, any thread.
class TeamTalk {
public:
  static constexpr std::size_t BALL_STATUS_LENGTH = 9;
  static constexpr std::size_t VECTOR_LENGTH = 5;
  static constexpr std::size_t OBJECT_LENGTH = 3;

  static bool encodeBallStatus(char* strMsg, std::size_t iSize, VecPosition posBall,
                               VecPosition velBall);
  static bool encodeVector(char* strMsg, std::size_t iSize, VecPosition pos);
  // False (empty text) for a value that is no object.
  static bool encodeObject(char* strMsg, std::size_t iSize, ObjectT obj);

  static bool decodeBallStatus(const char* strMsg, VecPosition* posBall, VecPosition* velBall);
  static bool decodeVector(const char* strMsg, VecPosition* pos);
  static bool decodeObject(const char* strMsg, ObjectT* obj);
};

#endif
