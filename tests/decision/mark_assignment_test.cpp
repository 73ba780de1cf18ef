/*
 * Checks how assignMarks shares out dangerous opponents among our markers. A helper turns lists of
 * placed players into a MarkSituation, and assignMarks fills markOf, indexed by our player number,
 * with the number of the opponent to mark or -1 for none. One test runs a table of scenes with
 * fixed radius and threat distance, the other keeps the default limits and adds players that must
 * be ignored.
 */
#include "decision/MarkAssignment.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Placed {
  int index;
  VecPosition pos;
};

// Markers 1 to 4 of ours at their places; the opponents given.
MarkSituation situation(const std::vector<Placed>& ours, const std::vector<Placed>& theirs,
                        int carrier = -1) {
  // Slots not named in the lists keep the defaults of MarkSituation.
  MarkSituation s;
  s.ownGoal = VecPosition(-52.5, 0);
  for (const Placed& p : ours) {
    s.oursPlace[p.index] = p.pos;
    s.oursMarks[p.index] = true;
  }
  for (const Placed& p : theirs) {
    s.theirs[p.index] = p.pos;
    s.theirsKnown[p.index] = true;
  }
  s.carrier = carrier;
  return s;
}

TEST(MarkAssignment, TheMostDangerousGoToTheNearestFreeMarkers) {
  const std::vector<Placed> ours = {{1, VecPosition(-36, -15)},
                                    {2, VecPosition(-36, -5)},
                                    {3, VecPosition(-36, 5)},
                                    {4, VecPosition(-36, 15)}};
  struct Case {
    const char* name;
    std::vector<Placed> theirs;
    int carrier;
    int expected[5]; // markOf[0..4]
  };
  // In the third scene opponent 7 is about 13.9 m from the goal and 6 about 18.9 m, so 7 takes
  // marker 3 although 6 is nearer to it. Opponent 6 then gets marker 2 at 9.2 m rather than marker
  // 4 at 11.2 m.
  const Case cases[] = {
      {"each near threat to the nearest marker",
       {{8, VecPosition(-30, -14)}, {9, VecPosition(-32, 4)}},
       -1,
       {-1, 8, -1, 9, -1}},
      {"the carrier is left to the presser",
       {{8, VecPosition(-30, -14)}, {9, VecPosition(-32, 4)}},
       9,
       {-1, 8, -1, -1, -1}},
      {"two near one marker: the nearer to the goal gets him, the other the next marker",
       {{6, VecPosition(-34, 4)}, {7, VecPosition(-40, 6)}},
       -1,
       {-1, -1, 6, 7, -1}},
      {"a threat too far from every place is left",
       {{5, VecPosition(-20, 33)}},
       -1,
       {-1, -1, -1, -1, -1}},
      {"an opponent far from the own goal is no threat",
       {{5, VecPosition(-5, -5)}},
       -1,
       {-1, -1, -1, -1, -1}},
  };
  for (const Case& c : cases) {
    MarkSituation s = situation(ours, c.theirs, c.carrier);
    s.dMarkRadius = 15.0;
    s.dThreatDist = 40.0;
    int markOf[MarkSituation::kPlayers];
    assignMarks(s, markOf);
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(markOf[i], c.expected[i]) << c.name << ", player " << i;
    // markOf starts uninitialised, so this also shows that assignMarks writes the entries of
    // players who mark nobody.
    for (int i = 5; i < MarkSituation::kPlayers; ++i)
      EXPECT_EQ(markOf[i], -1) << c.name << ", player " << i;
  }
}

TEST(MarkAssignment, OnlyMarkersMarkAndUnknownOpponentsAreNotMarked) {
  MarkSituation s = situation({{2, VecPosition(-36, 0)}}, {{9, VecPosition(-34, 0)}});
  s.oursPlace[5] = VecPosition(-34.5, 0); // nearer, but no marker
  s.theirs[10] = VecPosition(-37, 1);     // nearer still, but not known
  int markOf[MarkSituation::kPlayers];
  assignMarks(s, markOf);
  EXPECT_EQ(markOf[2], 9);
  EXPECT_EQ(markOf[5], -1);
}

} // namespace
