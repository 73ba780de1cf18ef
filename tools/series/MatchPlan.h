#pragma once

#include <cstdint>
#include <string>
#include <vector>

// MatchPlan: one match of a series: which sides play it, on which side of
// the field, with which seed, and where its files go. A series of A against
// B swaps the sides every match; a series of A and B against an opponent O
// plays pairs, A against O and B against O with the same seed and the same
// sides, so that the two are compared match by match.
namespace series {

enum class Role { A, B, O };

const char* roleText(Role role);
bool roleFromText(const std::string& text, Role& role);

struct MatchPlan {
  int index = 0; // 0-based; the folder is match-<index + 1>
  int pair = -1; // against an opponent: the pair it belongs to, 0-based
  std::uint32_t seed = 0;
  Role left = Role::A;
  Role right = Role::B;
  std::string dir;

  bool has(Role role) const { return left == role || right == role; }
  // The side of ours in a match against the opponent (A or B).
  Role ours() const { return left == Role::O ? right : left; }
  static std::string folderName(int index);
};

// The matches of a series: `count` matches of A against B, or, with an
// opponent, `count` pairs (2 * count matches).
std::vector<MatchPlan> planMatches(int count, bool opponent, std::uint32_t firstSeed,
                                   const std::string& outDir);

} // namespace series
