// One player process: reads the command line, builds the long-lived objects
// in order, registers with the soccer server, reads its messages on a thread
// of their own (or, with runtime_one_thread, on the main thread) and plays
// until the server falls silent.
#include "base/Logger.h"
#include "config/Formations.h"
#include "config/PlayerSettings.h"
#include "config/ServerSettings.h"
#include "decision/Player.h"
#include "runtime/ActHandler.h"
#include "runtime/Connection.h"
#include "runtime/OneThreadLoop.h"
#include "runtime/SendTimer.h"
#include "runtime/SenseHandler.h"
#include "runtime/StartupOptions.h"
#include "world/WorldModel.h"

#include <fstream>
#include <iostream>
#include <optional>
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
  fs.takeSettings(ps);
  WorldModel wm(&ss, &ps, &fs);
  // A player that plays (mode 0) may read, decide and send on one thread.
  const bool bOneThread = opt.iMode == 0 && ps.getRuntimeOneThread() != 0;
  Connection connection(opt.strHost, opt.iPort, SenseHandler::MAX_MSG);
  ActHandler act(&connection, &wm, &ss);
  act.setHoldBackAfter(ps.getHoldBackAfter());
  OneThreadLoop loop(&connection, &act, &wm, &ps);
  std::optional<SendTimer> timer;
  if (!bOneThread) timer.emplace([&act] { act.sendCommandsAtSendMoment(); });
  SendMoment* moment = bOneThread ? static_cast<SendMoment*>(&loop) : &*timer;
  act.setSendMoment(moment);
  SenseHandler sense(&connection, &wm, &ss, &ps, moment);
  Player player(&act, &wm, &ss, &ps, &fs, opt.strTeamName, opt.dVersion, opt.iReconnect);

  // Step 4: the message thread, then the loop of the mode.
  std::thread messages;
  if (!bOneThread) messages = std::thread(sense_callback, &sense);
  std::thread console;
  if (opt.iMode > 0) console = std::thread(stdin_callback, &player);
  if (bOneThread) {
    loop.run(&sense, [&player] { return player.playOnePass(); });
    player.finishPlaying();
  } else if (opt.iMode == 0)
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
  if (timer) timer->stop();
  sense.stop();
  if (messages.joinable()) messages.join();
  connection.disconnect();
  Log.setOutputStream(std::cout);
  logFile.close();
  return 0;
}
