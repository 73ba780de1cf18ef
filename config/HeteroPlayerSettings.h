#ifndef CONFIG_HETERO_PLAYER_SETTINGS_H
#define CONFIG_HETERO_PLAYER_SETTINGS_H

#include "base/Unknown.h"

#include <iosfwd>

// The values of one heterogeneous player type, in the order in which the
// server's player_type message gives them. Adopting a type copies them into
// the server parameters with their setters, in this same order. Values not
// yet received are unknown.
class HeteroPlayerSettings {
public:
  double getPlayerSpeedMax() const { return m_dPlayerSpeedMax; }
  bool setPlayerSpeedMax(double d) { return assign(m_dPlayerSpeedMax, d); }
  double getStaminaIncMax() const { return m_dStaminaIncMax; }
  bool setStaminaIncMax(double d) { return assign(m_dStaminaIncMax, d); }
  double getPlayerDecay() const { return m_dPlayerDecay; }
  bool setPlayerDecay(double d) { return assign(m_dPlayerDecay, d); }
  double getInertiaMoment() const { return m_dInertiaMoment; }
  bool setInertiaMoment(double d) { return assign(m_dInertiaMoment, d); }
  double getDashPowerRate() const { return m_dDashPowerRate; }
  bool setDashPowerRate(double d) { return assign(m_dDashPowerRate, d); }
  double getPlayerSize() const { return m_dPlayerSize; }
  bool setPlayerSize(double d) { return assign(m_dPlayerSize, d); }
  double getKickableMargin() const { return m_dKickableMargin; }
  bool setKickableMargin(double d) { return assign(m_dKickableMargin, d); }
  double getKickRand() const { return m_dKickRand; }
  bool setKickRand(double d) { return assign(m_dKickRand, d); }
  double getExtraStamina() const { return m_dExtraStamina; }
  bool setExtraStamina(double d) { return assign(m_dExtraStamina, d); }
  double getEffortMax() const { return m_dEffortMax; }
  bool setEffortMax(double d) { return assign(m_dEffortMax, d); }
  double getEffortMin() const { return m_dEffortMin; }
  bool setEffortMin(double d) { return assign(m_dEffortMin, d); }

  // One line: each value after the server's name of the quantity.
  void show(std::ostream& os) const;

private:
  static bool assign(double& dMember, double d) {
    dMember = d;
    return true;
  }

  double m_dPlayerSpeedMax = UnknownDoubleValue;
  double m_dStaminaIncMax = UnknownDoubleValue;
  double m_dPlayerDecay = UnknownDoubleValue;
  double m_dInertiaMoment = UnknownDoubleValue;
  double m_dDashPowerRate = UnknownDoubleValue;
  double m_dPlayerSize = UnknownDoubleValue;
  double m_dKickableMargin = UnknownDoubleValue;
  double m_dKickRand = UnknownDoubleValue;
  double m_dExtraStamina = UnknownDoubleValue;
  double m_dEffortMax = UnknownDoubleValue;
  double m_dEffortMin = UnknownDoubleValue;
};

#endif
