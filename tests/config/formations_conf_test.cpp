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

// The back four (slots 1 to 4) move with the ball, 10 to 12 m behind it,
// wait in front of the own penalty area until the ball is inside it, and
// short of x = -8 however far up the ball is.
TEST(TeamFormationFile, TheBackFourFollowTheBallAndHoldTheFrontOfTheArea) {
  Formations f(kTeamFile.c_str(), FT_PLAY, 0);
  for (double dBallX : {-20.0, -10.0, 0.0}) {
    for (int iSlot = 1; iSlot <= 4; ++iSlot) {
      const VecPosition pos = f.getStrategicPosition(iSlot, VecPosition(dBallX, 0), VecPosition(),
                                                     VecPosition(0, 0), 52.5, BH_NONE);
      EXPECT_GE(dBallX - pos.getX(), 10.0) << "slot " << iSlot << " ball x " << dBallX;
      EXPECT_LE(dBallX - pos.getX(), 12.0) << "slot " << iSlot << " ball x " << dBallX;
    }
  }
  for (int iSlot = 1; iSlot <= 4; ++iSlot) {
    const VecPosition outside = f.getStrategicPosition(iSlot, VecPosition(-30, 0), VecPosition(),
                                                       VecPosition(0, 0), 52.5, BH_NONE);
    EXPECT_DOUBLE_EQ(outside.getX(), -36.0) << "slot " << iSlot;
    const VecPosition inside = f.getStrategicPosition(iSlot, VecPosition(-44, 0), VecPosition(),
                                                      VecPosition(0, 0), 52.5, BH_NONE);
    EXPECT_LE(inside.getX(), -44.0) << "slot " << iSlot;
    EXPECT_GE(inside.getX(), -46.0) << "slot " << iSlot;
    for (double dBallX : {10.0, 25.0, 50.0}) {
      const VecPosition ahead = f.getStrategicPosition(iSlot, VecPosition(dBallX, 0), VecPosition(),
                                                       VecPosition(0, 0), 52.5, BH_NONE);
      EXPECT_LE(ahead.getX(), -8.0) << "slot " << iSlot << " ball x " << dBallX;
    }
  }
}

} // namespace
