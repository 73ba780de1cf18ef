/*
 * Runs one player from registration with the server to the closing statistics. The constructor
 * sends the registration message. After that mainLoop() alternates between waiting for new
 * information and one playOnePass(), which updates the world model, lets decide() choose through
 * the role functions, and sends the queued commands when the cycle's conditions allow it.
 * test_only_update() is the other loop, with console lines in place of decisions. Both loops run
 * while m_bRunning holds and clear it when a wait fails.
 */
#include "decision/Player.h"

#include "base/Logger.h"
#include "config/Formations.h"
#include "config/ServerSettings.h"
#include "world/WorldModel.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <thread>

Player::Player(CommandQueue* act, WorldModel* wm, ServerSettings* ss, PlayerSettings* ps,
               Formations* fs, const char* strTeamName, double dVersion, int iReconnect)
    : BasicPlayerAI(act, wm, ss, ps), m_formations(fs), m_osConsole(&std::cout) {
  WM->setOurTeamName(strTeamName);

  // This blocks the constructing thread, so the object exists only after the wait and the message.
  std::this_thread::sleep_for(
      std::chrono::milliseconds(registrationWaitMs(fs->getPlayerInFormation())));

  char strMsg[3300];
  makeRegistrationMessage(strMsg, sizeof(strMsg), strTeamName, dVersion, iReconnect,
                          fs->getPlayerType() == PT_GOALKEEPER);
  ACT->sendMessage(strMsg);
}

// Staggers the registrations by place in the formation: place 1 waits 100 ms, place 11 waits 1100
// ms.
int Player::registrationWaitMs(int iPlayerInFormation) {
  return 100 * iPlayerInFormation;
}

// An iReconnect of -1 asks for a new registration; any other value reconnects under that number,
// and then dVersion and bGoalie have no effect. iSize must be at least 1, since strMsg[0] may be
// written.
void Player::makeRegistrationMessage(char* strMsg, std::size_t iSize, const char* strTeamName,
                                     double dVersion, int iReconnect, bool bGoalie) {
  int iLen = 0;
  if (iReconnect != -1)
    iLen = std::snprintf(strMsg, iSize, "(reconnect %s %d)", strTeamName, iReconnect);
  else if (bGoalie)
    iLen = std::snprintf(strMsg, iSize, "(init %s (version %.2f) (goalie))", strTeamName, dVersion);
  else
    iLen = std::snprintf(strMsg, iSize, "(init %s (version %.2f))", strTeamName, dVersion);
  // snprintf returns the length the whole text needs, so a result of iSize or more means it was
  // cut. A text of 3300 characters does not fit 3300 bytes because of the end mark; the message is
  // then emptied instead of left half finished.
  if (iLen < 0 || static_cast<std::size_t>(iLen) >= iSize) strMsg[0] = '\0';
}

void Player::mainLoop() {
  // Step 1: the first wait.
  if (!WM->waitForNewInformation()) m_bRunning = false;

  // Step 2: one pass a wake-up.
  while (m_bRunning) {
    // Leaving here skips the wait below, so a finished match goes straight to the statistics.
    if (!playOnePass()) break;
    if (!WM->waitForNewInformation()) m_bRunning = false;
  }

  // Step 3: the statistics.
  finishPlaying();
}

bool Player::playOnePass() {
  const ThinkTime::Clock::time_point timeWoken = ThinkTime::Clock::now();
  Log.logWithTime(3, "  start update_all");
  Log.setHeader(WM->getCurrentCycle(), WM->getPlayerNumber());
  // Without an update nothing is decided or sent, but the pass is still timed and the end of the
  // match still checked.
  if (WM->updateAll()) {
    decide();
    Log.logWithTime(3, "  determined action; waiting for new info");
    // After the cycle's visual message nothing more is waited for; with
    // send_early_no_see neither in a cycle that expects none.
    if (WM->getTimeLastSeeMessage() == WM->getCurrentTime() ||
        (PS->getSendEarlyNoSee() != 0 && !WM->isVisualExpected()))
      ACT->sendCommands();
  } else
    Log.logWithTime(3, "  HOLE no action determined; waiting for new info");
  // The time covers update, decision and sending, in microseconds since the wake-up.
  m_thinkTime.add(
      WM->getCurrentCycle(),
      std::chrono::duration<double, std::micro>(ThinkTime::Clock::now() - timeWoken).count());
  // The referee's time over ends the match: nothing is left to play, and
  // whoever runs the match may stop the players from now on.
  if (WM->getPlayMode() == PM_TIME_OVER) {
    Log.log(1, "the match is over");
    return false;
  }
  return true;
}

