// Construction and the three ratings; the pass makers are in
// BasicPlayerAIPass.cpp.
#include "decision/BasicPlayerAI.h"

#include "config/PlayerSettings.h"
#include "config/ServerSettings.h"
#include "decision/RatingFeatures.h"
#include "geometry/Line.h"
#include "neuro/MLP.h"
#include "neuro/NeuroUtils.h"
#include "soccer/SoccerTypes.h"
#include "world/WorldModel.h"

#include <algorithm>
#include <iostream>

namespace {

// The rating given when no opponent takes part in a direct pass; it is no
// rating at all, so the pass is refused.
constexpr double NO_OPPONENT_RATING = 10000.0;
// The end speeds of a direct pass are tried in steps of this.
constexpr double PASS_SPEED_STEP = 0.1;
// The leading pass looks this far ahead of the teammate, in steps.
constexpr int LEADING_STEP = 2;
constexpr int LEADING_MAX = 48;
constexpr double GOAL_LINE_X = 52.5;

} // namespace

BasicPlayerAI::BasicPlayerAI(CommandQueue* act, WorldModel* wm, ServerSettings* ss,
                             PlayerSettings* ps)
    : BasicPlayer(act, wm, ss, ps) {
  // Step 1: the networks, in this order; each says once why it cannot serve.
  m_netDirectPass = loadNetwork(ps->getDirectPassParamsFile(), RatingFeatures::DIRECT_PASS_INPUTS,
                                "direct pass", &m_bDirectPassUsable);
  m_netLeadingPass =
      loadNetwork(ps->getLeadingPassParamsFile(), RatingFeatures::LEADING_PASS_INPUTS,
                  "leading pass", &m_bLeadingPassUsable);
  m_netShot = loadNetwork(ps->getShotParamsFile(), RatingFeatures::SHOT_INPUTS, "shot",
                          &m_bShotUsable);
  // Step 2: the buffers, for the sizes the ratings write (a usable network
  // has exactly these inputs), so that rating never allocates.
  m_inDirectPass = std::make_unique<float[]>(RatingFeatures::DIRECT_PASS_INPUTS);
  m_outDirectPass = std::make_unique<float[]>(std::max(1, m_netDirectPass->getOutputs()));
  m_inLeadingPass = std::make_unique<float[]>(RatingFeatures::LEADING_PASS_INPUTS);
  m_outLeadingPass = std::make_unique<float[]>(std::max(1, m_netLeadingPass->getOutputs()));
  m_inShot = std::make_unique<float[]>(RatingFeatures::SHOT_INPUTS);
  m_outShot = std::make_unique<float[]>(std::max(1, m_netShot->getOutputs()));
}

BasicPlayerAI::~BasicPlayerAI() = default;

std::unique_ptr<MLP> BasicPlayerAI::loadNetwork(const char* strFile, int iInputs,
                                                const char* strWhat, bool* bUsable) {
  auto net = std::make_unique<MLP>(strFile, ACTIVATION_SIGMOID, NEURO_MODE_DEFAULT);
  const char* strWhy = nullptr;
  if (!net->isComplete())
    strWhy = "did not load completely";
  else if (net->getInputs() != iInputs)
    strWhy = "has the wrong number of inputs";
  else if (net->getOutputs() < 1)
    strWhy = "has no output";
  *bUsable = strWhy == nullptr;
  if (!*bUsable)
    std::cerr << "(BasicPlayerAI::BasicPlayerAI) the " << strWhat << " network '" << strFile
              << "' " << strWhy << " (needs " << iInputs
              << " inputs and an output); every " << strWhat << " is rated not ok\n";
  return net;
}

