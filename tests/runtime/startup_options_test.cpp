/*
 * Checks how the command line of the player becomes start-up options, settings and log levels, and
 * how the options are printed. Most tests build a CommandLine, whose constructor runs the reader
 * at once on its own stores and string streams; the test then looks at the result, the options,
 * the stores and the two texts. The log level lists and the start-up printout are tested directly,
 * without a command line.
 */
#include "base/Logger.h"
#include "config/PlayerSettings.h"
#include "config/ServerSettings.h"
#include "runtime/StartupOptions.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Runs the reader on an argument list as `player` would get it.
struct CommandLine {
  explicit CommandLine(std::vector<std::string> args) {
    argv.push_back("player");
    for (const std::string& a : args)
      argv.push_back(a);
    // The pointers are taken only after argv is complete: a later push_back could move the strings
    // and leave earlier pointers dangling.
    for (const std::string& a : argv)
      ptrs.push_back(a.c_str());
    // The port default comes from the server settings and has to be set before the reader runs,
    // which may overwrite it.
    opt.iPort = ss.getPort();
    result =
        readCommandLine(static_cast<int>(ptrs.size()), ptrs.data(), opt, ss, ps, logFile, out, err);
  }
  std::vector<std::string> argv;
  std::vector<const char*> ptrs;
  ServerSettings ss;
  PlayerSettings ps;
  std::ofstream logFile;
  StartupOptions opt;
  std::ostringstream out;
  std::ostringstream err;
  StartupResultT result;
};

// Compared with the whole output, so a change of wording, order or spacing in the printed list
// must be made here too.
const char* const kOptionList = "Command options:\n"
                                " p(layerconf) file     - use file as player conf file\n"
                                " f(ormations) file     - file with formation info\n"
                                " he(lp)                - print this information\n"
                                " h(ost) hostname       - host to connect with\n"
                                " i(nfo) 0/1            - print variables used to start\n"
                                " l(oglevel) int[..int] - level of debug info\n"
                                " m(ode) int            - which mode to start up with\n"
                                " n(umber) int          - player number in formation\n"
                                " o(utput) file         - write log info to (screen is default)\n"
                                " po(rt)                - port number to connect with\n"
                                " r(econnect) int       - reconnect as player nr\n"
                                " s(erverconf) file     - use file as server conf file\n"
                                " t(eam) name           - name of your team\n";

TEST(CommandLine, HelpPrintsTheOptionListAndEnds) {
  // Two letters are the shortest form of help, because -h alone is the host option and wants a
  // value.
  for (const char* strHelp : {"-help", "-he"}) {
    CommandLine cl({strHelp});
    EXPECT_EQ(cl.result, STARTUP_EXIT_OK) << strHelp;
    EXPECT_EQ(cl.out.str(), kOptionList) << strHelp;
  }
  // The question mark takes no value either: alone, last or followed by one.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"-?"}, {"-n", "3", "-?"}, {"-?", "x"}}) {
    CommandLine question(args);
    EXPECT_EQ(question.result, STARTUP_EXIT_OK) << args.size();
    EXPECT_EQ(question.out.str(), kOptionList) << args.size();
  }
}

TEST(CommandLine, ALastArgumentWithoutValueEndsTheProgram) {
  for (const char* strLast : {"-h", "-t", "stray"}) {
    // The pair -n 3 is complete, so only the last word lacks a value. A word without a dash gets
    // the same message as an option, and the result is the OK exit, not the error one.
    CommandLine cl({"-n", "3", strLast});
    EXPECT_EQ(cl.result, STARTUP_EXIT_OK);
    EXPECT_EQ(cl.out.str(), std::string("Need argument for option: ") + strLast + "\n");
  }
}

TEST(CommandLine, OptionsAreSelectedByTheirSecondCharacter) {
  // The letter after the p matters: -port sets the port, while -p and -player name the player
  // settings file.
  CommandLine cl({"-team", "Alpha", "-host", "10.0.0.2", "-port", "6001", "-n", "7", "-r", "7",
                  "-m", "1", "-v", "8.5", "-f", "my.conf", "-i", "1"});
  ASSERT_EQ(cl.result, STARTUP_RUN);
  EXPECT_STREQ(cl.opt.strTeamName, "Alpha");
  EXPECT_STREQ(cl.opt.strHost, "10.0.0.2");
  EXPECT_EQ(cl.opt.iPort, 6001);
  EXPECT_EQ(cl.opt.iNumber, 7);
  EXPECT_EQ(cl.opt.iReconnect, 7);
  EXPECT_EQ(cl.opt.iMode, 1);
  EXPECT_EQ(cl.opt.dVersion, 8.5);
  EXPECT_STREQ(cl.opt.strFormations, "my.conf");
  EXPECT_TRUE(cl.opt.bInfo);

  CommandLine defaults({});
  EXPECT_STREQ(defaults.opt.strTeamName, "vorn");
  EXPECT_STREQ(defaults.opt.strHost, "localhost");
  EXPECT_EQ(defaults.opt.iPort, 6000);
  EXPECT_EQ(defaults.opt.iNumber, 2);
  EXPECT_EQ(defaults.opt.dVersion, 9.35);
  // The value 2 leaves the flag off, so not every number other than 0 turns it on.
  EXPECT_FALSE(CommandLine({"-i", "2"}).opt.bInfo);
}

