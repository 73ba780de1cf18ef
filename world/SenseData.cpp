/*
 * Records the content of each message in fixed-size storage for a later hand-over. Changes whose
 * order matters go through addEvent into one array, while times, texts and body-sense values
 * overwrite what was there before. Parameters and player types are stored beside the events.
 * clearApplied resets the counts and pending marks, so the reader has to apply the entries before
 * calling it. No method here takes a lock; that rests with whoever reaches the object.
 */
#include "world/SenseData.h"

#include "base/Invariant.h"
#include "soccer/SoccerTypes.h"

#include <cstdio>
#include <cstring>
#include <iostream>

namespace {

// Copies as much of `strSrc` as fits, always terminated.
// Every message passes here: a bounded copy, not a formatted print.
void copyText(char* strDst, std::size_t iSize, const char* strSrc) {
  if (iSize == 0) return;
  // The search for the end stops at iSize - 1, which leaves room for the terminator, and a null
  // source gives an empty text. With a 64-byte buffer and a 70-character name, n is 63 and the
  // '\0' lands in the last byte.
  const std::size_t n = strSrc != nullptr ? strnlen(strSrc, iSize - 1) : 0;
  if (n > 0) std::memcpy(strDst, strSrc, n);
  strDst[n] = '\0';
}

} // namespace

SenseData::SenseData() = default;

void SenseData::setTimeLastSenseMessage(Time time) {
  m_timeLastSenseMessage = time;
  // Only the sense and see time setters raise this flag, so events, texts or parameters stored
  // alone do not wake the waiting thread.
  m_bNewInfo = true;
}

void SenseData::setTimeLastSeeMessage(Time time) {
  m_timeLastSeeMessage = time;
  m_bNewInfo = true;
}

Time SenseData::getCurrentTime() const {
  // The number starts at -1, so the body-sense time also counts before it is set; only 0 switches
  // to the visual time.
  return m_iPlayerNumber != 0 ? m_timeLastSenseMessage : m_timeLastSeeMessage;
}

bool SenseData::setOurTeamName(const char* str) {
  copyText(m_strTeamName, sizeof(m_strTeamName), str);
  return true;
}

bool SenseData::setOppTeamName(const char* str) {
  copyText(m_strOpponentTeamName, sizeof(m_strOpponentTeamName), str);
  return true;
}

void SenseData::processNewAgentInfo(ViewQualityT vq, ViewAngleT va, double dStamina, double dEffort,
                                    double dSpeed, double dSpeedDir, double dHeadAngle) {
  // The values are matched to AgentSense's fields by position, so a reordering there would
  // silently swap these doubles.
  m_agentSense = AgentSense{vq, va, dStamina, dEffort, dSpeed, dSpeedDir, dHeadAngle};
}

double SenseData::getAgentViewFrequency() const {
  return getViewFrequency(m_agentSense.viewAngle, m_agentSense.viewQuality);
}

void SenseData::storeSeeMessage(const char* strMsg) {
  copyText(m_strLastSeeMessage, sizeof(m_strLastSeeMessage), strMsg);
  ++m_iSeeMessageCount;
}

void SenseData::storeSenseMessage(const char* strMsg) {
  copyText(m_strLastSenseMessage, sizeof(m_strLastSenseMessage), strMsg);
}

void SenseData::storeHearMessage(const char* strMsg) {
  copyText(m_strLastHearMessage, sizeof(m_strLastHearMessage), strMsg);
}

SenseEvent* SenseData::addEvent(SenseEvent::Kind kind) {
  // A full array keeps the earliest 128 events and returns null for later ones, so a caller must
  // test the pointer before filling in fields.
  if (m_iNrEvents >= MAX_EVENTS) {
    ++m_iNrDroppedEvents;
    return nullptr;
  }
  PLAYER_INVARIANT(m_iNrEvents >= 0);
  // The slot may still hold an event from before clearApplied, so it is reset in full; fields this
  // kind leaves unset then read as defaults.
  SenseEvent* ev = &m_events[m_iNrEvents++];
  *ev = SenseEvent();
  ev->kind = kind;
  return ev;
}

void SenseData::setPlayMode(PlayModeT pm, RefereeMessageT rm, int iCycle) {
  if (SenseEvent* ev = addEvent(SenseEvent::PLAY_MODE)) {
    ev->playMode = pm;
    ev->refereeMessage = rm;
    ev->time = Time(iCycle, 0);
  }
}

void SenseData::addOneToGoalDiff() {
  if (SenseEvent* ev = addEvent(SenseEvent::GOAL_DIFF)) ev->iValue = 1;
}

void SenseData::subtractOneFromGoalDiff() {
  if (SenseEvent* ev = addEvent(SenseEvent::GOAL_DIFF)) ev->iValue = -1;
}

void SenseData::processSeeGlobalInfo(ObjectT o, Time time, VecPosition pos, VecPosition vel,
                                     double dBodyAngle, double dNeckAngle) {
  if (SenseEvent* ev = addEvent(SenseEvent::SEE_GLOBAL)) {
    ev->object = o;
    ev->time = time;
    ev->pos = pos;
    ev->vel = vel;
    ev->dBody = dBodyAngle;
    ev->dNeck = dNeckAngle;
  }
}

void SenseData::processCatchedBall(RefereeMessageT rm, Time time) {
  if (SenseEvent* ev = addEvent(SenseEvent::CATCH)) {
    ev->refereeMessage = rm;
    ev->time = time;
  }
}

void SenseData::setNextPlayerForPenalty() {
  addEvent(SenseEvent::NEXT_PENALTY_PLAYER);
}

