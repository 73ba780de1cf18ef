/*
 * Builds the text of a valid formation block from arrays that a test can change before calling
 * text(). The defaults differ between neighbouring entries in many places, so that a value read
 * into the wrong slot or type shows up.
 */
#ifndef TESTS_CONFIG_FORMATION_BLOCK_H
#define TESTS_CONFIG_FORMATION_BLOCK_H

#include <sstream>
#include <string>

// The twelve data lines of one formation block, as the tests write them.
struct FormationBlock {
  int formation = 2;
  // The arrays of 11 hold one value per slot, those of 8 one per player type, with the type number
  // as index.
  double homeX[11] = {-50, -30, -30, -30, -30, -10, -10, -10, 5, 5, 5};
  double homeY[11] = {0, -20, -7, 7, 20, -12, 0, 12, -15, 0, 15};
  int types[11] = {1, 3, 2, 2, 3, 5, 4, 5, 7, 6, 7};
  double attrX[8] = {0, 0.1, 0.5, 0.5, 0.6, 0.6, 0.7, 0.7};
  double attrY[8] = {0, 0.1, 0.25, 0.3, 0.35, 0.4, 0.3, 0.35};
  double radius[8] = {0, 0, 10, 10, 10, 10, 6, 6};
  double prefDist[8] = {0, 0, 5, 6, 8, 8, 10, 10};
  double inFront[8] = {0, 0, 3, 3, 3, 3, 2, 2};
  int behind[8] = {0, 1, 1, 2, 0, 0, 0, 0}; // 2 is not 1: false
  double minX[8] = {-52.5, -51, -44, -44, -35, -35, -15, -15};
  double maxX[8] = {52.5, -40, 0, 10, 30, 35, 45, 45};

  std::string text() const {
    std::ostringstream os;
    // Lines carry no names, so their order alone gives them meaning.
    os << formation << "\n";
    line(os, homeX, 11);
    line(os, homeY, 11);
    line(os, types, 11);
    line(os, attrX, 8);
    line(os, attrY, 8);
    line(os, radius, 8);
    line(os, prefDist, 8);
    line(os, inFront, 8);
    line(os, behind, 8);
    line(os, minX, 8);
    line(os, maxX, 8);
    return os.str();
  }

private:
  template <typename T>
  static void line(std::ostream& os, const T* values, int iCount) {
    for (int i = 0; i < iCount; ++i)
      os << (i > 0 ? " " : "") << values[i];
    os << "\n";
  }
};

#endif