TEST(CommandLine, StrayAndUnknownArgumentsAreSkipped) {
  // Taken in pairs the list is "alone -t", "- -t", "-x 5" and "-t Bravo". That fits the
  // expectations: the first two pass silently, -x is reported, and the last sets the team.
  CommandLine cl({"alone", "-t", "-", "-t", "-x", "5", "-t", "Bravo"});
  EXPECT_EQ(cl.result, STARTUP_RUN);
  EXPECT_STREQ(cl.opt.strTeamName, "Bravo");
  EXPECT_EQ(cl.err.str(), "(main) Unknown command option: -x\n");
}

TEST(CommandLine, ParameterFilesAreReadIntoTheStores) {
  // mkdtemp writes the directory's final name over the X's, so this must be a writable array and
  // not a pointer to a literal.
  char strDir[] = "/tmp/startup_options_XXXXXX";
  ASSERT_NE(mkdtemp(strDir), nullptr);
  const std::string strPlayerFile = std::string(strDir) + "/player.conf";
  const std::string strServerFile = std::string(strDir) + "/server.conf";
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before the reader opens it.
  std::ofstream(strPlayerFile) << "server_time_out : 3\n";
  std::ofstream(strServerFile) << "goal_width : 20\nport : 7000\n";

  for (const char* strOption : {"-p", "-player"}) {
    CommandLine cl({strOption, strPlayerFile, "-s", strServerFile});
    EXPECT_EQ(cl.ps.getServerTimeOut(), 3) << strOption;
    EXPECT_EQ(cl.ss.getGoalWidth(), 20.0);
    // The port was taken before the file was read; only -port changes it.
    EXPECT_EQ(cl.opt.iPort, 6000);
  }
  // A file that cannot be read is reported, but the program still starts.
  CommandLine missing({"-p", "/nonexistent/p.conf", "-s", "/nonexistent/s.conf"});
  EXPECT_EQ(missing.result, STARTUP_RUN);
  EXPECT_NE(missing.err.str().find("Error in reading player file: /nonexistent/p.conf\n"),
            std::string::npos);
  EXPECT_NE(missing.err.str().find("Error in reading server file: /nonexistent/s.conf"),
            std::string::npos);
  std::remove(strPlayerFile.c_str());
  std::remove(strServerFile.c_str());
  // The directory goes last, since remove only deletes an empty one.
  std::remove(strDir);
}

TEST(CommandLine, LogLevelLists) {
  const struct {
    const char* list;
    std::vector<int> enabled;
    std::vector<int> disabled;
  } cases[] = {
      {"1..3,7", {0, 1, 2, 3, 7}, {4, 6, 8}},
      {"1-3 7", {1, 2, 3, 7}, {4}},
      {"101", {101}, {100, 102}},
      {"5..0", {5}, {4, 6}}, // a range ending in 0 is the single level
      {"0 9", {0}, {9}},     // 0 ends the list
  };
  for (const auto& c : cases) {
    // A new logger for each list keeps the levels of one case out of the next. For "1-3 7" the
    // dash makes the range 1, 2, 3 and the blank starts a new entry, so 7 is on and 4 stays off.
    std::ostringstream os;
    Logger log(os, 0, 0);
    addLogLevels(log, c.list);
    for (int level : c.enabled)
      EXPECT_TRUE(log.isInLogLevel(level)) << c.list << " " << level;
    for (int level : c.disabled)
      EXPECT_FALSE(log.isInLogLevel(level)) << c.list << " " << level;
  }
}

TEST(CommandLine, NumbersOutsideOneToElevenAreRefused) {
  // "-3" follows -n and is therefore read as its value, despite the dash, and refused for its
  // range.
  for (const char* strNumber : {"0", "12", "-3"}) {
    CommandLine cl({"-n", strNumber});
    EXPECT_EQ(cl.result, STARTUP_EXIT_ERROR) << strNumber;
    EXPECT_NE(cl.err.str().find("is not between 1 and 11"), std::string::npos);
  }
  // The reconnect number has the same limits, but only when it is given: its default of -1 lies
  // outside them and does not stop a start.
  EXPECT_EQ(CommandLine({"-r", "12"}).result, STARTUP_EXIT_ERROR);
  EXPECT_EQ(CommandLine({"-n", "11", "-r", "1"}).result, STARTUP_RUN);
}

TEST(CommandLine, TooLongValuesAreRefusedNotOverrun) {
  const std::string strLong(200, 'x');
  for (const char* strOption : {"-t", "-h", "-f"}) {
    CommandLine cl({strOption, strLong});
    EXPECT_EQ(cl.result, STARTUP_EXIT_ERROR) << strOption;
    EXPECT_NE(cl.err.str().find("is longer than"), std::string::npos) << strOption;
  }
  // A team name of 63 characters must arrive uncut, so the limit for it lies somewhere from 63 to
  // 199.
  CommandLine fits({"-t", std::string(63, 'y')});
  EXPECT_EQ(fits.result, STARTUP_RUN);
  EXPECT_EQ(std::string(fits.opt.strTeamName).size(), 63u);
}

TEST(StartupInfo, OneLabelledLinePerSetting) {
  // No reader runs here, so the expected values, the port included, are the defaults that
  // StartupOptions itself sets.
  StartupOptions opt;
  std::ostringstream os;
  printStartupInfo(os, opt);
  EXPECT_EQ(os.str(), "team         : vorn\n"
                      "port         : 6000\n"
                      "host         : localhost\n"
                      "version      : 9.35\n"
                      "mode         : 0\n"
                      "playernr     : 2\n"
                      "reconnect    : -1\n");
}

} // namespace
