#ifndef CONFIG_FORMATIONS_H
#define CONFIG_FORMATIONS_H

#include "config/FormationTypeInfo.h"
#include "config/FormationTypes.h"
#include "geometry/VecPosition.h"

#include <iosfwd>

class PlayerSettings;

// The team's formations, read from the formation file, with the current
// formation and the agent's own slot (its player number - 1). Computes where
// a slot should stand given the ball, the nearest opponent and who holds the
// ball. Formation numbers and slots are checked: out-of-range ones are
// refused with a message and change nothing.
class Formations {
public:
  // Reads the file (with a message when it is missing or bad, the formations
  // then keep what could be read or their defaults), then selects the
  // formation and the slot. Without a file name nothing is read.
  Formations(const char* strFile, FormationT curFormation, int iPlayerInFormation);

  // True when the whole file was read without a refused line or block.
  bool readFormations(const char* strFile);

  bool setFormation(FormationT formation);
  FormationT getFormation() const { return m_curFormation; }
  bool setPlayerInFormation(int iSlot);
  int getPlayerInFormation() const { return m_iPlayerInFormation; }

  // The type of the slot (-1: the agent's own) in the current formation;
  // PT_ILLEGAL for a slot out of range.
  PlayerT getPlayerType(int iSlot = -1) const;
  // The formation with this number, null when there is none.
  const FormationTypeInfo* getFormationTypeInfo(int iFormation) const;

  // The strategic position of the slot (-1: the agent's own) in the current
  // formation: the home position attracted by the ball, kept at a distance
  // from the opponent when the team holds the ball, marking the opponent when
  // it does not, and bounded in x, dMaxX last; with the ball in the own
  // penalty area, or deep within the bounds set below, a player who keeps
  // behind the ball may go below his smallest x to 2 m behind the ball (not
  // below x = -50). posAgent is not used. An unknown position for a slot out
  // of range.
  VecPosition getStrategicPosition(int iSlot, const VecPosition& posBall,
                                   const VecPosition& posAgent, const VecPosition& posOpp,
                                   double dMaxX, TBallHolder holder) const;

  // The deep ball outside the own penalty area that lets the players who
  // keep behind the ball go deeper too: nearer the own goal line than this x
  // and within this half width of the middle. By default the area's own
  // bounds, so only a ball in the area does.
  void setDeepBallHalfWidth(double dHalfWidth) { m_dDeepBallHalfWidth = dHalfWidth; }
  void setDeepBallX(double dX) { m_dDeepBallX = dX; }
  // Both from the player's parameter file.
  void takeSettings(const PlayerSettings& ps);

  // The seven formations, then the current formation and the own slot.
  void show(std::ostream& os) const;

private:
  FormationTypeInfo m_formationTypeInfo[MAX_FORMATION_TYPES];
  FormationT m_curFormation = FT_PLAY;
  int m_iPlayerInFormation = 0;
  double m_dDeepBallHalfWidth = 20.16;
  double m_dDeepBallX = -36.0;
};

#endif
