#pragma once

// SeenList: what one visual message reports, object by object, before the
// random choices of detail are made and before formatting. Fixed size: the
// most a see can hold is 55 landmarks, the ball, 21 players and 2 lines.
namespace pitch {

enum class SeenKind { Landmark, Ball, Player, Line };

// How much of an in-view object is printed: all fields, without the
// change values (landmarks and ball), with the team but no number, or
// anonymous (players).
enum class SeenDetail { Full, NoChange, TeamOnly, Anonymous };

struct SeenEntry {
  SeenKind kind = SeenKind::Landmark;
  int index = 0;      // landmark index, player slot, line index (0 l, 1 r, 2 t, 3 b)
  bool close = false; // outside the cone but within the visible distance
  double dist = 0.0;  // printed (quantised) distance
  int dir = 0;        // printed direction
  double distChg = 0.0;
  double dirChg = 0.0;
  int body = 0;
  int head = 0;
  bool pointing = false;
  int pointDir = 0;
  bool tackling = false;
  double pFar = 0.0;    // probability of dropping the change values / the number
  double pTooFar = 0.0; // players: probability of dropping the team as well
  SeenDetail detail = SeenDetail::Full;
};

struct SeenList {
  static constexpr int kMax = 80;
  SeenEntry entries[kMax];
  int count = 0;

  void clear() { count = 0; }
  SeenEntry* add() { return count < kMax ? &entries[count++] : nullptr; }
};

} // namespace pitch
