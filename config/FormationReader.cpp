/*
 * Parses formation blocks with a line counter as its state: m_iLineInBlock says which of the
 * twelve lines comes next. read() drops comments and blank lines, readDataLine advances the
 * counter, and readBlockLine picks the parser for the line. Values gather in m_block until
 * applyBlock copies it into the store. m_bBlockGood is renewed with each block, while m_bAllRead
 * stays false after the first refusal. read() resets neither the counter nor m_bAllRead, so use a
 * new reader for each stream.
 */
#include "config/FormationReader.h"

#include "base/Parse.h"
#include "config/LineReader.h"
#include "config/NullText.h"

#include <cctype>
#include <cstdio>
#include <iostream>

namespace {

// Comments start in the first column; a line of white space is blank.
bool isSkippedLine(const char* strLine) {
  if (strLine[0] == '#') return true;
  for (const char* p = strLine; *p != '\0'; ++p)
    if (std::isspace(static_cast<unsigned char>(*p)) == 0) return false;
  return true;
}

} // namespace

// The array is held by reference and written by applyBlock, so it must outlive the reader.
FormationReader::FormationReader(FormationTypeInfo (&formations)[MAX_FORMATION_TYPES],
                                 const char* strFile)
    : m_formations(formations), m_strFile(textOrNull(strFile)) {}

bool FormationReader::read(std::istream& is) {
  LineReader reader(is);
  while (reader.readLine()) {
    if (!isSkippedLine(reader.getLine())) {
      readDataLine(reader.getLine(), reader.getLineNr(), reader.isTooLong());
    } else if (reader.isTooLong()) { // a long comment is lost, nothing else
      m_bAllRead = false;
      std::cerr << "(Formations::readFormations) '" << m_strFile << "' linenr "
                << reader.getLineNr() << ",  line longer than " << LineReader::MAX_LINE
                << " characters\n";
    }
  }
  if (reader.hasFailed()) {
    std::cerr << "(Formations::readFormations) Could not read file '" << m_strFile << "'\n";
    return false; // a block cut short by a read error is not applied
  }
  // A complete block has already set the counter back to LINE_FORMATION, so it is not applied
  // twice. After a last block of five lines the counter is 5, and those five lines are applied
  // here.
  if (m_iLineInBlock != LINE_FORMATION && m_bBlockGood) applyBlock();
  return m_bAllRead;
}

// A line that is too long still takes its place in the block, so that the
// blocks after it stay in step.
void FormationReader::readDataLine(const char* strLine, int iLineNr, bool bTooLong) {
  if (m_iLineInBlock == LINE_FORMATION) m_bBlockGood = true;
  if (bTooLong) {
    char strReason[64];
    std::snprintf(strReason, sizeof(strReason), "line longer than %zu characters",
                  LineReader::MAX_LINE);
    refuseBlock(iLineNr, strReason);
  } else if (m_bBlockGood) {
    // Once a block is refused, its other lines are only counted, not parsed.
    readBlockLine(strLine, iLineNr);
  }
  if (++m_iLineInBlock == LINES_IN_BLOCK) {
    if (m_bBlockGood) applyBlock();
    m_iLineInBlock = LINE_FORMATION;
  }
}

void FormationReader::readFormationNumber(const char* strLine, int iLineNr) {
  const char* strCursor = strLine;
  m_iFormation = Parse::parseFirstInt(&strCursor);
  if (isValidFormation(m_iFormation)) {
    // Starting from the stored formation lets a block cut short by the end of the file keep the
    // old values for the lines it lacks.
    m_block = m_formations[m_iFormation];
    return;
  }
  char strReason[64];
  std::snprintf(strReason, sizeof(strReason), "formation number %d not in 0..%d", m_iFormation,
                MAX_FORMATION_TYPES - 1);
  refuseBlock(iLineNr, strReason);
}

void FormationReader::readBlockLine(const char* strLine, int iLineNr) {
  switch (m_iLineInBlock) {
  case LINE_FORMATION:
    readFormationNumber(strLine, iLineNr);
    break;
  case LINE_HOME_X:
  case LINE_HOME_Y:
    readHomeLine(strLine);
    break;
  case LINE_PLAYER_TYPE:
    readPlayerTypeLine(strLine, iLineNr);
    break;
  default:
    readTypeLine(strLine);
    break;
  }
}

void FormationReader::readHomeLine(const char* strLine) {
  const char* strCursor = strLine;
  for (int i = 0; i < MAX_FORMATION_SLOTS; ++i) {
    // A line with too few numbers is no error: at the end of the text the parser gives 0.0, so
    // with ten numbers slot 10 gets 0.0.
    const double d = Parse::parseFirstDouble(&strCursor);
    if (m_iLineInBlock == LINE_HOME_X)
      m_block.setXPosHome(d, i);
    else
      m_block.setYPosHome(d, i);
  }
}

void FormationReader::readPlayerTypeLine(const char* strLine, int iLineNr) {
  const char* strCursor = strLine;
  for (int i = 0; i < MAX_FORMATION_SLOTS; ++i) {
    const int iType = Parse::parseFirstInt(&strCursor);
    // The range is checked before the cast and the store. A missing number reads as 0, which
    // passes as PT_ILLEGAL. The first bad type ends the line, so it gives one message, not eleven.
    if (!isValidPlayerType(iType)) {
      char strReason[64];
      std::snprintf(strReason, sizeof(strReason), "player type %d of player %d not in 0..%d", iType,
                    i + 1, MAX_PLAYER_TYPES - 1);
      refuseBlock(iLineNr, strReason);
      return;
    }
    m_block.setPlayerType(static_cast<PlayerT>(iType), i);
  }
}

void FormationReader::readTypeLine(const char* strLine) {
  const char* strCursor = strLine;
  for (int i = 0; i < MAX_PLAYER_TYPES; ++i) {
    PlayerTypeInfo* info = m_block.getPlayerTypeInfo(static_cast<PlayerT>(i));
    // The flag is read as an integer, and only 1 means true. The `continue` keeps the cursor in
    // step: going on to parseFirstDouble would use up a second number for the same type.
    if (m_iLineInBlock == LINE_BEHIND_BALL) {
      info->setBehindBall(Parse::parseFirstInt(&strCursor) == 1);
      continue;
    }
    const double d = Parse::parseFirstDouble(&strCursor);
    switch (m_iLineInBlock) {
    case LINE_ATTR_X:
      info->setAttrX(d);
      break;
    case LINE_ATTR_Y:
      info->setAttrY(d);
      break;
    case LINE_HOME_RADIUS:
      info->setHomePosRadius(d);
      break;
    case LINE_PREFERED_DIST:
      info->setPreferedDistToOpp(d);
      break;
    case LINE_DIST_IN_FRONT:
      info->setDistInFrontOfOpp(d);
      break;
    case LINE_MIN_X:
      info->setMinX(d);
      break;
    // Only LINE_MAX_X is left here. A new kind of line needs its own case, or it would end up as
    // the maximal x.
    default:
      info->setMaxX(d);
      break;
    }
  }
}

void FormationReader::refuseBlock(int iLineNr, const char* strReason) {
  m_bBlockGood = false;
  m_bAllRead = false;
  std::cerr << "(Formations::readFormations) '" << m_strFile << "' linenr " << iLineNr << ",  "
            << strReason << "; block refused\n";
}

// Call this only while m_bBlockGood is true: a formation number out of range refuses the block,
// and that is what keeps this index within the array.
void FormationReader::applyBlock() {
  m_block.setFormationType(static_cast<FormationT>(m_iFormation));
  m_formations[m_iFormation] = m_block;
}
