#include "world/TeamTalk.h"

#include <cmath>

namespace {

// Cutting towards zero after a subtraction such as -0.1 + 2.7 can land just
// below the whole number meant (25.999...); the margin keeps a decoded value
// encoding to the same digits.
constexpr double CutMargin = 1.0e-6;

// trunc(clamp(d, lo, hi)); NaN counts as the lower end.
int clampedCut(double d, double dLow, double dHigh) {
  if (!(d >= dLow)) d = dLow;
  if (d > dHigh) d = dHigh;
  return static_cast<int>(d + CutMargin);
}

bool isDecimal(char c) {
  return c >= '0' && c <= '9';
}
bool isHexLetter(char c) {
  return c >= 'a' && c <= 'p';
}

// What may follow a complete text: its end, or the quote (and bracket) that
// closed it in the heard message.
bool endsForm(char c) {
  return c == '\0' || c == '"' || c == ')';
}

// The text fits only with its terminating zero; otherwise an empty text.
bool fits(char* strMsg, std::size_t iSize, std::size_t iLength) {
  if (strMsg == nullptr) return false;
  if (iSize > iLength) return true;
  if (iSize > 0) strMsg[0] = '\0';
  return false;
}

void putDecimalPair(char* str, int i) {
  str[0] = static_cast<char>('0' + i / 10);
  str[1] = static_cast<char>('0' + i % 10);
}

void putHexPair(char* str, int i) {
  str[0] = static_cast<char>('a' + i / 16);
  str[1] = static_cast<char>('a' + i % 16);
}

int decimalPair(const char* str) {
  return 10 * (str[0] - '0') + (str[1] - '0');
}
int hexPair(const char* str) {
  return 16 * (str[0] - 'a') + (str[1] - 'a');
}

// Whether `str` holds the kind letter, then `iDigits` characters of the
// given class, then the end of the form. Stops at the first mismatch, so it
// never reads past the terminating zero.
template <typename IsDigit>
bool hasForm(const char* str, char cKind, std::size_t iDigits, IsDigit isDigit) {
  if (str == nullptr || str[0] != cKind) return false;
  for (std::size_t i = 1; i <= iDigits; ++i)
    if (!isDigit(str[i])) return false;
  return endsForm(str[iDigits + 1]);
}

} // namespace

bool TeamTalk::encodeBallStatus(char* strMsg, std::size_t iSize, VecPosition posBall,
                                VecPosition velBall) {
  if (!fits(strMsg, iSize, BALL_STATUS_LENGTH)) return false;
  strMsg[0] = 'b';
  putDecimalPair(strMsg + 1, clampedCut(posBall.getX() + 52.5, 0.0, 99.9));
  putDecimalPair(strMsg + 3, clampedCut(posBall.getY() + 34.0, 0.0, 99.9));
  putDecimalPair(strMsg + 5, clampedCut((velBall.getX() + 2.7) * 10.0, 0.0, 99.9));
  putDecimalPair(strMsg + 7, clampedCut((velBall.getY() + 2.7) * 10.0, 0.0, 99.9));
  strMsg[BALL_STATUS_LENGTH] = '\0';
  return true;
}

bool TeamTalk::encodeVector(char* strMsg, std::size_t iSize, VecPosition pos) {
  if (!fits(strMsg, iSize, VECTOR_LENGTH)) return false;
  strMsg[0] = 'v';
  putHexPair(strMsg + 1, clampedCut(pos.getX() + 52.5, 0.0, 105.0));
  putHexPair(strMsg + 3, clampedCut(pos.getY() + 34.0, 0.0, 68.0));
  strMsg[VECTOR_LENGTH] = '\0';
  return true;
}

bool TeamTalk::encodeObject(char* strMsg, std::size_t iSize, ObjectT obj) {
  if (!fits(strMsg, iSize, OBJECT_LENGTH)) return false;
  if (obj < 0 || obj >= OBJECT_ILLEGAL) {
    strMsg[0] = '\0';
    return false;
  }
  strMsg[0] = 'o';
  putHexPair(strMsg + 1, static_cast<int>(obj));
  strMsg[OBJECT_LENGTH] = '\0';
  return true;
}

bool TeamTalk::decodeBallStatus(const char* strMsg, VecPosition* posBall, VecPosition* velBall) {
  if (!hasForm(strMsg, 'b', BALL_STATUS_LENGTH - 1, isDecimal)) return false;
  if (posBall != nullptr)
    *posBall = VecPosition(decimalPair(strMsg + 1) - 52.5, decimalPair(strMsg + 3) - 34.0);
  if (velBall != nullptr)
    *velBall = VecPosition((strMsg[5] - '0') + (strMsg[6] - '0') / 10.0 - 2.7,
                           (strMsg[7] - '0') + (strMsg[8] - '0') / 10.0 - 2.7);
  return true;
}

bool TeamTalk::decodeVector(const char* strMsg, VecPosition* pos) {
  if (!hasForm(strMsg, 'v', VECTOR_LENGTH - 1, isHexLetter)) return false;
  const int iX = hexPair(strMsg + 1);
  const int iY = hexPair(strMsg + 3);
  if (iX > 105 || iY > 68) return false;
  if (pos != nullptr) *pos = VecPosition(iX - 52.5, iY - 34.0);
  return true;
}

bool TeamTalk::decodeObject(const char* strMsg, ObjectT* obj) {
  if (!hasForm(strMsg, 'o', OBJECT_LENGTH - 1, isHexLetter)) return false;
  const int iValue = hexPair(strMsg + 1);
  if (iValue >= OBJECT_ILLEGAL) return false;
  if (obj != nullptr) *obj = static_cast<ObjectT>(iValue);
  return true;
}
