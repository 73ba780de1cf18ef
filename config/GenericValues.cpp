/*
 * Keeps a list of named settings that point at variables elsewhere, and reads and saves them as
 * lines of text. Settings must be registered with addSetting() before readValues() can accept
 * their names. Each line read is split into a name and a value by readLine(), and setValue() finds
 * the entry and lets it convert the text. Saving goes through show() into a temporary file, which
 * replaces the target only once it has been written completely.
 */
#include "config/GenericValues.h"

#include "config/LineReader.h"
#include "config/NullText.h"

#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <unistd.h>

namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

// Empty lines and comments: "#" first, or after exactly one blank.
bool isSkippedLine(const char* strLine) {
  // A line of blanks alone is not skipped. It goes on to readLine(), which finds no words in it
  // and reports an error.
  return strLine[0] == '\0' || strLine[0] == '#' || (isBlank(strLine[0]) && strLine[1] == '#');
}

enum WordResult { WORD_NONE, WORD_READ, WORD_TOO_LONG };

// Copies the next white-space separated word at the cursor into strWord
// (iSize bytes) and moves the cursor past it.
WordResult readWord(const char** strCursor, char* strWord, std::size_t iSize) {
  const char* p = *strCursor;
  while (*p != '\0' && std::isspace(static_cast<unsigned char>(*p)) != 0)
    ++p;
  const char* strStart = p;
  while (*p != '\0' && std::isspace(static_cast<unsigned char>(*p)) == 0)
    ++p;
  *strCursor = p;
  // The cursor has already moved past the word at this point, so after a word that is too long the
  // next call goes on with the following one.
  const std::size_t iLength = static_cast<std::size_t>(p - strStart);
  if (iLength == 0) return WORD_NONE;
  if (iLength >= iSize) return WORD_TOO_LONG;
  std::memcpy(strWord, strStart, iLength);
  strWord[iLength] = '\0';
  return WORD_READ;
}

// A name next to the target that no other save of this process uses at the
// same time, so the rename that completes a save is the only step that
// touches the target.
std::string temporaryNameFor(const char* strFile) {
  // The process number keeps processes apart and the atomic counter keeps threads apart. For
  // "conf" in process 812 the names are "conf.tmp812.0", "conf.tmp812.1" and so on. Staying in the
  // target's directory keeps the rename within one file system.
  static std::atomic<unsigned> iCounter{0};
  return std::string(strFile) + ".tmp" + std::to_string(static_cast<long>(getpid())) + "." +
         std::to_string(iCounter++);
}

// Copies the old contents for an append. A target that does not exist yet is
// simply empty.
bool copyOldContents(const char* strFile, std::ostream& os) {
  std::ifstream is(strFile, std::ios::binary);
  if (!is.is_open()) return true;
  char buf[4096];
  // The last read usually comes up short and sets the fail state although it delivered data, hence
  // the test of gcount. A file of 5000 bytes is copied as 4096 and then 904.
  while (is.read(buf, sizeof(buf)) || is.gcount() > 0)
    os.write(buf, is.gcount());
  // Reaching the end sets the end and fail bits but not the bad bit, so only a real read error
  // counts as failure.
  return !is.bad();
}

} // namespace

// A negative limit becomes 0, and addSetting() then refuses every setting. The flag keeps a null
// class name apart from an empty one, so getClassName() can give null back.
GenericValues::GenericValues(const char* strClassName, int iMaxValues)
    : m_strClassName(strClassName != nullptr ? strClassName : ""),
      m_bHasClassName(strClassName != nullptr), m_iMaxValues(iMaxValues > 0 ? iMaxValues : 0) {
  m_values.reserve(static_cast<std::size_t>(m_iMaxValues));
}

GenericValues::~GenericValues() = default;

const char* GenericValues::getClassName() const {
  return m_bHasClassName ? m_strClassName.c_str() : nullptr;
}

bool GenericValues::addSetting(const char* strName, void* ptrValue, GenericValueKind kind,
                               std::size_t iSize) {
  if (strName == nullptr || ptrValue == nullptr) {
    std::cerr << "(GenericValues::addSetting) setting '" << textOrNull(strName)
              << "' needs a name and a value\n";
    return false;
  }
  // The first registration of a name stays in force. This is tested before the limit, so a
  // duplicate is reported as such even when the list is full.
  if (getValuePtr(strName) != nullptr) {
    std::cerr << "Setting '" << strName << "' already installed.\n";
    return false;
  }
  if (getValuesTotal() >= m_iMaxValues) {
    std::cerr << "GenericValues::addSetting buffer for " << textOrNull(getClassName())
              << " is full (cannot add '" << strName << "')\n";
    return false;
  }
  // With a size of 0 no text could ever be stored, not even an empty one, because its NUL needs a
  // byte.
  if (kind == GENERIC_VALUE_STRING && iSize == 0) {
    std::cerr << "(GenericValues::addSetting) text setting '" << strName
              << "' needs the size of its buffer\n";
    return false;
  }
  // The reserve at construction keeps this from reallocating, so pointers
  // handed out by getValuePtr stay valid.
  m_values.emplace_back(strName, ptrValue, kind, iSize);
  return true;
}

GenericValueT* GenericValues::getValuePtr(const char* strName) {
  // The cast only removes the const added for the call. This object is not const here, so the
  // pointer may be written through, and the search exists just once.
  return const_cast<GenericValueT*>(static_cast<const GenericValues*>(this)->getValuePtr(strName));
}

