/*
 * Gathers fixed numbers for the pitch geometry, movement limits, stamina, catching, tackling and
 * stoppages in one struct of compile-time constants, so no object of it is needed.
 */
#pragma once

// PitchConstants: the server parameters the physics and the referee use,
// with the values of the reference configuration (protocol 9.35 clients,
// default server). Changing one here changes the model, not the announced
// parameter text, which ParamsMessages keeps in the recorded form.
namespace pitch {

struct PitchConstants {
  // PenaltyReferee::goalX() in the header uses a literal 52.5 for the goal line, so a change to
  // this length has to be made there too.
  static constexpr double kPitchHalfLength = 52.5;
  static constexpr double kPitchHalfWidth = 34.0;
  // The outer bounds lie 5 beyond the pitch on each side: 57.5 - 52.5 and 39 - 34.
  static constexpr double kOuterHalfLength = 57.5;
  static constexpr double kOuterHalfWidth = 39.0;
  // Half of the announced goal_width: 14.02 / 2 = 7.01. The shoot-out adds the post radius to it
  // and accepts a crossing up to 7.07 from the middle.
  static constexpr double kGoalHalfWidth = 7.01;
  static constexpr double kGoalPostRadius = 0.06;
  static constexpr double kPenaltyAreaLength = 16.5;
  static constexpr double kPenaltyAreaHalfWidth = 20.16;
  static constexpr double kGoalAreaLength = 5.5;
  static constexpr double kGoalAreaHalfWidth = 9.16;
  static constexpr double kCenterCircleRadius = 9.15;
  static constexpr double kCornerKickMargin = 1.0;

  // Added to the half length and half width when the shoot-out tests whether the ball is out,
  // which puts the lines at 52.585 and 34.085.
  static constexpr double kBallSize = 0.085;
  static constexpr double kBallDecay = 0.94;
  static constexpr double kBallRand = 0.05;
  static constexpr double kBallAccelMax = 2.7;
  static constexpr double kBallSpeedMax = 3.0;

  static constexpr double kPlayerRand = 0.1;
  static constexpr double kPlayerAccelMax = 1.0;

  static constexpr double kMinDashPower = 0.0;
  static constexpr double kMaxDashPower = 100.0;
  static constexpr double kSideDashRate = 0.4;
  static constexpr double kBackDashRate = 0.7;
  static constexpr double kMaxPower = 100.0;
  static constexpr double kMinPower = -100.0;
  static constexpr double kMaxMoment = 180.0;
  static constexpr double kMaxNeckAngle = 90.0;

  static constexpr double kStaminaMax = 8000.0;
  static constexpr double kStaminaCapacity = 130600.0;
  static constexpr double kEffortDecThr = 0.3;
  static constexpr double kEffortDec = 0.005;
  static constexpr double kEffortIncThr = 0.6;
  static constexpr double kEffortInc = 0.01;
  static constexpr double kRecoverDecThr = 0.3;
  static constexpr double kRecoverDec = 0.002;
  static constexpr double kRecoverMin = 0.5;

  static constexpr double kCatchableAreaL = 1.2;
  static constexpr double kCatchableAreaW = 1.0;
  static constexpr double kCatchProbability = 1.0;
  static constexpr int kCatchBanCycle = 5;
  static constexpr int kGoalieMaxMoves = 2;

  static constexpr double kTackleDist = 2.0;
  static constexpr double kTackleBackDist = 0.0;
  static constexpr double kTackleWidth = 1.25;
  static constexpr double kTackleExponent = 6.0;
  static constexpr double kFoulExponent = 10.0;
  static constexpr double kTacklePowerRate = 0.027;
  static constexpr int kTackleCycles = 10;

  static constexpr int kPointToBan = 5;
  static constexpr int kPointToDuration = 20;

  static constexpr double kAudioCutDist = 50.0;
  static constexpr int kSayMsgSize = 10;

  // The waits of the shoot-out are not among these; they are in PenaltyReferee::Settings, where
  // they can differ from run to run.
  static constexpr int kDropBallTime = 100;
  static constexpr int kKickOffWait = 10;
  static constexpr int kGameOverWait = 100;
  static constexpr int kGoalStoppage = 50;
  static constexpr int kFaultStoppage = 30;
  static constexpr double kBallStuckArea = 3.0;
};

} // namespace pitch
