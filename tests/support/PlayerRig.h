#ifndef TESTS_SUPPORT_PLAYER_RIG_H
#define TESTS_SUPPORT_PLAYER_RIG_H

#include "config/Formations.h"
#include "config/PlayerSettings.h"
#include "config/ServerSettings.h"
#include "world/WorldModel.h"

// The objects main() builds for one player, wired as main() wires them:
// default server and client parameters, the formations and a world model
// over them. Tests and benchmarks start from here. The formations come from
// the built-in default or from the team's own file; the agent takes the
// formation slot given.
struct PlayerRig {
  enum class Formation { BuiltIn, TeamFile };

  explicit PlayerRig(int iSlot = 0, Formation formation = Formation::BuiltIn,
                     const char* strTeam = "Alpha")
      : formations(formation == Formation::TeamFile ? PROJECT_ROOT_DIR "/formations.conf" : nullptr,
                   FT_PLAY, iSlot),
        wm(&ss, &ps, &formations) {
    // The formation settings of the parameter file, as the player takes them.
    formations.takeSettings(ps);
    wm.setOurTeamName(strTeam);
  }
  PlayerRig(const PlayerRig&) = delete;
  PlayerRig& operator=(const PlayerRig&) = delete;

  // Makes the model a registered player of `side` with `iNumber`, as the
  // message reader records the server's reply in the inbox, with a body
  // sense of `iCycle` when it is not negative; the model takes it over.
  void registerAgent(SideT side, int iNumber, int iCycle = -1) {
    {
      SenseInbox::Access in = wm.getInbox().access();
      in->setSide(side);
      in->setPlayerNumber(iNumber);
      in->setAgentObjectType(SoccerTypes::getTeammateObjectFromIndex(iNumber - 1));
      if (iCycle >= 0) in->setTimeLastSenseMessage(Time(iCycle, 0));
    }
    wm.applySensoryInput();
  }

  // Hands a visual message of the current cycle to the model as the message
  // reader does, and lets the model parse it.
  void see(const char* strMsg) {
    {
      SenseInbox::Access in = wm.getInbox().access();
      in->storeSeeMessage(strMsg);
      in->setTimeLastSeeMessage(wm.getCurrentTime());
    }
    wm.applySensoryInput();
    wm.processLastSeeMessage();
  }

  ServerSettings ss;
  PlayerSettings ps;
  Formations formations;
  WorldModel wm;
};

#endif
