/*
 * Holds the fixed points of the pitch in one constant table and hands out its rows by index. The
 * centre spot is the origin, x grows towards the right goal and y towards the side named b, so
 * names with t have negative y. Nothing is computed or changed at run time.
 */
#include "pitch/Landmarks.h"

namespace pitch {

namespace {

// Row order matters, since callers reach a row by its index alone. The side lines lie at y = 34
// and the goal lines at x = 52.5, with the numbered flags 5 further out: "(f t l 30)" is at (-30,
// -39) and "(f r b 20)" at (57.5, 20). An extra row fails to compile, but a missing one leaves a
// last entry with a null name.
const Landmarks::Landmark kTable[Landmarks::kCount] = {
    {"(f c)", {0.0, 0.0}, false},          {"(f c t)", {0.0, -34.0}, false},
    {"(f c b)", {0.0, 34.0}, false},       {"(f r t)", {52.5, -34.0}, false},
    {"(f r b)", {52.5, 34.0}, false},      {"(f l t)", {-52.5, -34.0}, false},
    {"(f l b)", {-52.5, 34.0}, false},     {"(f g r b)", {52.5, 7.01}, false},
    {"(g r)", {52.5, 0.0}, true},          {"(f g r t)", {52.5, -7.01}, false},
    {"(f g l b)", {-52.5, 7.01}, false},   {"(g l)", {-52.5, 0.0}, true},
    {"(f g l t)", {-52.5, -7.01}, false},  {"(f p r b)", {36.0, 20.16}, false},
    {"(f p r c)", {36.0, 0.0}, false},     {"(f p r t)", {36.0, -20.16}, false},
    {"(f p l b)", {-36.0, 20.16}, false},  {"(f p l c)", {-36.0, 0.0}, false},
    {"(f p l t)", {-36.0, -20.16}, false}, {"(f t 0)", {0.0, -39.0}, false},
    {"(f t r 10)", {10.0, -39.0}, false},  {"(f t r 20)", {20.0, -39.0}, false},
    {"(f t r 30)", {30.0, -39.0}, false},  {"(f t r 40)", {40.0, -39.0}, false},
    {"(f t r 50)", {50.0, -39.0}, false},  {"(f t l 10)", {-10.0, -39.0}, false},
    {"(f t l 20)", {-20.0, -39.0}, false}, {"(f t l 30)", {-30.0, -39.0}, false},
    {"(f t l 40)", {-40.0, -39.0}, false}, {"(f t l 50)", {-50.0, -39.0}, false},
    {"(f b 0)", {0.0, 39.0}, false},       {"(f b r 10)", {10.0, 39.0}, false},
    {"(f b r 20)", {20.0, 39.0}, false},   {"(f b r 30)", {30.0, 39.0}, false},
    {"(f b r 40)", {40.0, 39.0}, false},   {"(f b r 50)", {50.0, 39.0}, false},
    {"(f b l 10)", {-10.0, 39.0}, false},  {"(f b l 20)", {-20.0, 39.0}, false},
    {"(f b l 30)", {-30.0, 39.0}, false},  {"(f b l 40)", {-40.0, 39.0}, false},
    {"(f b l 50)", {-50.0, 39.0}, false},  {"(f r 0)", {57.5, 0.0}, false},
    {"(f r t 10)", {57.5, -10.0}, false},  {"(f r t 20)", {57.5, -20.0}, false},
    {"(f r t 30)", {57.5, -30.0}, false},  {"(f r b 10)", {57.5, 10.0}, false},
    {"(f r b 20)", {57.5, 20.0}, false},   {"(f r b 30)", {57.5, 30.0}, false},
    {"(f l 0)", {-57.5, 0.0}, false},      {"(f l t 10)", {-57.5, -10.0}, false},
    {"(f l t 20)", {-57.5, -20.0}, false}, {"(f l t 30)", {-57.5, -30.0}, false},
    {"(f l b 10)", {-57.5, 10.0}, false},  {"(f l b 20)", {-57.5, 20.0}, false},
    {"(f l b 30)", {-57.5, 30.0}, false},
};

} // namespace

// The index must be from 0 to kCount - 1 and is not checked; the reference stays valid because the
// table is static.
const Landmarks::Landmark& Landmarks::at(int i) {
  return kTable[i];
}

} // namespace pitch
