#ifndef CONFIG_SERVER_SETTINGS_H
#define CONFIG_SERVER_SETTINGS_H

#include "config/GenericValues.h"
#include "config/ServerSettingsTable.h"
#include "config/SettingsTable.h"

#include <cstddef>

// The soccer server's parameters under the server's own names: field and
// object sizes, the movement and stamina model, command bounds, timing,
// offside, tackle and penalty rules. Defaults are the server's; a parameter
// file and then the server's parameter messages override them through
// setValue/readValues, and adopting a player type overrides some through the
// setters. Two values are derived and kept consistent on every change: the
// largest distance at which the ball is kickable ("dMaximalKickDist") and the
// largest at which it is felt without being seen ("dMaximalFeelDist"); a value
// given for either is replaced by the computed one at once.
class ServerSettings : public GenericValues {
public:
  static constexpr int MAX_VALUES = 136;
  static constexpr std::size_t LOG_FILE_SIZE = 257;

  ServerSettings();

  bool setValue(const char* strName, const char* strValue) override;
  bool readValues(const char* strFile, const char* strSeparator) override;

  // One getter and one setter per key, in registration order. Written by
  // hand: getSimulatorStep, milliseconds per cycle as the server runs
  // ("simulator_step" times "slow_down_factor"); the setters of the sizes
  // and margins that the derived values depend on; setLogFile, false (with a
  // message) for a null name or one that does not fit. The derived values
  // have no setter: they are always the computed ones.
  SERVER_SETTINGS_TABLE(SETTINGS_ACCESSORS)

  // A server that takes no negative dash power ("min_dash_power" 0, as from
  // version 14 on) runs a player backwards with a dash in direction 180,
  // at "back_dash_rate" of the forward push; an older one with a negative
  // power, at the full push. The server does not tell a client of protocol
  // 9.35 "min_dash_power", "back_dash_rate" nor "side_dash_rate", and it
  // performs a negative power as none, so their defaults are the newer
  // server's; an older server's go in a server parameter file (-s).
  bool isBackDashByDirection() const { return getMinDashPower() >= 0.0; }

  // Such a server also takes a dash in any direction relative to the body
  // (in whole degrees): its push is the forward push times this rate, falling
  // linearly from 1 straight ahead to "side_dash_rate" at 90 degrees and on
  // to "back_dash_rate" at 180. 1 for every direction on an older server,
  // which dashes only along the body.
  double getDashDirRate(double dDir) const;

  // A tackle of negative power pushes the ball backwards with at most
  // "max_back_tackle_power" (0 from version 12 on, and not sent to a client
  // of protocol 9.35): on such a server it leaves the ball where it goes.
  bool isBackTackleUseful() const { return getMaxBackTacklePower() > 0.0; }

private:
  void registerValues();
  void computeMaximalKickDist();
  void computeMaximalFeelDist();

  SERVER_SETTINGS_TABLE(SETTINGS_MEMBER)
};

static_assert(0 SERVER_SETTINGS_TABLE(SETTINGS_COUNT) == ServerSettings::MAX_VALUES,
              "every server parameter has its place in the store");

#endif
