/*
 * Builds the player's store of tuning values and guards its file name members. Construction
 * expands the settings table to register the members under their keys, after which the base class
 * can reach them by name. The three setters written out here share copyFileName, which touches a
 * member only once the whole name is known to fit.
 */
#include "config/PlayerSettings.h"

#include "config/NullText.h"

#include <cstring>
#include <iostream>

namespace {

// Copies a file name into a member of FILE_NAME_SIZE bytes; a name that does
// not fit is refused, the member keeps its old text.
bool copyFileName(const char* strFunction, char* strMember, const char* strName) {
  const std::size_t iLength = strName != nullptr ? std::strlen(strName) : 0;
  // The ending zero needs a byte too: of 256 bytes, a name of 255 characters fits and one of 256
  // is refused.
  if (strName == nullptr || iLength >= PlayerSettings::FILE_NAME_SIZE) {
    std::cerr << "(PlayerSettings::" << strFunction << ") file name '" << textOrNull(strName)
              << "' does not fit in " << PlayerSettings::FILE_NAME_SIZE - 1 << " characters\n";
    return false;
  }
  std::memcpy(strMember, strName, iLength + 1);
  return true;
}

} // namespace

PlayerSettings::PlayerSettings() : GenericValues("PlayerSettings", MAX_VALUES) {
  registerValues();
}

void PlayerSettings::registerValues() {
  PLAYER_SETTINGS_TABLE(SETTINGS_REGISTER)
}

bool PlayerSettings::setDirectPassParamsFile(const char* strDirectPassParamsFile) {
  return copyFileName("setDirectPassParamsFile", m_strDirectPassParamsFile,
                      strDirectPassParamsFile);
}

bool PlayerSettings::setLeadingPassParamsFile(const char* strLeadingPassParamsFile) {
  return copyFileName("setLeadingPassParamsFile", m_strLeadingPassParamsFile,
                      strLeadingPassParamsFile);
}

bool PlayerSettings::setShotParamsFile(const char* strShotParamsFile) {
  return copyFileName("setShotParamsFile", m_strShotParamsFile, strShotParamsFile);
}
