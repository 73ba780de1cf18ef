#ifndef RUNTIME_STARTUP_OPTIONS_H
#define RUNTIME_STARTUP_OPTIONS_H

#include <fstream>
#include <ostream>

class Logger;
class PlayerSettings;
class ServerSettings;

// What the command line decides before the player is built.
struct StartupOptions {
  char strTeamName[64] = "vorn";
  char strHost[128] = "localhost";
  char strFormations[128] = "formations.conf";
  double dVersion = 9.35;
  int iNumber = 2;
  int iReconnect = -1;
  int iMode = 0;
  int iPort = 6000;
  bool bInfo = false;
  bool bLogFile = false;
};

// How reading the command line ended.
enum StartupResultT { STARTUP_RUN, STARTUP_EXIT_OK, STARTUP_EXIT_ERROR };

// Reads the options in pairs (an option, then its value); only the second
// character selects the option. Parameter files named with -s and -p are read
// into the stores at once, -o opens `logFile`, -l adds levels to the global
// log. Help and a missing value end with STARTUP_EXIT_OK; a player or
// reconnect number outside 1..11 and a value too long for its buffer end with
// STARTUP_EXIT_ERROR after a message. `opt.iPort` must hold the default port
// when called.
StartupResultT readCommandLine(int argc, const char* const* argv, StartupOptions& opt,
                               ServerSettings& ss, PlayerSettings& ps, std::ofstream& logFile,
                               std::ostream& out, std::ostream& err);

void printOptions(std::ostream& out);
void printStartupInfo(std::ostream& out, const StartupOptions& opt);
// Adds the levels of a list such as "1..3,7" or "1-3 7" to a log.
void addLogLevels(Logger& log, const char* strList);

#endif
