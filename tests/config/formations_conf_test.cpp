#include "config/Formations.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

const std::string kTeamFile = std::string(PROJECT_ROOT_DIR) + "/formations.conf";

TEST(TeamFormationFile, LoadsWithoutAMessage) {
  testing::internal::CaptureStderr();
  Formations f(kTeamFile.c_str(), FT_PLAY, 0);
  const bool bRead = f.readFormations(kTeamFile.c_str());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(bRead);
}

TEST(TeamFormationFile, GivesTheGoalkeeperToPlayerOneAndFieldRolesToTheOthers) {
  for (FormationT formation : {FT_INITIAL, FT_PLAY}) {
    for (int iPlayerNr = 1; iPlayerNr <= 11; ++iPlayerNr) {
      Formations f(kTeamFile.c_str(), formation, iPlayerNr - 1);
      const PlayerT type = f.getPlayerType();
      if (iPlayerNr == 1) {
        EXPECT_EQ(type, PT_GOALKEEPER) << formation;
      } else {
        EXPECT_GE(type, PT_DEFENDER_1) << formation << " player " << iPlayerNr;
        EXPECT_LE(type, PT_ATTACKER_2) << formation << " player " << iPlayerNr;
      }
    }
  }
}

// Before kick-off every player must stand in the own half, and the forwards
// outside the centre circle; the formation itself, not the bound, keeps them
// there.
TEST(TeamFormationFile, TheKickOffFormationStaysInTheOwnHalf) {
  Formations f(kTeamFile.c_str(), FT_INITIAL, 0);
  for (int iSlot = 0; iSlot < MAX_FORMATION_SLOTS; ++iSlot) {
    const VecPosition pos = f.getStrategicPosition(iSlot, VecPosition(0, 0), VecPosition(0, 0),
                                                   VecPosition(0, 0), 100.0, BH_NONE);
    EXPECT_LE(pos.getX(), -2.0) << "slot " << iSlot;
    EXPECT_GT(pos.getDistanceTo(VecPosition(0, 0)), 9.15) << "slot " << iSlot;
    EXPECT_LE(std::abs(pos.getY()), 34.0) << "slot " << iSlot;
  }
}

// In play every slot stays on the field wherever the ball is.
TEST(TeamFormationFile, ThePlayFormationKeepsEveryoneOnTheField) {
  Formations f(kTeamFile.c_str(), FT_PLAY, 0);
  const VecPosition balls[] = {{-50, -30}, {-50, 30}, {0, 0}, {50, -30}, {50, 30}, {30, 0}};
  for (const VecPosition& ball : balls) {
    for (int iSlot = 0; iSlot < MAX_FORMATION_SLOTS; ++iSlot) {
      const VecPosition pos =
          f.getStrategicPosition(iSlot, ball, ball, VecPosition(0, 0), 52.5, BH_NONE);
      EXPECT_LE(std::abs(pos.getX()), 52.5) << "slot " << iSlot << " ball " << ball;
      EXPECT_LE(std::abs(pos.getY()), 34.0) << "slot " << iSlot << " ball " << ball;
    }
  }
}

} // namespace
