#ifndef CONFIG_PLAYER_TYPE_INFO_H
#define CONFIG_PLAYER_TYPE_INFO_H

#include "base/Unknown.h"
#include "config/FormationTypes.h"

#include <iosfwd>

// The numbers of one player type in one formation: how strongly its strategic
// position follows the ball (attraction), how it marks or gets free of the
// nearest opponent, and the range of x it keeps to. Unset numbers are unknown.
class PlayerTypeInfo {
public:
  PlayerTypeInfo() = default;
  PlayerTypeInfo(PlayerT playerType, double dAttrX, double dAttrY, double dHomePosRadius,
                 double dPreferedDistToOpp, double dDistInFrontOfOpp, double dMinX, double dMaxX,
                 bool bBehindBall);

  bool setValues(PlayerT playerType, double dAttrX, double dAttrY, double dHomePosRadius,
                 double dPreferedDistToOpp, double dDistInFrontOfOpp, double dMinX, double dMaxX,
                 bool bBehindBall);

  PlayerT getPlayerType() const { return m_playerType; }
  bool setPlayerType(PlayerT playerType);
  double getAttrX() const { return m_dAttrX; }
  bool setAttrX(double dAttrX);
  double getAttrY() const { return m_dAttrY; }
  bool setAttrY(double dAttrY);
  double getHomePosRadius() const { return m_dHomePosRadius; }
  bool setHomePosRadius(double dHomePosRadius);
  double getPreferedDistToOpp() const { return m_dPreferedDistToOpp; }
  bool setPreferedDistToOpp(double dPreferedDistToOpp);
  double getDistInFrontOfOpp() const { return m_dDistInFrontOfOpp; }
  bool setDistInFrontOfOpp(double dDistInFrontOfOpp);
  double getMinX() const { return m_dMinX; }
  bool setMinX(double dMinX);
  double getMaxX() const { return m_dMaxX; }
  bool setMaxX(double dMaxX);
  bool getBehindBall() const { return m_bBehindBall; }
  bool setBehindBall(bool bBehindBall);

  // "(" the nine values in the order of the constructor, ", " between them,
  // the type as a number and the flag as 0 or 1, then ")" and a line end.
  void show(std::ostream& os) const;

private:
  PlayerT m_playerType = PT_ILLEGAL;
  double m_dAttrX = UnknownDoubleValue;
  double m_dAttrY = UnknownDoubleValue;
  double m_dHomePosRadius = UnknownDoubleValue;
  double m_dPreferedDistToOpp = UnknownDoubleValue;
  double m_dDistInFrontOfOpp = UnknownDoubleValue;
  double m_dMinX = UnknownDoubleValue;
  double m_dMaxX = UnknownDoubleValue;
  bool m_bBehindBall = false;
};

#endif
