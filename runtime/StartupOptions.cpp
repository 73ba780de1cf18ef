/*
 * Turns the command line into a StartupOptions record and a result that main uses to go on or
 * exit. Some options go further at once: they load a settings store, open the log file or add
 * levels to the global Log. Text values pass a length check before they are copied, while numbers
 * go through Parse. The player numbers are checked only after the last pair, so a repeated option
 * counts with its final value. The print functions write the help text and the chosen values.
 */
#include "runtime/StartupOptions.h"

#include "base/Logger.h"
#include "base/Parse.h"
#include "config/PlayerSettings.h"
#include "config/ServerSettings.h"

#include <cstring>

namespace {

// Copies the value if it fits its buffer; otherwise a message and false.
bool copyValue(char* strDst, std::size_t iSize, const char* strOption, const char* strValue,
               std::ostream& err) {
  // The terminator needs a place too: for the 64-byte team name, 63 characters fit and 64 are
  // refused.
  if (std::strlen(strValue) >= iSize) {
    err << "(main) value of option " << strOption << " is longer than " << iSize - 1
        << " characters: " << strValue << "\n";
    return false;
  }
  std::memcpy(strDst, strValue, std::strlen(strValue) + 1);
  return true;
}

// Text after the first number is ignored, because the position the parser reaches is dropped.
int readInt(const char* strValue) {
  const char* p = strValue;
  return Parse::parseFirstInt(&p);
}

bool isPlayerNumber(int i) {
  return i >= 1 && i <= 11;
}

} // namespace

void printOptions(std::ostream& out) {
  out << "Command options:\n"
      << " p(layerconf) file     - use file as player conf file\n"
      << " f(ormations) file     - file with formation info\n"
      << " he(lp)                - print this information\n"
      << " h(ost) hostname       - host to connect with\n"
      << " i(nfo) 0/1            - print variables used to start\n"
      << " l(oglevel) int[..int] - level of debug info\n"
      << " m(ode) int            - which mode to start up with\n"
      << " n(umber) int          - player number in formation\n"
      << " o(utput) file         - write log info to (screen is default)\n"
      << " po(rt)                - port number to connect with\n"
      << " r(econnect) int       - reconnect as player nr\n"
      << " s(erverconf) file     - use file as server conf file\n"
      << " t(eam) name           - name of your team\n";
}

void printStartupInfo(std::ostream& out, const StartupOptions& opt) {
  out << "team         : " << opt.strTeamName << "\n"
      << "port         : " << opt.iPort << "\n"
      << "host         : " << opt.strHost << "\n"
      << "version      : " << opt.dVersion << "\n"
      << "mode         : " << opt.iMode << "\n"
      << "playernr     : " << opt.iNumber << "\n"
      << "reconnect    : " << opt.iReconnect << "\n";
}

// Zero ends the list, so a level 0 also cuts off what follows it. "1..3,7" adds the range 1 to 3,
// then the single level 7.
void addLogLevels(Logger& log, const char* strList) {
  const char* p = strList;
  int iFirst = Parse::parseFirstInt(&p);
  while (iFirst != 0) {
    if (*p == '.' || *p == '-') {
      ++p;
      int iLast = Parse::parseFirstInt(&p);
      // An open range such as "5.." shrinks to the one level 5.
      if (iLast == 0) iLast = iFirst;
      log.addLogRange(iFirst, iLast);
    } else
      log.addLogLevel(iFirst);
    iFirst = Parse::parseFirstInt(&p);
  }
}