const GenericValueT* GenericValues::getValuePtr(const char* strName) const {
  if (strName == nullptr) return nullptr;
  // Every registration and every line read searches a few hundred names;
  // most differ in their first character, which is compared inline.
  for (const GenericValueT& value : m_values) {
    const char* strValueName = value.getName();
    if (strValueName[0] == strName[0] && std::strcmp(strValueName, strName) == 0) return &value;
  }
  return nullptr;
}

char* GenericValues::getValue(const char* strName, char* strBuf, std::size_t iBufSize) const {
  if (strBuf == nullptr || iBufSize == 0) return strBuf;
  const GenericValueT* value = getValuePtr(strName);
  if (value == nullptr) {
    // An unknown name gives the same empty text as an empty setting; getValuePtr() tells the two
    // apart.
    strBuf[0] = '\0';
    return strBuf;
  }
  return value->getValue(strBuf, iBufSize);
}

bool GenericValues::setValue(const char* strName, const char* strValue) {
  GenericValueT* value = getValuePtr(strName);
  return value != nullptr && value->setValue(strValue);
}

bool GenericValues::readValues(const char* strFile, const char* strSeparator) {
  std::ifstream is;
  if (strFile != nullptr) is.open(strFile);
  if (!is.is_open()) {
    std::cerr << "(GenericValues::readValues) Could not open file '" << textOrNull(strFile)
              << "'\n";
    return false;
  }
  bool bAllRead = true;
  LineReader reader(is);
  // A bad line is reported and reading goes on, so the good lines around it still take effect.
  // When a name occurs twice, the later line wins.
  while (reader.readLine()) {
    if (reader.isTooLong()) {
      std::cerr << "(GenericValues::readValues) '" << strFile << "' linenr " << reader.getLineNr()
                << ",  line longer than " << LineReader::MAX_LINE << " characters\n";
      bAllRead = false;
    } else if (!isSkippedLine(reader.getLine()) &&
               !readLine(strFile, reader.getLineNr(), reader.getLine(), strSeparator)) {
      bAllRead = false;
    }
  }
  // The loop ends in the same way at the end of the file and on a read error. Values set before
  // the error keep their new contents.
  if (reader.hasFailed()) {
    std::cerr << "(GenericValues::readValues) Could not read file '" << strFile << "'\n";
    return false;
  }
  return bAllRead;
}

bool GenericValues::readLine(const char* strFile, int iLineNr, const char* strLine,
                             const char* strSeparator) {
  // The separator is blanked out in a copy, so the error message below can show the line as it was
  // read.
  char strWork[LineReader::MAX_LINE + 1];
  std::snprintf(strWork, sizeof(strWork), "%s", strLine);
  if (strSeparator != nullptr && strSeparator[0] != '\0') {
    char* strFound = std::strstr(strWork, strSeparator);
    // Only the first separator is replaced, by as many blanks as it is long. With "=" the line
    // "a=b=c" becomes "a b=c", which gives the name a and the value b=c. Words after the value are
    // ignored.
    if (strFound != nullptr) std::memset(strFound, ' ', std::strlen(strSeparator));
  }
  char strName[MAX_WORD];
  char strValue[MAX_WORD];
  const char* strCursor = strWork;
  const WordResult name = readWord(&strCursor, strName, sizeof(strName));
  const WordResult value = readWord(&strCursor, strValue, sizeof(strValue));
  if (name == WORD_TOO_LONG || value == WORD_TOO_LONG)
    std::cerr << "(GenericValues::readValues) '" << strFile << "' linenr " << iLineNr
              << ",  word longer than " << MAX_WORD - 1 << " characters\n";
  // setValue() runs only when both words were read, as the buffers are not filled otherwise. It is
  // false for an unknown name or a value that is refused. A word that is too long therefore gives
  // two messages, its own and the general one.
  if (name == WORD_READ && value == WORD_READ && setValue(strName, strValue)) return true;
  std::cerr << "(GenericValues::readValues) '" << strFile << "' linenr " << iLineNr
            << ",  error in '" << strLine << "'\n";
  return false;
}

// Until the rename the target is only read, so a save that fails leaves its old contents in place.
bool GenericValues::saveValues(const char* strFile, const char* strSeparator, bool bAppend) {
  if (strFile == nullptr || strFile[0] == '\0') {
    std::cerr << "Could not open file '" << textOrNull(strFile) << "'\n";
    return false;
  }
  const std::string strTemporary = temporaryNameFor(strFile);
  std::ofstream os(strTemporary, std::ios::binary | std::ios::trunc);
  if (!os.is_open()) {
    std::cerr << "Could not open file '" << strFile << "'\n";
    return false;
  }
  // For an append the old contents go in first and the settings follow. If the copy fails nothing
  // more is written, and the temporary file is removed below.
  bool bWritten = !bAppend || copyOldContents(strFile, os);
  if (bWritten) show(os, strSeparator);
  // Closing writes out what is still buffered, and an error such as a full disk may show up only
  // then, so the state is tested after it.
  os.close();
  bWritten = bWritten && !os.fail();
  // The rename is tried only after a complete write. If either step fails, the temporary file is
  // removed so that none is left behind.
  if (!bWritten || std::rename(strTemporary.c_str(), strFile) != 0) {
    std::remove(strTemporary.c_str());
    std::cerr << "(GenericValues::saveValues) Could not write file '" << strFile << "'\n";
    return false;
  }
  return true;
}

// The lines come in the order of registration. Reading them back needs the same separator, or one
// that leaves white space between name and value.
void GenericValues::show(std::ostream& os, const char* strSeparator) const {
  for (const GenericValueT& value : m_values)
    value.show(os, strSeparator);
}