bool SenseData::updateSSToHeteroPlayerType(int iIndex) {
  // Known, unlike pending, outlasts clearApplied, so a type announced before an earlier hand-over
  // is still accepted.
  if (!isHeteroPlayerKnown(iIndex)) {
    std::cerr << "(WorldModel::updateSSToHeteroPlayerType) unknown player type " << iIndex << "\n";
    return false;
  }
  SenseEvent* ev = addEvent(SenseEvent::CHANGE_PLAYER_TYPE);
  if (ev == nullptr) return false;
  ev->iValue = iIndex;
  return true;
}

bool SenseData::setTeammateType(int iNumber, int iType) {
  if (iNumber < 1 || iNumber > 11 || iType < 0 || iType >= MAX_HETERO_TYPES) return false;
  SenseEvent* ev = addEvent(SenseEvent::TEAMMATE_TYPE);
  if (ev == nullptr) return false;
  ev->object = SoccerTypes::getTeammateObjectFromIndex(iNumber - 1);
  ev->iValue = iType;
  return true;
}

bool SenseData::setTeamGraphicOk(int iX, int iY) {
  if (iX < 0 || iX >= 32 || iY < 0 || iY >= 8) return false;
  m_bTeamGraphicOk[iX][iY] = true;
  // Counts accepted calls, not distinct tiles: a tile reported twice raises it twice.
  ++m_iTeamGraphicOkCount;
  return true;
}

bool SenseData::getTeamGraphicOk(int iX, int iY) const {
  return iX >= 0 && iX < 32 && iY >= 0 && iY < 8 && m_bTeamGraphicOk[iX][iY];
}

bool SenseData::storePlayerMessage(int iSender, const char* strMsg, int iCycle) {
  copyText(m_strPlayerMsg, sizeof(m_strPlayerMsg), strMsg);
  m_iCycleMsg = iCycle;
  m_timePlayerMsg = getCurrentTime();
  m_iMessageSender = iSender;
  ++m_iPlayerMsgCount;
  return true;
}

bool SenseData::storeServerParam(const char* strName, const char* strValue) {
  // Over-long texts are refused whole: a name of 63 characters fits with its terminator, one of 64
  // does not, so the copies below never cut.
  if (strName == nullptr || strValue == nullptr || std::strlen(strName) >= PendingParam::MAX_NAME ||
      std::strlen(strValue) >= PendingParam::MAX_VALUE)
    return false;
  if (m_iNrParams >= MAX_PARAMS) {
    std::cerr << "(WorldModel::storeServerParam) too many parameters, dropped " << strName << "\n";
    return false;
  }
  copyText(m_params[m_iNrParams].strName, PendingParam::MAX_NAME, strName);
  copyText(m_params[m_iNrParams].strValue, PendingParam::MAX_VALUE, strValue);
  ++m_iNrParams;
  return true;
}

bool SenseData::processNewHeteroPlayer(int iIndex, const HeteroPlayerSettings& type) {
  if (iIndex < 0 || iIndex >= MAX_HETERO_TYPES) {
    std::cerr << "(WorldModel::processNewHeteroPlayer) player type " << iIndex << " beyond the "
              << MAX_HETERO_TYPES << " types the store holds\n";
    return false;
  }
  // A repeated index replaces the settings and marks the type pending again.
  m_heteroTypes[iIndex] = type;
  m_bHeteroKnown[iIndex] = true;
  m_bHeteroPending[iIndex] = true;
  return true;
}

bool SenseData::isHeteroPlayerPending(int iIndex) const {
  return iIndex >= 0 && iIndex < MAX_HETERO_TYPES && m_bHeteroPending[iIndex];
}

bool SenseData::isHeteroPlayerKnown(int iIndex) const {
  return iIndex >= 0 && iIndex < MAX_HETERO_TYPES && m_bHeteroKnown[iIndex];
}

bool SenseData::processQueuedCommands(SoccerCommand* commands, int iNr) {
  return m_commands.processQueuedCommands(commands, iNr, getCurrentTime());
}

bool SenseData::isQueuedActionPerformed() const {
  return m_commands.isQueuedActionPerformed(m_timeLastSenseMessage);
}

void SenseData::setSendFractions(double dNoSee, double dSeeBegin, double dSeeEnd) {
  m_dWaitNoSee = dNoSee;
  m_dWaitSeeBegin = dSeeBegin;
  m_dWaitSeeEnd = dSeeEnd;
}

void SenseData::clearApplied() {
  // Old entries stay in the arrays until overwritten. The known marks and the settings are kept,
  // since later type changes are checked against them.
  m_iNrEvents = 0;
  m_iNrDroppedEvents = 0;
  m_iNrParams = 0;
  for (bool& b : m_bHeteroPending)
    b = false;
}

double getViewFrequency(ViewAngleT va, ViewQualityT vq) {
  double dWidth = 0.0;
  switch (va) {
  case VA_NARROW:
    dWidth = 0.5;
    break;
  case VA_NORMAL:
    dWidth = 1.0;
    break;
  case VA_WIDE:
    dWidth = 2.0;
    break;
  default:
    break;
  }
  double dQuality = 0.0;
  switch (vq) {
  case VQ_HIGH:
    dQuality = 1.0;
    break;
  case VQ_LOW:
    dQuality = 0.5;
    break;
  default:
    break;
  }
  // Wide with low quality gives 2.0 * 0.5 = 1.0, the same as normal with high; a factor left at 0
  // makes the product 0.
  return dWidth * dQuality;
}
