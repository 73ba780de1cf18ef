#ifndef CONFIG_GENERIC_VALUES_H
#define CONFIG_GENERIC_VALUES_H

#include "config/GenericValueT.h"

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

// A registry of named settings. A subclass owns the typed members and
// registers each one, in its constructor, under its configuration name; the
// base then reads and writes them by name as text: from parameter files of
// "name <separator> value" lines, from a name and a text as the server's
// messages deliver them, and back to a stream or a file. Values keep their
// registration order; names are unique. The registered pointers point into the
// subclass, so a store is neither copied nor moved.
//
// File lines longer than MAX_LINE characters and words longer than
// MAX_WORD - 1 characters are errors of their line: they are reported, the
// line is skipped and reading goes on.
class GenericValues {
public:
  static constexpr std::size_t MAX_LINE = 255;
  static constexpr std::size_t MAX_WORD = 112;

  GenericValues(const char* strClassName, int iMaxValues);
  virtual ~GenericValues();
  GenericValues(const GenericValues&) = delete;
  GenericValues& operator=(const GenericValues&) = delete;

  // The name given at construction, or null when none was given.
  const char* getClassName() const;
  int getValuesTotal() const { return static_cast<int>(m_values.size()); }
  int getMaxValues() const { return m_iMaxValues; }

  // iSize: the buffer size of a text member (required for that kind).
  bool addSetting(const char* strName, void* ptrValue, GenericValueKind kind,
                  std::size_t iSize = 0);
  // The value registered under exactly this name, or null.
  GenericValueT* getValuePtr(const char* strName);
  const GenericValueT* getValuePtr(const char* strName) const;

  // The value's text in strBuf (iBufSize bytes); the empty text for an
  // unknown name or a value that does not fit.
  virtual char* getValue(const char* strName, char* strBuf, std::size_t iBufSize) const;
  virtual bool setValue(const char* strName, const char* strValue);
  // Applies every good line of the file; false when the file cannot be opened
  // or any line failed.
  virtual bool readValues(const char* strFile, const char* strSeparator);
  // Writes all values (after the file's old contents when bAppend) to a
  // temporary file next to strFile and renames it over strFile, so a failed
  // write leaves the old file as it was and returns false.
  virtual bool saveValues(const char* strFile, const char* strSeparator, bool bAppend);
  // Every value in registration order, one "name<separator>value" line each.
  virtual void show(std::ostream& os, const char* strSeparator) const;

private:
  bool readLine(const char* strFile, int iLineNr, const char* strLine, const char* strSeparator);

  std::string m_strClassName;
  bool m_bHasClassName;
  int m_iMaxValues;
  std::vector<GenericValueT> m_values;
};

#endif
