#include "config/Formations.h"

#include "base/Unknown.h"
#include "config/FormationReader.h"
#include "config/NullText.h"
#include "config/PlayerSettings.h"

#include <cmath>
#include <fstream>
#include <iostream>

namespace {

// Beyond this |y| the ball drags a player towards the side line only half as
// much, so the team does not crowd the touch line.
constexpr double kSideAttractionY = 25.5;

// The own penalty area. With the ball inside it, a player who keeps behind
// the ball may go deeper than his smallest x, to just behind the ball, but
// not closer to the goal line than kDeepestX.
constexpr double kOwnPenaltyX = -36.0;
constexpr double kPenaltyHalfWidth = 20.16;
constexpr double kBehindBallInArea = 2.0;
constexpr double kDeepestX = -50.0;

// The slot itself, or the agent's own for -1; -1 (with a message) when it is out of range.
int resolveSlot(const char* strFunction, int iSlot, int iOwnSlot) {
  if (iSlot == -1) return iOwnSlot;
  if (isValidSlot(iSlot)) return iSlot;
  std::cerr << "(Formations::" << strFunction << ") slot " << iSlot << " not in 0.."
            << MAX_FORMATION_SLOTS - 1 << "\n";
  return -1;
}

bool isNoOpponent(const VecPosition& posOpp) {
  return posOpp.getX() == 0.0 && posOpp.getY() == 0.0;
}

} // namespace

Formations::Formations(const char* strFile, FormationT curFormation, int iPlayerInFormation) {
  for (int i = 0; i < MAX_FORMATION_TYPES; ++i)
    m_formationTypeInfo[i].setFormationType(static_cast<FormationT>(i));
  if (strFile == nullptr || strFile[0] == '\0')
    std::cerr << "(Formations::Formations) No Filename given\n";
  else if (!readFormations(strFile))
    std::cerr << "(Formations::Formations) Error reading file\n";
  setFormation(curFormation);
  setPlayerInFormation(iPlayerInFormation);
}

bool Formations::readFormations(const char* strFile) {
  std::ifstream is;
  if (strFile != nullptr) is.open(strFile);
  if (!is.is_open()) {
    std::cerr << "(Formations::readFormations) Could not open file '" << textOrNull(strFile)
              << "'\n";
    return false;
  }
  FormationReader reader(m_formationTypeInfo, strFile);
  return reader.read(is);
}

bool Formations::setFormation(FormationT formation) {
  if (!isValidFormation(formation)) {
    std::cerr << "(Formations::setFormation) formation " << static_cast<int>(formation)
              << " not in 0.." << MAX_FORMATION_TYPES - 1 << "\n";
    return false;
  }
  m_curFormation = formation;
  return true;
}

bool Formations::setPlayerInFormation(int iSlot) {
  if (!isValidSlot(iSlot)) {
    std::cerr << "(Formations::setPlayerInFormation) slot " << iSlot << " not in 0.."
              << MAX_FORMATION_SLOTS - 1 << "\n";
    return false;
  }
  m_iPlayerInFormation = iSlot;
  return true;
}

PlayerT Formations::getPlayerType(int iSlot) const {
  iSlot = resolveSlot("getPlayerType", iSlot, m_iPlayerInFormation);
  if (iSlot == -1) return PT_ILLEGAL;
  return m_formationTypeInfo[m_curFormation].getPlayerType(iSlot);
}

const FormationTypeInfo* Formations::getFormationTypeInfo(int iFormation) const {
  return isValidFormation(iFormation) ? &m_formationTypeInfo[iFormation] : nullptr;
}

VecPosition Formations::getStrategicPosition(int iSlot, const VecPosition& posBall,
                                             const VecPosition& /*posAgent*/,
                                             const VecPosition& posOpp, double dMaxX,
                                             TBallHolder holder) const {
  iSlot = resolveSlot("getStrategicPosition", iSlot, m_iPlayerInFormation);
  if (iSlot == -1) return VecPosition(UnknownDoubleValue, UnknownDoubleValue);
  const FormationTypeInfo& formation = m_formationTypeInfo[m_curFormation];
  const PlayerTypeInfo& info = *formation.getPlayerTypeInfoOfPlayer(iSlot);

  const VecPosition posHome = formation.getPosHome(iSlot);
  VecPosition pos(posHome.getX() + info.getAttrX() * posBall.getX(),
                  posHome.getY() + info.getAttrY() * posBall.getY());

  if (holder == BH_TEAMMATES && !isNoOpponent(posOpp) &&
      pos.getDistanceTo(posOpp) < info.getPreferedDistToOpp()) {
    // Get free: step back from the opponent along the line through it.
    pos = posOpp + (pos - posOpp).setMagnitude(info.getPreferedDistToOpp());
  } else if (holder == BH_OPPONENTS && !isNoOpponent(posOpp) &&
             posOpp.getDistanceTo(pos) < info.getHomePosRadius()) {
    // Mark: stand between the opponent and the ball, seen from just on the
    // own-goal side of the opponent.
    const VecPosition posAnchor = posOpp - VecPosition(1.0, 0.0);
    pos = posAnchor + (posBall - posAnchor).setMagnitude(info.getDistInFrontOfOpp());
  }

  if (std::fabs(pos.getY()) > kSideAttractionY)
    pos.setY(pos.getY() - 0.5 * info.getAttrY() * posBall.getY());
  if (info.getBehindBall() && posBall.getX() < pos.getX()) pos.setX(posBall.getX());
  const bool bBallInOwnArea =
      posBall.getX() < kOwnPenaltyX && std::fabs(posBall.getY()) < kPenaltyHalfWidth;
  const bool bBallDeep = bBallInOwnArea || (posBall.getX() < m_dDeepBallX &&
                                            std::fabs(posBall.getY()) < m_dDeepBallHalfWidth);
  const double dMinX = bBallDeep && info.getBehindBall()
                           ? std::fmax(kDeepestX, std::fmin(info.getMinX(),
                                                            posBall.getX() - kBehindBallInArea))
                           : info.getMinX();
  if (pos.getX() > info.getMaxX())
    pos.setX(info.getMaxX());
  else if (pos.getX() < dMinX)
    pos.setX(dMinX);
  if (pos.getX() > dMaxX) pos.setX(dMaxX);
  return pos;
}

void Formations::takeSettings(const PlayerSettings& ps) {
  m_dDeepBallHalfWidth = ps.getDeepBallHalfWidth();
  m_dDeepBallX = ps.getDeepBallX();
}

void Formations::show(std::ostream& os) const {
  for (const FormationTypeInfo& formation : m_formationTypeInfo)
    formation.show(os);
  os << "Current formation: " << static_cast<int>(m_curFormation) << "\n";
  os << "Player nr in formation: " << m_iPlayerInFormation << "\n";
}