bool BasicPlayerAI::isDirectPassOk(ObjectT objTeam, double* dSpeed, double* dRating) {
  if (!WM->isConfidenceVeryGood(objTeam)) return false;
  if (!m_bDirectPassUsable) {
    if (dRating != nullptr) *dRating = 0.0;
    return false;
  }
  // Step 1: the pass line.
  const VecPosition posTeam = WM->getGlobalPosition(objTeam);
  const VecPosition posBall = WM->getBallPos();
  double dMin = NO_OPPONENT_RATING;
  float* in = m_inDirectPass.get();
  float* out = m_outDirectPass.get();

  // Step 2: for each opponent the best end speed, and the worst opponent.
  for (int i = 0; i < 11; ++i) {
    const ObjectT objOpp = SoccerTypes::getOpponentObjectFromIndex(i);
    if (!WM->isConfidenceVeryGood(objOpp)) continue;
    const VecPosition posOpp = WM->getGlobalPosition(objOpp);
    double dBest = 0.0;
    double dBestSpeed = 0.0;
    for (double dPassSpeed = PS->getFastPassEndSpeed(); dPassSpeed > PS->getPassEndSpeed();
         dPassSpeed -= PASS_SPEED_STEP) {
      const SoccerCommand kick = kickTo(posTeam, dPassSpeed);
      RatingFeatures::writeDirectPass(in, posBall, posTeam, posOpp,
                                      RatingFeatures::getBallMoveAfterKick(*WM, kick));
      m_netDirectPass->propagate(in, out);
      if (out[0] > dBest) {
        dBest = out[0];
        dBestSpeed = dPassSpeed;
      }
    }
    if (dBest < dMin) {
      dMin = dBest;
      *dSpeed = dBestSpeed;
    }
  }

  // Step 3: the rating.
  if (dRating != nullptr) *dRating = dMin;
  return NeuroUtils::round(dMin) == 1;
}

bool BasicPlayerAI::isLeadingPassOk(ObjectT objTeam, VecPosition* posPass, double* dSpeed,
                                    double* dRating) {
  if (!m_bLeadingPassUsable) {
    if (dRating != nullptr) *dRating = 0.0;
    return false;
  }
  // Step 1: the line from the teammate to the nearer goal post.
  const VecPosition posTeam = WM->getGlobalPosition(objTeam);
  const VecPosition posBall = WM->getBallPos();
  const double dHalfGoal = 0.5 * SS->getGoalWidth();
  const VecPosition posLow(GOAL_LINE_X, -dHalfGoal);
  const VecPosition posHigh(GOAL_LINE_X, dHalfGoal);
  const VecPosition posGoal =
      posTeam.getDistanceTo(posLow) < posTeam.getDistanceTo(posHigh) ? posLow : posHigh;
  const Line lineGoal = Line::makeLineFromTwoPoints(posTeam, posGoal);
  float* in = m_inLeadingPass.get();
  float* out = m_outLeadingPass.get();

  // Step 2: the candidate points ahead of the teammate, each rated against
  // its worst opponent.
  double dBestRating = 0.0;
  for (int i = LEADING_STEP; i <= LEADING_MAX; i += LEADING_STEP) {
    const VecPosition posCand =
        lineGoal.getPointOnLineClosestTo(VecPosition(posTeam.getX() + i, posTeam.getY()));
    const SoccerCommand kick = kickTo(posCand, PS->getPassEndSpeed());
    const double dBallMove = RatingFeatures::getBallMoveAfterKick(*WM, kick);
    double dMin = 1.0;
    for (int o = 0; o < 11; ++o) {
      const ObjectT objOpp = SoccerTypes::getOpponentObjectFromIndex(o);
      if (!WM->isConfidenceVeryGood(objOpp)) continue;
      RatingFeatures::writeLeadingPass(in, posBall, posTeam, posCand, WM->getGlobalPosition(objOpp),
                                       dBallMove);
      m_netLeadingPass->propagate(in, out);
      if (out[0] < dMin) dMin = out[0];
    }
    if (dMin > dBestRating) {
      dBestRating = dMin;
      *posPass = posCand;
    }
    if (posCand.getX() > GOAL_LINE_X) break;
  }

  // Step 3: the rating.
  if (dRating != nullptr) *dRating = dBestRating;
  *dSpeed = PS->getPassEndSpeed();
  return NeuroUtils::round(dBestRating) == 1;
}

bool BasicPlayerAI::isShotOk(VecPosition posShot, double* dRating) {
  if (!m_bShotUsable) {
    if (dRating != nullptr) *dRating = 0.0;
    return false;
  }
  const VecPosition posBall = WM->getBallPos();
  const VecPosition posGoalie = WM->getGlobalPosition(OBJECT_OPPONENT_GOALIE);
  const SoccerCommand kick = kickTo(posShot, SS->getBallSpeedMax());
  float* in = m_inShot.get();
  float* out = m_outShot.get();
  RatingFeatures::writeShot(in, posBall, posShot, posGoalie,
                            RatingFeatures::getBallMoveAfterKick(*WM, kick));
  m_netShot->propagate(in, out);
  if (dRating != nullptr) *dRating = out[0];
  return NeuroUtils::round(out[0]) == 1;
}
