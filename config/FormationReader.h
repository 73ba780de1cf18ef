#ifndef CONFIG_FORMATION_READER_H
#define CONFIG_FORMATION_READER_H

#include "config/FormationTypeInfo.h"
#include "config/FormationTypes.h"

#include <iosfwd>

// Reads the formation file format into the formations of a store. Data lines
// come in blocks of twelve: the formation number, then home x, home y and
// player type of the eleven slots, then the eight numbers of each kind of the
// eight player types. A block is gathered aside and applied only when it
// holds no error, so a bad block changes nothing; a block cut short by the end
// of the file applies the lines it has. Comment and blank lines do not count.
class FormationReader {
public:
  FormationReader(FormationTypeInfo (&formations)[MAX_FORMATION_TYPES], const char* strFile);

  // False when any line or block was refused (each with a message).
  bool read(std::istream& is);

private:
  enum BlockLine {
    LINE_FORMATION = 0,
    LINE_HOME_X,
    LINE_HOME_Y,
    LINE_PLAYER_TYPE,
    LINE_ATTR_X,
    LINE_ATTR_Y,
    LINE_HOME_RADIUS,
    LINE_PREFERED_DIST,
    LINE_DIST_IN_FRONT,
    LINE_BEHIND_BALL,
    LINE_MIN_X,
    LINE_MAX_X,
    LINES_IN_BLOCK
  };

  void readDataLine(const char* strLine, int iLineNr, bool bTooLong);
  void readBlockLine(const char* strLine, int iLineNr);
  void readFormationNumber(const char* strLine, int iLineNr);
  void readHomeLine(const char* strLine);
  void readPlayerTypeLine(const char* strLine, int iLineNr);
  void readTypeLine(const char* strLine);
  void refuseBlock(int iLineNr, const char* strReason);
  void applyBlock();

  FormationTypeInfo (&m_formations)[MAX_FORMATION_TYPES];
  const char* m_strFile;
  FormationTypeInfo m_block; // the block being read, applied when complete
  int m_iFormation = 0;
  int m_iLineInBlock = LINE_FORMATION;
  bool m_bBlockGood = true;
  bool m_bAllRead = true;
};

#endif
