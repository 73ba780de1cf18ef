#ifndef TESTS_TOOLS_SYNTHETIC_LOG_H
#define TESTS_TOOLS_SYNTHETIC_LOG_H

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// A game log made up for the viewer's tests, in the text format version 5
// that the server writes: every player and the ball move along known curves
// (so a test can say where anything is at any cycle), the left goalkeeper
// has the goalkeeper bit, the right number 11 is not connected (unless
// told otherwise), left number
// 5 points, and each goal is followed by a stoppage of frames that repeat
// the goal's cycle before the conceding side kicks off.
struct SyntheticLog {
  int cycles = 120;
  std::vector<int> goalCycles = {40}; // goals alternate: left scores first
  int stoppage = 5;                   // frames of the goal's cycle after the goal
  bool result = true;
  bool absentPlayer = true; // right number 11 not connected

  struct Object {
    double x, y, body, neck;
  };

  // A value as the log prints it: quantised, then "%g" (6 significant digits).
  static double q(double v, double step) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", std::round(v / step) * step + 0.0);
    return std::strtod(text, nullptr);
  }

  // Ball and players at a cycle, as the log prints them.
  static Object ball(int t) {
    return {q(40.0 * std::sin(t / 100.0), 1e-4), q(25.0 * std::cos(t / 77.0), 1e-4), 0, 0};
  }
  bool connected(bool left, int unum) const { return !(absentPlayer && !left && unum == 11); }
  Object player(bool left, int unum, int t) const {
    if (!connected(left, unum)) return {(left ? -3.0 : 3.0) * unum, -37.0, 0.0, 0.0};
    const double side = left ? -1.0 : 1.0;
    Object o;
    o.x = q(side * (4.0 + 4.0 * unum) + 8.0 * std::sin(t / 50.0 + unum), 1e-4);
    o.y = q(-30.0 + 5.3 * unum + 3.0 * std::cos(t / 40.0 + unum), 1e-4);
    o.body = q(std::fmod(t * 7.3 + unum * 31.0 + (left ? 0.0 : 90.0), 360.0) - 180.0, 1e-3);
    o.neck = q(std::fmod(t * 3.7 + unum * 11.0, 181.0) - 90.0, 1e-3);
    return o;
  }
  static bool pointing(bool left, int unum, int t) { return left && unum == 5 && t % 20 < 10; }

  bool write(const std::string& path) const {
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (f == nullptr) return false;
    std::fprintf(f, "ULG5\n(server_param (goal_width 14.02)(half_time 300)(slow_down_factor 1))\n");
    std::fprintf(f, "(player_param (player_types 18)(pt_max 1))\n");
    std::fprintf(f, "(player_type (id 0)(player_speed_max 1.05)(player_size 0.3))\n");
    int score[2] = {0, 0};
    std::size_t nextGoal = 0;
    std::fprintf(f, "(playmode 1 kick_off_l)\n(team 1 Home Away 0 0)\n");
    for (int t = 1; t <= cycles; ++t) {
      if (t == 2) std::fprintf(f, "(playmode 2 play_on)\n");
      const bool goal = nextGoal < goalCycles.size() && goalCycles[nextGoal] == t;
      if (goal) {
        const int side = static_cast<int>(nextGoal % 2);
        ++score[side];
        std::fprintf(f, "(playmode %d goal_%c)\n(team %d Home Away %d %d)\n", t,
                     side == 0 ? 'l' : 'r', t, score[0], score[1]);
      }
      const int frames = goal ? 1 + stoppage : 1;
      for (int k = 0; k < frames; ++k)
        show(f, t);
      if (goal) {
        std::fprintf(f, "(playmode %d kick_off_%c)\n", t + 1, nextGoal % 2 == 0 ? 'r' : 'l');
        ++nextGoal;
      } else if (t > 2 && nextGoal > 0 && goalCycles[nextGoal - 1] == t - 1) {
        std::fprintf(f, "(playmode %d play_on)\n", t + 1);
      }
    }
    if (result) {
      std::fprintf(f, "(msg %d 1 \"(result 202601010000 Home_%d-vs-Away_%d)\")\n", cycles, score[0],
                   score[1]);
      std::fprintf(f, "(team %d Home Away %d %d)\n", cycles, score[0], score[1]);
    }
    return std::fclose(f) == 0;
  }

private:
  void show(std::FILE* f, int t) const {
    const Object b = ball(t);
    std::fprintf(f, "(show %d ((b) %g %g 0.1 -0.2)", t, b.x, b.y);
    for (int s = 0; s < 22; ++s) {
      const bool left = s < 11;
      const int unum = s % 11 + 1;
      const Object p = player(left, unum, t);
      if (!connected(left, unum)) {
        std::fprintf(
            f,
            " ((%c %d) 0 0 %g %g 0 0 0 0 (v h 90) (s 8000 1 1 130600) (c 0 0 0 0 0 0 0 0 0 0 0))",
            left ? 'l' : 'r', unum, p.x, p.y);
        continue;
      }
      std::fprintf(f, " ((%c %d) %d %s %g %g 0.01 -0.02 %g %g", left ? 'l' : 'r', unum, unum % 7,
                   unum == 1 && left ? "0x9" : "0x1", p.x, p.y, p.body, p.neck);
      if (pointing(left, unum, t)) std::fprintf(f, " 10.5 -3.25");
      std::fprintf(f, " (v %c %d) (s %g 1 1 130600)%s (c 1 2 3 0 1 4 2 1 0 0 0))",
                   t % 2 ? 'h' : 'l', t % 3 == 0 ? 180 : 90, 8000.0 - t,
                   unum == 2 ? " (f l 3)" : "");
    }
    std::fprintf(f, ")\n");
  }
};

#endif
