/*
 * Converts between text and a typed variable that is reached through an untyped pointer. The kind
 * given at construction decides which type the pointer is cast to, so it must match the real type
 * of the variable. setValue() parses text into the variable, getValue() formats it into the
 * caller's buffer, and show() writes a line with name and value. Text that doesn't fit is refused
 * in both directions rather than cut.
 */
#include "config/GenericValueT.h"

#include "config/NullText.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <strings.h>

namespace {

// atoi without its undefined behaviour on overflow: out-of-range numbers
// saturate, text that is no number gives 0.
int textToInt(const char* str) {
  // strtol itself stops at the limits of long; the two tests below matter where long is wider than
  // int. There "99999999999" gives INT_MAX.
  const long l = std::strtol(str, nullptr, 10);
  if (l > INT_MAX) return INT_MAX;
  if (l < INT_MIN) return INT_MIN;
  return static_cast<int>(l);
}

// atof without its undefined behaviour on overflow (strtod saturates).
double textToDouble(const char* str) {
  return std::strtod(str, nullptr);
}

bool textToBool(const char* str) {
  // A leading digit makes the text a number: "0" is false and "2" is true. Anything else must be
  // one of the three words in any case, so "-1" and "off" are both false.
  if (std::isdigit(static_cast<unsigned char>(str[0])) != 0) return textToInt(str) != 0;
  return strcasecmp(str, "on") == 0 || strcasecmp(str, "true") == 0 || strcasecmp(str, "yes") == 0;
}

// The shortest of 15, 16 or 17 significant digits that reads back as the same
// double: 14.02 stays "14.02" while 0.1 + 0.2 needs all seventeen.
int formatDouble(double d, char* strBuf, std::size_t iBufSize) {
  int iLength = 0;
  for (int iDigits = 15; iDigits <= 17; ++iDigits) {
    iLength = std::snprintf(strBuf, iBufSize, "%.*g", iDigits, d);
    // Infinity and NaN leave after the first try: more digits add nothing, and NaN would never
    // compare equal to itself.
    if (!std::isfinite(d) || std::strtod(strBuf, nullptr) == d) break;
  }
  return iLength;
}

// snprintf returns the length it wanted to write, without the NUL, so equality already means cut
// text: "12345" needs 6 bytes. A negative length is an output error.
bool fits(int iLength, std::size_t iBufSize) {
  return iLength >= 0 && static_cast<std::size_t>(iLength) < iBufSize;
}

} // namespace

GenericValueT::GenericValueT(const char* strName, void* ptrValue, GenericValueKind kind,
                             std::size_t iSize)
    : m_strName(textOrNull(strName)), m_ptrValue(ptrValue), m_kind(kind), m_iSize(iSize) {}

bool GenericValueT::setValue(const char* strValue) {
  if (strValue == nullptr || m_ptrValue == nullptr) return false;
  switch (m_kind) {
  case GENERIC_VALUE_DOUBLE:
    *static_cast<double*>(m_ptrValue) = textToDouble(strValue);
    return true;
  case GENERIC_VALUE_INTEGER:
    *static_cast<int*>(m_ptrValue) = textToInt(strValue);
    return true;
  case GENERIC_VALUE_BOOLEAN:
    *static_cast<bool*>(m_ptrValue) = textToBool(strValue);
    return true;
  case GENERIC_VALUE_STRING: {
    const std::size_t iLength = std::strlen(strValue);
    // The length must stay below the size to leave room for the NUL: a buffer of 8 takes 7
    // characters. On refusal the old text stays as it was.
    if (iLength >= m_iSize) {
      std::cerr << "(GenericValueT::setValue) value of '" << m_strName << "' is " << iLength
                << " characters long, room for " << (m_iSize > 0 ? m_iSize - 1 : 0) << "\n";
      return false;
    }
    std::memcpy(m_ptrValue, strValue, iLength + 1);
    return true;
  }
  }
  return false;
}

char* GenericValueT::getValue(char* strBuf, std::size_t iBufSize) const {
  if (strBuf == nullptr || iBufSize == 0) return strBuf;
  int iLength = 0;
  switch (m_kind) {
  case GENERIC_VALUE_DOUBLE:
    iLength = formatDouble(*static_cast<const double*>(m_ptrValue), strBuf, iBufSize);
    break;
  case GENERIC_VALUE_INTEGER:
    iLength = std::snprintf(strBuf, iBufSize, "%d", *static_cast<const int*>(m_ptrValue));
    break;
  case GENERIC_VALUE_BOOLEAN:
    iLength = std::snprintf(strBuf, iBufSize, "%d", *static_cast<const bool*>(m_ptrValue) ? 1 : 0);
    break;
  case GENERIC_VALUE_STRING:
    iLength = std::snprintf(strBuf, iBufSize, "%s", static_cast<const char*>(m_ptrValue));
    break;
  default:
    // An unknown kind reads as empty text without a message, since length 0 fits every buffer that
    // gets this far.
    iLength = 0;
    strBuf[0] = '\0';
    break;
  }
  if (!fits(iLength, iBufSize)) {
    std::cerr << "(GenericValueT::getValue) value of '" << m_strName << "' needs " << iLength + 1
              << " bytes, the buffer has " << iBufSize << "\n";
    // A cut number would still look like a number, 12345 in a buffer of 4 reading as 123, so the
    // text is emptied instead.
    strBuf[0] = '\0';
  }
  return strBuf;
}

void GenericValueT::show(std::ostream& os, const char* strSeparator) const {
  // Without a separator a blank keeps name and value two words.
  os << m_strName << (strSeparator != nullptr ? strSeparator : " ");
  if (m_kind == GENERIC_VALUE_BOOLEAN) {
    os << (*static_cast<const bool*>(m_ptrValue) ? "true" : "false");
  } else if (m_kind == GENERIC_VALUE_STRING) {
    // Text is written directly from the member because it may be longer than the small buffer used
    // for numbers below.
    os << static_cast<const char*>(m_ptrValue);
  } else {
    char strBuf[MAX_NUMBER_TEXT];
    os << getValue(strBuf, sizeof(strBuf));
  }
  os << "\n";
}
