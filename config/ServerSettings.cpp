/*
 * Keeps the server's parameters together with two distances derived from them. Text input passes
 * through the base class and typed input through the setters; both paths end by recomputing the
 * sums that may have changed. A new way to change a size or margin must do the same, or the kick
 * and feel distances go stale.
 */
#include "config/ServerSettings.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>

ServerSettings::ServerSettings() : GenericValues("ServerSettings", MAX_VALUES) {
  registerValues();
  computeMaximalKickDist();
  computeMaximalFeelDist();
}

void ServerSettings::registerValues() {
  SERVER_SETTINGS_TABLE(SETTINGS_REGISTER)
}

// Recomputes whatever the name was, since it may be an input of a sum or a derived value itself,
// which is then overwritten.
bool ServerSettings::setValue(const char* strName, const char* strValue) {
  const bool bResult = GenericValues::setValue(strName, strValue);
  computeMaximalKickDist();
  computeMaximalFeelDist();
  return bResult;
}

// Recomputes even when the result is false, because the good lines of a file with errors have been
// applied.
bool ServerSettings::readValues(const char* strFile, const char* strSeparator) {
  const bool bResult = GenericValues::readValues(strFile, strSeparator);
  computeMaximalKickDist();
  computeMaximalFeelDist();
  return bResult;
}

void ServerSettings::computeMaximalKickDist() {
  // With a margin of 0.7, a player size of 0.3 and a ball size of 0.085 this gives 1.085.
  m_dMaximalKickDist = m_dKickableMargin + m_dPlayerSize + m_dBallSize;
}

void ServerSettings::computeMaximalFeelDist() {
  m_dMaximalFeelDist = m_dVisibleDistance + m_dPlayerSize + m_dBallSize;
}

int ServerSettings::getSimulatorStep() const {
  return m_iSimulatorStep * m_iSlowDownFactor;
}

bool ServerSettings::setLogFile(const char* strLogFile) {
  if (strLogFile == nullptr) {
    std::cerr << "(ServerSettings::setLogFile) no file name given\n";
    return false;
  }
  const std::size_t iLength = std::strlen(strLogFile);
  if (iLength >= sizeof(m_strLogFile)) {
    std::cerr << "(ServerSettings::setLogFile) file name of " << iLength
              << " characters does not fit in " << sizeof(m_strLogFile) - 1 << "\n";
    return false;
  }
  std::memcpy(m_strLogFile, strLogFile, iLength + 1);
  return true;
}

bool ServerSettings::setPlayerSize(double dPlayerSize) {
  m_dPlayerSize = dPlayerSize;
  computeMaximalKickDist();
  computeMaximalFeelDist();
  return true;
}

bool ServerSettings::setBallSize(double dBallSize) {
  m_dBallSize = dBallSize;
  computeMaximalKickDist();
  computeMaximalFeelDist();
  return true;
}

// The feel distance doesn't contain this margin, so only the kick distance is renewed.
bool ServerSettings::setKickableMargin(double dKickableMargin) {
  m_dKickableMargin = dKickableMargin;
  computeMaximalKickDist();
  return true;
}

bool ServerSettings::setVisibleDistance(double dVisibleDistance) {
  m_dVisibleDistance = dVisibleDistance;
  computeMaximalFeelDist();
  return true;
}

double ServerSettings::getDashDirRate(double dDir) const {
  if (!isBackDashByDirection()) return 1.0;
  // Left and right count alike, and angles beyond 180 count as 180. With a side rate of 0.4 and a
  // back rate of 0.6, direction -45 gives 0.7 and 135 gives 0.5; both formulas meet at 0.4 for 90.
  const double dAbs = std::min(180.0, std::fabs(dDir));
  if (dAbs <= 90.0) return 1.0 - (1.0 - getSideDashRate()) * dAbs / 90.0;
  return getSideDashRate() + (getBackDashRate() - getSideDashRate()) * (dAbs - 90.0) / 90.0;
}
