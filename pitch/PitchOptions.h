#pragma once

#include <cstdint>
#include <string>

// PitchOptions: the pitch's command line. parse() accepts exactly the
// documented options; on a bad option it returns false with a message for
// the user, and on -h it sets `help`.
namespace pitch {

struct PitchOptions {
  int port = 6000;
  int halfCycles = 3000;
  int stepMs = 100;
  std::uint32_t seed = 0;
  bool seedGiven = false;
  bool noNoise = false;
  int kickoffWait = -1;     // cycles after the first registration; -1: wait for 22 players
  int extraHalves = 2;      // extra halves after a drawn match
  int extraHalfCycles = -1; // -1: a third of a half
  bool shootOutAfterDraw = true;
  bool startWithShootOut = false;
  int penNrKicks = 5;         // regular shoot-out kicks each
  int penExtraKicks = 5;      // kicks each beyond the regular ones
  bool freeKickFaults = true; // false: a set play's taker may play on after dashing
  std::string logPath = "pitch.rcg";
  std::string leftTeam; // empty: the first team to register plays on the left
  std::string bindAddress = "127.0.0.1";
  bool help = false;

  bool parse(int argc, const char* const* argv, std::string& error);
  // Cycles of an extra half.
  int extraHalfLength() const;
  static const char* usage();
};

} // namespace pitch
