/*
 * Delegates reading to readBoundedLine, counting only the lines it delivers.
 */
#include "config/LineReader.h"

#include "base/BoundedLine.h"

#include <istream>

LineReader::LineReader(std::istream& is) : m_is(is) {
  m_strLine[0] = '\0';
}

bool LineReader::readLine() {
  if (!readBoundedLine(m_is, m_strLine, MAX_LINE, &m_bTooLong)) return false;
  ++m_iLineNr;
  return true;
}

bool LineReader::hasFailed() const {
  // Plain end of input sets eofbit, not badbit.
  return m_is.bad();
}
