#pragma once

#include "tools/series/TeamCommand.h"

#include <cstdint>
#include <string>
#include <vector>

// SeriesOptions: the command line of the match series tool. parse() accepts
// exactly the documented options; on a bad one it returns false with a
// message for the user, and on -h it sets `help`.
namespace series {

struct SeriesOptions {
  TeamCommand commandA;
  TeamCommand commandB;
  TeamCommand opponent; // empty: A plays B
  std::string nameA = "TeamA";
  std::string nameB = "TeamB";
  std::string nameO = "Opponent";
  int matches = 20; // against an opponent: pairs
  int parallel = 0; // 0: one for every two cores
  int halfCycles = 3000;
  int stepMs = 10;
  std::uint32_t seed = 0;
  bool seedGiven = false;
  std::string pitch;  // empty: the pitch built next to this program
  std::string server; // the real server's program; empty: play on the pitch
  std::string outDir; // empty: matches/series-<date>-<time>
  std::string host = "127.0.0.1";
  bool printJobs = false;
  int job = 0; // play only this match (1-based) into its folder
  std::vector<std::string> collect;
  bool help = false;

  bool parse(int argc, const char* const* argv, std::string& error);
  static const char* usage();

  bool againstOpponent() const { return !opponent.empty(); }
  bool realServer() const { return !server.empty(); }
};

} // namespace series
