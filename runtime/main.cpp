// One player process: reads the command line, builds the long-lived objects
// in order, registers with the soccer server, reads its messages on a thread
// of their own and plays until the server falls silent.
#include "base/Logger.h"
#include "config/Formations.h"
#include "config/PlayerSettings.h"
#include "config/ServerSettings.h"
#include "decision/Player.h"
#include "runtime/ActHandler.h"
#include "runtime/Connection.h"
#include "runtime/SendTimer.h"
#include "runtime/SenseHandler.h"
#include "runtime/StartupOptions.h"
#include "world/WorldModel.h"

#include <fstream>
#include <iostream>
#include <thread>

int main(int argc, char* argv[]) {
  // Step 1: the parameter stores first, so -s and -p can fill them.
  ServerSettings ss;
  PlayerSettings ps;
  std::ofstream logFile;
  StartupOptions opt;
  opt.iPort = ss.getPort();
  switch (readCommandLine(argc, argv, opt, ss, ps, logFile, std::cout, std::cerr)) {
  case STARTUP_EXIT_OK:
    return 0;
  case STARTUP_EXIT_ERROR:
    return 1;
  case STARTUP_RUN:
    break;
  }

  // Step 2: start-up information and the log.
  if (opt.bInfo) printStartupInfo(std::cout, opt);
  Log.setOutputStream(opt.bLogFile ? static_cast<std::ostream&>(logFile) : std::cout);
  Log.restartTimer();

  // Step 3: the objects of the process, in this order.
  Formations fs(opt.strFormations, FT_PLAY, opt.iNumber - 1);
  WorldModel wm(&ss, &ps, &fs);
  Connection connection(opt.strHost, opt.iPort, SenseHandler::MAX_MSG);
  ActHandler act(&connection, &wm, &ss);
  SendTimer timer([&act] { act.sendCommandsAtSendMoment(); });
  act.setSendMoment(&timer);
  SenseHandler sense(&connection, &wm, &ss, &ps, &timer);
  Player player(&act, &wm, &ss, &ps, &fs, opt.strTeamName, opt.dVersion, opt.iReconnect);

  // Step 4: the message thread, then the loop of the mode.
  std::thread messages(sense_callback, &sense);
  std::thread console;
  if (opt.iMode > 0) console = std::thread(stdin_callback, &player);
  if (opt.iMode == 0)
    player.mainLoop();
  else if (opt.iMode == 1)
    player.test_only_update();
  if (opt.iMode == 0) {
    act.getStatistics().print(std::cout, wm.getPlayerNumber());
    std::cout.flush();
  }
  // The console notices within a tenth of a second that the player stopped.
  player.setRunning(false);
  if (console.joinable()) console.join();

  // Step 5: stop everything that uses the shared objects before they go.
  timer.stop();
  sense.stop();
  messages.join();
  connection.disconnect();
  Log.setOutputStream(std::cout);
  logFile.close();
  return 0;
}
