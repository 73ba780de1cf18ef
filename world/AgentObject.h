#ifndef WORLD_AGENT_OBJECT_H
#define WORLD_AGENT_OBJECT_H

#include "soccer/SenseT.h"
#include "world/PlayerObject.h"
#include "world/Stamina.h"

// The agent itself: what the body sense tells (view mode, stamina, speed
// relative to the neck, body direction relative to the neck) and the
// correction that the last self-localisation applied.
class AgentObject : public PlayerObject {
public:
  explicit AgentObject(double dStaminaMax = 4000.0);

  void show(std::ostream& os) const override;
  void show(const char* strTeamName, std::ostream& os) const;

  bool setViewAngle(ViewAngleT va);
  ViewAngleT getViewAngle() const { return m_viewAngle; }
  bool setViewQuality(ViewQualityT vq);
  ViewQualityT getViewQuality() const { return m_viewQuality; }

  bool setStamina(Stamina sta);
  Stamina getStamina() const { return m_stamina; }

  bool setSpeedRelToNeck(VecPosition v);
  VecPosition getSpeedRelToNeck() const { return m_velSpeedRelToNeck; }
  bool setBodyAngleRelToNeck(double ang);
  double getBodyAngleRelToNeck() const { return m_angBodyAngleRelToNeck; }
  bool setPositionDifference(VecPosition p);
  VecPosition getPositionDifference() const { return m_posPositionDifference; }

  // Sets the neck direction and, with it, the body direction from the body's
  // angle relative to the neck. No time stamp changes.
  bool setGlobalNeckAngle(double ang);
  using PlayerObject::setGlobalNeckAngle;

private:
  ViewAngleT m_viewAngle = VA_ILLEGAL;
  ViewQualityT m_viewQuality = VQ_ILLEGAL;
  Stamina m_stamina;
  VecPosition m_velSpeedRelToNeck;
  double m_angBodyAngleRelToNeck = UnknownAngleValue;
  VecPosition m_posPositionDifference;
};

#endif
