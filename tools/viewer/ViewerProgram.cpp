/*
 * Runs the whole program in one pass: arguments, log, page, then a one-line summary. Each step
 * returns status 1 at its first failure, after a message on `err`, so later steps can rely on the
 * earlier ones. The page is built under a temporary name, and an existing page stays untouched
 * until the final rename.
 */
#include "tools/viewer/ViewerProgram.h"

#include "tools/viewer/GameLogReader.h"
#include "tools/viewer/ViewerPage.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace viewer {

const char* ViewerProgram::usage() {
  return "usage: viewer [-o PAGE] LOG\n"
         "  writes the game LOG (text format version 5) as one self-contained HTML page;\n"
         "  PAGE defaults to LOG with .html in place of .rcg\n";
}

std::string ViewerProgram::defaultPage(const std::string& log) {
  const std::size_t slash = log.find_last_of('/');
  const std::size_t dot = log.find_last_of('.');
  // The dot must belong to the file name and not start it after a slash. "logs/a.rcg" has its
  // slash at 4 and its dot at 6, giving "logs/a.html"; "logs/.rcg" has its dot at 5 and becomes
  // "logs/.rcg.html".
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash + 1) &&
      log.compare(dot, std::string::npos, ".rcg") == 0)
    return log.substr(0, dot) + ".html";
  return log + ".html";
}

int ViewerProgram::run(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  // Step 1: the command line.
  std::string log;
  std::string page;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "-h" || arg == "--help") {
      out << usage();
      return 0;
    }
    // An -o without a value after it falls through to the error below.
    if (arg == "-o" && i + 1 < argc) {
      page = argv[++i];
    } else if (log.empty() && !arg.empty() && arg[0] != '-') {
      log = arg;
    } else {
      err << "(viewer) unexpected argument \"" << arg << "\"\n" << usage();
      return 1;
    }
  }
  if (log.empty()) {
    err << "(viewer) no game log given\n" << usage();
    return 1;
  }
  if (page.empty()) page = defaultPage(log);
  struct stat logFile;
  struct stat pageFile;
  // Device and inode are compared instead of the paths, so the log is also recognised through a
  // link or another spelling. If the page does not exist yet, stat fails and there is nothing to
  // protect.
  if (::stat(log.c_str(), &logFile) == 0 && ::stat(page.c_str(), &pageFile) == 0 &&
      logFile.st_dev == pageFile.st_dev && logFile.st_ino == pageFile.st_ino) {
    err << "(viewer) the page " << page << " would replace the game log itself\n";
    return 1;
  }

  // Step 2: the log.
  MatchLog match;
  GameLogReader reader(err);
  if (!reader.readFile(log, match)) return 1;

  // Step 3: the page, complete or not at all.
  const std::string part = page + ".part" + std::to_string(static_cast<long>(::getpid()));
  std::ofstream file(part, std::ios::binary | std::ios::trunc);
  if (!file) {
    err << "(viewer) cannot write " << part << ": " << std::strerror(errno) << "\n";
    return 1;
  }
  const bool written = ViewerPage::write(match, log, file);
  // Closing flushes the buffered rest, so a full disk may show only here; the check has to come
  // after it.
  file.close();
  if (!written || file.fail()) {
    err << "(viewer) writing " << part << " failed\n";
    std::remove(part.c_str());
    return 1;
  }
  if (std::rename(part.c_str(), page.c_str()) != 0) {
    err << "(viewer) cannot rename " << part << " to " << page << ": " << std::strerror(errno)
        << "\n";
    std::remove(part.c_str());
    return 1;
  }
  // Opened at the end, so that tellg() gives the file's size.
  std::ifstream size(page, std::ios::binary | std::ios::ate);
  out << "wrote " << page << ": " << match.frames.size() << " frames, cycles "
      << match.frames.front().cycle << "-" << match.frames.back().cycle << ", "
      << static_cast<long long>(size.tellg()) << " bytes\n";
  return 0;
}

} // namespace viewer
