// viewer [-o PAGE] LOG: turns a game log into one self-contained HTML page
// that shows the match.
#include "tools/viewer/ViewerProgram.h"

#include <iostream>

int main(int argc, char* argv[]) {
  return viewer::ViewerProgram::run(argc, argv, std::cout, std::cerr);
}
