/*
 * Prints the eleven stored quantities as name and value pairs on a single line; one not yet
 * received shows the number that stands for unknown.
 */
#include "config/HeteroPlayerSettings.h"

#include <ostream>

void HeteroPlayerSettings::show(std::ostream& os) const {
  os << "player_speed_max " << m_dPlayerSpeedMax << " stamina_inc_max " << m_dStaminaIncMax
     << " player_decay " << m_dPlayerDecay << " inertia_moment " << m_dInertiaMoment
     << " dash_power_rate " << m_dDashPowerRate << " player_size " << m_dPlayerSize
     << " kickable_margin " << m_dKickableMargin << " kick_rand " << m_dKickRand
     << " extra_stamina " << m_dExtraStamina << " effort_max " << m_dEffortMax << " effort_min "
     << m_dEffortMin << "\n";
}
