#include "tools/series/MatchPlan.h"

#include <cstdio>

namespace series {

const char* roleText(Role role) {
  switch (role) {
  case Role::A:
    return "A";
  case Role::B:
    return "B";
  default:
    return "O";
  }
}

bool roleFromText(const std::string& text, Role& role) {
  if (text == "A") {
    role = Role::A;
  } else if (text == "B") {
    role = Role::B;
  } else if (text == "O") {
    role = Role::O;
  } else {
    return false;
  }
  return true;
}

std::string MatchPlan::folderName(int index) {
  char name[32];
  std::snprintf(name, sizeof name, "match-%03d", index + 1);
  return name;
}

std::vector<MatchPlan> planMatches(int count, bool opponent, std::uint32_t firstSeed,
                                   const std::string& outDir) {
  std::vector<MatchPlan> plans;
  const int matches = opponent ? 2 * count : count;
  for (int index = 0; index < matches; ++index) {
    MatchPlan p;
    p.index = index;
    p.dir = outDir + "/" + MatchPlan::folderName(index);
    if (!opponent) {
      // Side A changes sides every match.
      p.seed = firstSeed + static_cast<std::uint32_t>(index);
      p.left = index % 2 == 0 ? Role::A : Role::B;
      p.right = index % 2 == 0 ? Role::B : Role::A;
    } else {
      // A pair: A, then B, against the opponent on the same seed and sides;
      // ours change sides from one pair to the next.
      p.pair = index / 2;
      p.seed = firstSeed + static_cast<std::uint32_t>(p.pair);
      const Role ours = index % 2 == 0 ? Role::A : Role::B;
      const bool oursLeft = p.pair % 2 == 0;
      p.left = oursLeft ? ours : Role::O;
      p.right = oursLeft ? Role::O : ours;
    }
    plans.push_back(p);
  }
  return plans;
}

} // namespace series
