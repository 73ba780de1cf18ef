#ifndef CONFIG_PLAYER_SETTINGS_TABLE_H
#define CONFIG_PLAYER_SETTINGS_TABLE_H

// Every client parameter once: X(KIND, TYPE, MEMBER, NAME, KEY, DEFAULT), in
// registration order (see config/SettingsTable.h).
// clang-format off
#define PLAYER_SETTINGS_TABLE(X) \
  X(PLAIN, double, m_dPlayerConfThr, PlayerConfThr, "player_conf_thr", 0.88) \
  X(PLAIN, double, m_dPlayerHighConfThr, PlayerHighConfThr, "player_high_conf_thr", 0.92) \
  X(PLAIN, double, m_dBallConfThr, BallConfThr, "ball_conf_thr", 0.9) \
  X(PLAIN, double, m_dPlayerDistTolerance, PlayerDistTolerance, "player_dist_tolerance", 6.0) \
  X(PLAIN, double, m_dPlayerWhenToTurnAngle, PlayerWhenToTurnAngle, "player_when_to_turn", 20.0) \
  X(PLAIN, double, m_dPlayerWhenToKick, PlayerWhenToKick, "player_when_to_kick", 0.85) \
  X(PLAIN, int, m_iPlayerWhenToIntercept, PlayerWhenToIntercept, "player_when_to_intercept", 40) \
  X(PLAIN, double, m_dClearBallDist, ClearBallDist, "clear_ball_dist", 5.0) \
  X(PLAIN, double, m_dClearBallOppMaxDist, ClearBallOppMaxDist, "clear_ball_opp_max_dist", 30.0) \
  X(PLAIN, double, m_dClearBallToSideAngle, ClearBallToSideAngle, "clear_ball_side_angle", 17.0) \
  X(PLAIN, double, m_dConeWidth, ConeWidth, "cone_width", 0.5) \
  X(PLAIN, double, m_dPassEndSpeed, PassEndSpeed, "pass_end_speed", 1.2) \
  X(PLAIN, double, m_dFastPassEndSpeed, FastPassEndSpeed, "fast_pass_end_speed", 1.8) \
  X(PLAIN, double, m_dPassExtraX, PassExtraX, "pass_extra_x", 0.0) \
  X(PLAIN, double, m_dFractionWaitNoSee, FractionWaitNoSee, "wait_no_see", 0.61) \
  X(PLAIN, double, m_dFractionWaitSeeBegin, FractionWaitSeeBegin, "wait_see_begin", 0.7) \
  X(PLAIN, double, m_dFractionWaitSeeEnd, FractionWaitSeeEnd, "wait_see_end", 0.85) \
  X(PLAIN, double, m_dMarkDistance, MarkDistance, "mark_distance", 5.0) \
  X(PLAIN, double, m_dStratAreaRadius, StratAreaRadius, "strat_area_radius", 5.0) \
  X(PLAIN, double, m_dShootRiskProbability, ShootRiskProbability, "shoot_risk_prob", 0.87) \
  X(PLAIN, int, m_iCyclesCatchWait, CyclesCatchWait, "cycles_catch_wait", 20) \
  X(PLAIN, int, m_iServerTimeOut, ServerTimeOut, "server_time_out", 9) \
  X(PLAIN, int, m_iRuntimeOneThread, RuntimeOneThread, "runtime_one_thread", 1) \
  X(PLAIN, int, m_iSendEarlyNoSee, SendEarlyNoSee, "send_early_no_see", 0) \
  X(PLAIN, int, m_iSendFromReceipt, SendFromReceipt, "send_from_receipt", 0) \
  X(PLAIN, double, m_dHoldBackAfter, HoldBackAfter, "hold_back_after", 0.9) \
  X(PLAIN, int, m_iAdaptSendOnLate, AdaptSendOnLate, "adapt_send_on_late", 0) \
  X(PLAIN, double, m_dDribbleAngThr, DribbleAngThr, "dribble_ang_thr", 20.0) \
  X(PLAIN, double, m_dTurnWithBallAngThr, TurnWithBallAngThr, "turn_with_ball_ang_thr", 45.0) \
  X(PLAIN, double, m_dTurnWithBallFreezeThr, TurnWithBallFreezeThr, "turn_with_ball_freeze_thr", 0.2) \
  X(PLAIN, int, m_iCompressionLevel, CompressionLevel, "compress_level", -1) \
  X(PLAIN, double, m_dGoalieGuardDistMin, GoalieGuardDistMin, "goalie_guard_dist_min", 1.0) \
  X(PLAIN, double, m_dGoalieGuardDistMax, GoalieGuardDistMax, "goalie_guard_dist_max", 2.5) \
  X(PLAIN, double, m_dGoalieGuardDistShare, GoalieGuardDistShare, "goalie_guard_dist_share", 0.1) \
  X(PLAIN, int, m_iGoalieStepOutMargin, GoalieStepOutMargin, "goalie_step_out_margin", 1) \
  X(PLAIN, double, m_dGoalieShotPostMargin, GoalieShotPostMargin, "goalie_shot_post_margin", 1.0) \
  X(PLAIN, int, m_iGoalieSaveAslant, GoalieSaveAslant, "goalie_save_aslant", 1) \
  X(PLAIN, double, m_dGoalieNarrowViewDist, GoalieNarrowViewDist, "goalie_narrow_view_dist", 25.0) \
  X(PLAIN, double, m_dPassMinRating, PassMinRating, "pass_min_rating", 0.7) \
  X(PLAIN, double, m_dPassProgressWeight, PassProgressWeight, "pass_progress_weight", 0.5) \
  X(PLAIN, int, m_iPassMinMargin, PassMinMargin, "pass_min_margin", 2) \
  X(PLAIN, double, m_dPassMarginWeight, PassMarginWeight, "pass_margin_weight", 0.03) \
  X(PLAIN, double, m_dShotMaxDist, ShotMaxDist, "shot_max_dist", 25.0) \
  X(PLAIN, double, m_dShotMinRating, ShotMinRating, "shot_min_rating", 0.8) \
  X(PLAIN, double, m_dClearPressureDist, ClearPressureDist, "clear_pressure_dist", 6.0) \
  X(PLAIN, int, m_iKickOffLong, KickOffLong, "kick_off_long", 0) \
  X(PLAIN, int, m_iDashSideways, DashSideways, "dash_sideways", 1) \
  X(PLAIN, double, m_dTackleMinProbability, TackleMinProbability, "tackle_min_probability", 0.8) \
  X(PLAIN, double, m_dPressBlockDist, PressBlockDist, "press_block_dist", 1.0) \
  X(PLAIN, double, m_dPressBlockMaxX, PressBlockMaxX, "press_block_max_x", 52.5) \
  X(PLAIN, double, m_dCoverDist, CoverDist, "cover_dist", 7.0) \
  X(PLAIN, double, m_dCoverMaxX, CoverMaxX, "cover_max_x", 0.0) \
  X(PLAIN, double, m_dMarkThreatDist, MarkThreatDist, "mark_threat_dist", 40.0) \
  X(PLAIN, double, m_dMarkRadius, MarkRadius, "mark_radius", 15.0) \
  X(PLAIN, double, m_dMarkCloseDist, MarkCloseDist, "mark_close_dist", 1.5) \
  X(PLAIN, int, m_iWatchMarkedMan, WatchMarkedMan, "watch_marked_man", 1) \
  X(PLAIN, double, m_dDeadBallMoveShare, DeadBallMoveShare, "dead_ball_move_share", 0.5) \
  X(PLAIN, double, m_dTheirRestartDrop, TheirRestartDrop, "their_restart_drop", 8.0) \
  X(PLAIN, int, m_iMarkAtTheirRestart, MarkAtTheirRestart, "mark_at_their_restart", 0) \
  X(PLAIN, double, m_dDeepBallHalfWidth, DeepBallHalfWidth, "deep_ball_half_width", 35.0) \
  X(PLAIN, double, m_dDeepBallX, DeepBallX, "deep_ball_x", -36.0) \
  X(TEXT, FILE_NAME_SIZE, m_strDirectPassParamsFile, DirectPassParamsFile, "directpass_params_file", "weights/directpass.data") \
  X(TEXT, FILE_NAME_SIZE, m_strLeadingPassParamsFile, LeadingPassParamsFile, "leadingpass_params_file", "weights/leadingpass.data") \
  X(TEXT, FILE_NAME_SIZE, m_strShotParamsFile, ShotParamsFile, "shot_params_file", "weights/shot.data")
// clang-format on

#endif
