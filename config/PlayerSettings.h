#ifndef CONFIG_PLAYER_SETTINGS_H
#define CONFIG_PLAYER_SETTINGS_H

#include "config/GenericValues.h"
#include "config/PlayerSettingsTable.h"
#include "config/SettingsTable.h"

#include <cstddef>

// The player's own tuning: confidence thresholds of the world model,
// tolerances and thresholds of the skills, the fractions of a cycle after
// which commands are sent, the server time-out, the three network files, and
// what a coach tunes of the team's play (the goalkeeper's guard distance and
// when he steps out, ...).
// Built with the defaults; a client parameter file may override any of them.
// Values are read whenever they are used, so a change at run time takes
// effect at once; the network file names are read once, when the player is
// built.
class PlayerSettings : public GenericValues {
public:
  static constexpr int MAX_VALUES = 64;
  static constexpr std::size_t FILE_NAME_SIZE = 256;

  PlayerSettings();

  // One getter and one setter per key, in registration order. The setters of
  // the file names refuse (with a message) a name that does not fit.
  PLAYER_SETTINGS_TABLE(SETTINGS_ACCESSORS)

private:
  void registerValues();

  PLAYER_SETTINGS_TABLE(SETTINGS_MEMBER)
};

static_assert(0 PLAYER_SETTINGS_TABLE(SETTINGS_COUNT) <= PlayerSettings::MAX_VALUES,
              "every client parameter has its place in the store");

#endif
