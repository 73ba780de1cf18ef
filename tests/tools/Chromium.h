/*
 * Runs a browser binary through the shell and returns its status together with what it wrote to
 * both output streams. A caller passes the path from find() and a working folder to the
 * constructor, then calls run(), which blocks until the command ends. The folder must already
 * exist, because the shell opens the capture files in it.
 */
#ifndef TESTS_TOOLS_CHROMIUM_H
#define TESTS_TOOLS_CHROMIUM_H

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// Headless Chromium for the viewer's tests: one fresh profile per run in the
// test's own folder, no network, no sandbox (tests may run as root).
class Chromium {
public:
  struct Result {
    // Holds what std::system returns, which on Linux is a wait status: an exit code of 1 appears
    // as 256.
    int status = -1;
    std::string out;
    std::string err;
  };

  // The browser on PATH ("chromium", as Debian names it), or "".
  static std::string find() {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path != nullptr ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
      // An earlier PATH folder wins over a later one, whichever of the two names it holds.
      for (const char* name : {"chromium", "chromium-browser"}) {
        const std::string candidate = dir + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
      }
    }
    return "";
  }

  Chromium(std::string binary, std::string workDir)
      : m_binary(std::move(binary)), m_dir(std::move(workDir)) {}

  // `action` is "--dump-dom" or "--screenshot=FILE".
  Result run(const std::string& action, const std::string& url) {
    const std::string profile = m_dir + "/profile" + std::to_string(++m_runs);
    // Successive runs overwrite these two files, so their text is copied into the result before
    // returning.
    const std::string out = m_dir + "/browser.out";
    const std::string err = m_dir + "/browser.err";
    // The time limit ends a hanging browser after 240 seconds, and the quotes keep characters such
    // as & in the URL from the shell.
    const std::string command = "timeout 240 '" + m_binary +
                                "' --headless --no-sandbox --disable-gpu --disable-quic" +
                                " --no-first-run --disable-background-networking "
                                "--disable-component-update --disable-sync" +
                                " --disable-dev-shm-usage --user-data-dir='" + profile +
                                "' --window-size=1280,900" + " --enable-logging=stderr --v=0 " +
                                action + " '" + url + "' > '" + out + "' 2> '" + err + "'";
    Result result;
    result.status = std::system(command.c_str());
    result.out = readAll(out);
    result.err = readAll(err);
    std::system(("rm -rf '" + profile + "'").c_str());
    return result;
  }

  static std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

private:
  std::string m_binary;
  std::string m_dir;
  int m_runs = 0;
};

#endif
