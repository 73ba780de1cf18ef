// The team-talk decoders on any text, with the promise that binds them to
// the encoders checked as well: a text a decoder accepts encodes back to the
// same characters (the encoders' cut keeps a decoded value on its digits).
#include "fuzz/FuzzSupport.h"
#include "world/TeamTalk.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void expectSameText(const char* strKind, bool bEncoded, const char* strEncoded,
                    const char* strHeard, std::size_t iLength) {
  if (bEncoded && std::strncmp(strEncoded, strHeard, iLength) == 0) return;
  std::fprintf(stderr, "%s '%.*s' encodes back to '%s'\n", strKind, static_cast<int>(iLength),
               strHeard, bEncoded ? strEncoded : "(refused)");
  std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::quietStreams();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string strText = fuzz::textOf(data, size);
  const char* strHeard = strText.c_str();
  char strBuf[16];

  VecPosition posBall, velBall;
  if (TeamTalk::decodeBallStatus(strHeard, &posBall, &velBall))
    expectSameText("ball status", TeamTalk::encodeBallStatus(strBuf, sizeof(strBuf), posBall, velBall),
                   strBuf, strHeard, TeamTalk::BALL_STATUS_LENGTH);

  VecPosition pos;
  if (TeamTalk::decodeVector(strHeard, &pos))
    expectSameText("position", TeamTalk::encodeVector(strBuf, sizeof(strBuf), pos), strBuf,
                   strHeard, TeamTalk::VECTOR_LENGTH);

  ObjectT obj = OBJECT_ILLEGAL;
  if (TeamTalk::decodeObject(strHeard, &obj))
    expectSameText("object", TeamTalk::encodeObject(strBuf, sizeof(strBuf), obj), strBuf, strHeard,
                   TeamTalk::OBJECT_LENGTH);
  return 0;
}