void Player::finishPlaying() {
  // finish() has to come before print(), once no more passes will be added.
  printStatistics(std::cout, WM->getPlayerNumber(), WM->getNrHoles(), WM->getNrTeammatesSeen(),
                  WM->getNrOpponentsSeen(), WM->getCurrentCycle());
  m_thinkTime.finish();
  m_thinkTime.print(std::cout);
  std::cout.flush();
}

void Player::decide() {
  if (shallISaySomething()) {
    m_timeLastSay = WM->getCurrentTime();
    // The ball report goes out directly, outside the condition playOnePass() sets for
    // sendCommands().
    ACT->sendCommandDirect(sayBallStatus());
  }
  runRoleLoop();
}

void Player::printStatistics(std::ostream& os, int iPlayerNumber, int iNrHoles, int iTeammatesSeen,
                             int iOpponentsSeen, int iCycle) {
  // No cycle played: the rates are 0, not a division by zero.
  const double dCycles = iCycle > 0 ? static_cast<double>(iCycle) : 0.0;
  // Holes are printed as a percentage and sightings as a mean per cycle: over 6000 cycles, 30
  // holes give 0.5 and 42000 teammates seen give 7.
  auto rate = [dCycles](int n) { return dCycles > 0.0 ? n / dCycles : 0.0; };
  char strLine[256];
  std::snprintf(strLine, sizeof(strLine), "Shutting down player %d\n", iPlayerNumber);
  os << strLine;
  std::snprintf(strLine, sizeof(strLine), "   Number of holes: %d (%f)\n", iNrHoles,
                rate(iNrHoles) * 100.0);
  os << strLine;
  std::snprintf(strLine, sizeof(strLine), "   Teammates seen: %d (%f)\n", iTeammatesSeen,
                rate(iTeammatesSeen));
  os << strLine;
  std::snprintf(strLine, sizeof(strLine), "   Opponents seen: %d (%f)\n", iOpponentsSeen,
                rate(iOpponentsSeen));
  os << strLine;
  os.flush();
}

void Player::test_only_update() {
  while (m_bRunning) {
    // The result is ignored, so console lines are run even when nothing was updated.
    WM->updateAll();
    runConsoleLines();
    if (!WM->waitForNewInformation()) {
      std::cout << "Server dead; exiting" << std::flush;
      m_bRunning = false;
    }
  }
}

void Player::runRoleLoop() {
  // The type is read afresh on each pass, so a changed role counts from the next decision; a type
  // not listed does nothing.
  switch (m_formations->getPlayerType()) {
  case PT_GOALKEEPER:
    goalieMainLoop();
    break;
  case PT_DEFENDER_1:
  case PT_DEFENDER_2:
    defenderMainLoop();
    break;
  case PT_MIDFIELDER_1:
  case PT_MIDFIELDER_2:
    midfielderMainLoop();
    break;
  case PT_ATTACKER_1:
  case PT_ATTACKER_2:
    attackerMainLoop();
    break;
  default:
    break;
  }
}

// Every role plays the penalty shoot-out with the behaviour made for it and
// everything else through the dispatcher.
void Player::playRole() {
  if (WM->getPlayModeState().isPenalty())
    performPenalty();
  else
    generateAction();
}

// Despite the name, this and the other role functions make one decision and return; the repetition
// is in mainLoop().
void Player::goalieMainLoop() {
  playRole();
}
void Player::defenderMainLoop() {
  playRole();
}
void Player::midfielderMainLoop() {
  playRole();
}
void Player::attackerMainLoop() {
  playRole();
}
