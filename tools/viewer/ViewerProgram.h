#pragma once

#include <ostream>
#include <string>

// ViewerProgram: the command line "viewer [-o PAGE] LOG". Reads the game log,
// writes the page (by default LOG with ".html" for ".rcg") and prints its
// path and size. A log that cannot be shown gives a message and status 1 and
// leaves no page behind: the page is written under a temporary name and
// renamed only when complete. A page path that is the log itself is refused.
namespace viewer {

class ViewerProgram {
public:
  static int run(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
  static std::string defaultPage(const std::string& log);
  static const char* usage();
};

} // namespace viewer