// Options take effect from left to right, so an early return leaves the earlier ones applied.
StartupResultT readCommandLine(int argc, const char* const* argv, StartupOptions& opt,
                               ServerSettings& ss, PlayerSettings& ps, std::ofstream& logFile,
                               std::ostream& out, std::ostream& err) {
  // Pairs are formed by position alone: with "-i -n 5", -i takes "-n" as its value and the lone
  // "5" is reported as lacking an argument.
  for (int i = 1; i < argc; i += 2) {
    const char* strOption = argv[i];
    // Any last argument lacks its value, except the two help options, which
    // take none.
    const bool bHelp =
        std::strncmp(strOption, "-he", 3) == 0 || std::strncmp(strOption, "-?", 2) == 0;
    if (i == argc - 1 && !bHelp) {
      out << "Need argument for option: " << strOption << "\n";
      return STARTUP_EXIT_OK;
    }
    // Testing the first character first keeps an empty argument from being read past its
    // terminator.
    if (strOption[0] != '-' || strOption[1] == '\0')
      continue; // skipped together with the argument after it
    // Only a help option can still be last here, and both return before the value is used.
    const char* strValue = i + 1 < argc ? argv[i + 1] : "";
    const bool bLong = std::strlen(strOption) > 2;
    switch (strOption[1]) {
    case '?':
      printOptions(out);
      return STARTUP_EXIT_OK;
    case 'f':
      if (!copyValue(opt.strFormations, sizeof(opt.strFormations), strOption, strValue, err))
        return STARTUP_EXIT_ERROR;
      break;
    case 'h':
      // The third character separates "-he" from "-host"; a plain "-h" also means the host.
      if (bLong && strOption[2] == 'e') {
        printOptions(out);
        return STARTUP_EXIT_OK;
      }
      if (!copyValue(opt.strHost, sizeof(opt.strHost), strOption, strValue, err))
        return STARTUP_EXIT_ERROR;
      break;
    case 'i':
      // Any number other than 1 switches the information off.
      opt.bInfo = readInt(strValue) == 1;
      break;
    case 'l':
      addLogLevels(Log, strValue);
      break;
    case 'm':
      opt.iMode = readInt(strValue);
      break;
    case 'n':
      opt.iNumber = readInt(strValue);
      break;
    case 'o':
      // Opening a stream that is already open fails, so a second -o needs the first file closed.
      // If the open fails, the run goes on and main logs to the screen.
      logFile.close();
      logFile.open(strValue, std::ios::out | std::ios::trunc);
      opt.bLogFile = logFile.is_open();
      if (!opt.bLogFile) err << "(main) cannot open log file " << strValue << "\n";
      break;
    case 'p':
      // "-po" and longer forms set the port; "-p" or "-player" names a settings file, and a failed
      // read is reported without ending the start.
      if (bLong && strOption[2] == 'o')
        opt.iPort = readInt(strValue);
      else if (!ps.readValues(strValue, ":"))
        err << "Error in reading player file: " << strValue << "\n";
      break;
    case 'r':
      opt.iReconnect = readInt(strValue);
      break;
    case 's':
      if (!ss.readValues(strValue, ":"))
        err << "Error in reading server file: " << strValue << "\n";
      break;
    case 't':
      if (!copyValue(opt.strTeamName, sizeof(opt.strTeamName), strOption, strValue, err))
        return STARTUP_EXIT_ERROR;
      break;
    case 'v': {
      const char* p = strValue;
      opt.dVersion = Parse::parseFirstDouble(&p);
      break;
    }
    default:
      err << "(main) Unknown command option: " << strOption << "\n";
      break;
    }
  }

  // main passes this number minus one to Formations, so 1..11 becomes an index 0..10.
  if (!isPlayerNumber(opt.iNumber)) {
    err << "(main) player number " << opt.iNumber << " is not between 1 and 11\n";
    return STARTUP_EXIT_ERROR;
  }
  // -1, the default, means that no reconnect was asked for and skips the range check.
  if (opt.iReconnect != -1 && !isPlayerNumber(opt.iReconnect)) {
    err << "(main) reconnect number " << opt.iReconnect << " is not between 1 and 11\n";
    return STARTUP_EXIT_ERROR;
  }
  return STARTUP_RUN;
}
