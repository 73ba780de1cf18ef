#ifndef CONFIG_GENERIC_VALUE_T_H
#define CONFIG_GENERIC_VALUE_T_H

#include <cstddef>
#include <iosfwd>
#include <string>

// What the untyped member pointer of a registered value points to.
enum GenericValueKind {
  GENERIC_VALUE_DOUBLE = 0,
  GENERIC_VALUE_STRING = 1,
  GENERIC_VALUE_BOOLEAN = 2,
  GENERIC_VALUE_INTEGER = 3
};

// One named setting: a name and a pointer to a member of the store that
// registered it (not owned), read and written as text. A text member carries
// the size of its buffer, so a value that does not fit is refused instead of
// overrunning it. Doubles are written with as many digits as it takes to read
// them back unchanged, and no more.
class GenericValueT {
public:
  // Longest text a value of any kind but text needs, with its NUL.
  static constexpr std::size_t MAX_NUMBER_TEXT = 32;

  // iSize is the size in bytes of a text member's buffer; other kinds ignore it.
  GenericValueT(const char* strName, void* ptrValue, GenericValueKind kind, std::size_t iSize = 0);

  const char* getName() const { return m_strName.c_str(); }
  GenericValueKind getKind() const { return m_kind; }

  // Converts the text by the kind into the member. False for a null text, an
  // unknown kind or a text that does not fit the member's buffer.
  bool setValue(const char* strValue);
  // Writes the value as text into strBuf (iBufSize bytes) and returns strBuf;
  // a value that does not fit leaves the empty text there (with a message).
  char* getValue(char* strBuf, std::size_t iBufSize) const;
  // name, separator, value and a line end; a boolean as "true" or "false".
  void show(std::ostream& os, const char* strSeparator) const;

private:
  std::string m_strName;
  void* m_ptrValue;
  GenericValueKind m_kind;
  std::size_t m_iSize;
};

#endif
