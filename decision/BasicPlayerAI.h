#ifndef DECISION_BASIC_PLAYER_AI_H
#define DECISION_BASIC_PLAYER_AI_H

#include "decision/PassRace.h"
#include "geometry/VecPosition.h"
#include "skills/BasicPlayer.h"
#include "soccer/ObjectT.h"
#include "soccer/SoccerCommand.h"

#include <memory>

class MLP;

// The skills that need the trained pass and shot ratings. Three small
// networks (sigmoid, one rating in (0, 1) as output 0) rate a direct pass
// to a teammate, a leading pass into the space ahead of one, and a shot at
// a point of the opponents' goal; an action is good when its rating rounds
// to 1. A pass is rated against every opponent known very reliably and the
// worst of those ratings counts.
//
// The networks come from the description files that the client parameters
// "directpass_params_file", "leadingpass_params_file" and "shot_params_file"
// name. A network that did not load completely, or whose counts do not fit
// its rating (inputs other than RatingFeatures says, no output), is reported
// once at construction; its rater then answers "not ok" (rating 0) without
// evaluating anything.
//
// Each evaluation writes all inputs of its network afresh (the network
// divides its input buffer in place, so a buffer is never evaluated twice).
// The input and output buffers are made at construction: rating allocates
// nothing.
class BasicPlayerAI : public BasicPlayer {
public:
  BasicPlayerAI(CommandQueue* act, WorldModel* wm, ServerSettings* ss, PlayerSettings* ps);
  ~BasicPlayerAI();
  BasicPlayerAI(const BasicPlayerAI&) = delete;
  BasicPlayerAI& operator=(const BasicPlayerAI&) = delete;

  // Whether the network of each rating loaded and fits it.
  bool isDirectPassNetworkUsable() const { return m_bDirectPassUsable; }
  bool isLeadingPassNetworkUsable() const { return m_bLeadingPassUsable; }
  bool isShotNetworkUsable() const { return m_bShotUsable; }

  // The pass to `objTeam` at the end speed (from "fast_pass_end_speed"
  // down in steps of 0.1 while above "pass_end_speed") that rates best
  // against the opponent it rates worst against; that end speed goes to
  // `dSpeed`, that rating to `dRating` (may be null). False, outputs
  // untouched, for a teammate not known very reliably. With no opponent
  // known very reliably the rating is 10000 and the pass is refused.
  bool isDirectPassOk(ObjectT objTeam, double* dSpeed, double* dRating = nullptr);
  // The point ahead of `objTeam`, on its line to the nearer goal post, 2 to
  // 48 m further in x (up to the first point beyond the goal line), that
  // rates best against the opponent it rates worst against; it goes to
  // `posPass`, "pass_end_speed" to `dSpeed`, its rating to `dRating`.
  bool isLeadingPassOk(ObjectT objTeam, VecPosition* posPass, double* dSpeed,
                       double* dRating = nullptr);
  // The shot at `posShot` with "ball_speed_max" past the opponents'
  // goalkeeper (where the world model has it, however old).
  bool isShotOk(VecPosition posShot, double* dRating = nullptr);

  // The kick of the pass of the best value among the teammates 2 to 11
  // known very reliably (with bForward, only those ahead of the ball), onside
  // and rated ok and at least "pass_min_rating", never into the own penalty
  // area; the value is the rating plus "pass_progress_weight" times the
  // share of half the field's length it takes the ball towards their goal.
  // The receiver is announced with a say command queued at once. CMD_ILLEGAL,
  // nothing said, when there is none.
  SoccerCommand makeDirectPassIfNecessary(bool bForward);
  SoccerCommand makeLeadingPassIfNecessary(bool bForward);
  // The better of the best direct and the best leading pass.
  SoccerCommand makeBestPass(bool bForward);
  // The pass of an own set piece: direct, safe, to the receiver with the
  // most room, never into the middle in front of the own goal.
  SoccerCommand makeRestartPass();

private:
  // Loads one network and reports, once, why it cannot serve its rating.
  static std::unique_ptr<MLP> loadNetwork(const char* strFile, int iInputs, const char* strWhat,
                                          bool* bUsable);
  enum class PassChoice { Play, Restart };
  struct PassPlan {
    ObjectT objReceiver = OBJECT_ILLEGAL;
    VecPosition posTarget;
    double dSpeed = 0.0;
    double dRating = 0.0;
    double dValue = 0.0;
    bool bLeading = false;
  };
  // The race to the pass to `posTarget` arriving with `dEndSpeed`, between
  // `objTeam` and every opponent the world model has seen.
  PassRaceResult racePass(ObjectT objTeam, VecPosition posTarget, double dEndSpeed) const;
  // The search of the pass makers: the pass of the best value, if any.
  bool findBestPass(PassChoice choice, bool bForward, bool bLeading, PassPlan* plan);
  // Its kick, with the receiver announced.
  SoccerCommand makePass(const PassPlan& plan);
  SoccerCommand makePassIfNecessary(bool bForward, bool bLeading);
  // Queues the say command that names the receiver of a pass.
  void announcePassTo(ObjectT objTeam);

  std::unique_ptr<MLP> m_netDirectPass;
  std::unique_ptr<MLP> m_netLeadingPass;
  std::unique_ptr<MLP> m_netShot;
  std::unique_ptr<float[]> m_inDirectPass;
  std::unique_ptr<float[]> m_outDirectPass;
  std::unique_ptr<float[]> m_inLeadingPass;
  std::unique_ptr<float[]> m_outLeadingPass;
  std::unique_ptr<float[]> m_inShot;
  std::unique_ptr<float[]> m_outShot;
  bool m_bDirectPassUsable = false;
  bool m_bLeadingPassUsable = false;
  bool m_bShotUsable = false;
};

#endif
