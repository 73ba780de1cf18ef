/*
 * Turns the counts and samples of each TeamFigures into one aligned text table. A fixed list of
 * rows pairs a label with a function that formats one team's figure; figuresTable() runs every row
 * over every column, then adds a block of conceded goals by origin. line() does all the padding,
 * so titles, figures and that block share the same column positions.
 */
#include "tools/matchstats/FiguresTable.h"

#include <cstdarg>
#include <cstdio>
#include <functional>

namespace matchstats {

namespace {

constexpr int kLabelWidth = 44;
// Both widths are minimums: a longer cell pushes the rest of its line to the right. The longest
// label in rows() has 43 characters.
constexpr int kColumnWidth = 22;
// A defender this close to the shooter presses him.
constexpr double kPressMetres = 3.0;

// The attribute lets the compiler check the arguments against the format, as it does for printf.
std::string cell(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string cell(const char* fmt, ...) {
  char text[96];
  va_list args;
  va_start(args, fmt);
  std::vsnprintf(text, sizeof text, fmt, args);
  va_end(args);
  return text;
}

// The 100.0 comes first to make the division floating: 3 of 4 gives 75. A whole of 0 gives 0
// instead of dividing by zero.
double percent(int part, int whole) {
  return whole > 0 ? 100.0 * part / whole : 0.0;
}

struct Row {
  const char* label;
  std::function<std::string(const TeamFigures&)> value;
};

// Built on the first call and reused afterwards; the order here is the order of the printed lines.
const std::vector<Row>& rows() {
  static const std::vector<Row> kRows = {
      {"matches", [](const TeamFigures& f) { return cell("%d", f.matches); }},
      {"goals scored / conceded",
       [](const TeamFigures& f) { return cell("%d / %d", f.goals, f.goalsConceded); }},
      {"possession",
       [](const TeamFigures& f) { return cell("%.1f %%", 100.0 * f.possessionShare()); }},
      {"ball in own / middle / attacking third",
       [](const TeamFigures& f) {
         return cell("%.0f / %.0f / %.0f %%", 100.0 * f.thirdShare(0), 100.0 * f.thirdShare(1),
                     100.0 * f.thirdShare(2));
       }},
      {"kicks", [](const TeamFigures& f) { return cell("%d", f.kicks); }},
      {"passes completed / intercepted",
       [](const TeamFigures& f) {
         return cell("%d / %d (%.0f %%)", f.passes, f.passesIntercepted, 100.0 * f.passShare());
       }},
      {"shots / on target",
       [](const TeamFigures& f) { return cell("%d / %d", f.shots, f.shotsOnTarget); }},
      {"opponents' shots on target / saved",
       [](const TeamFigures& f) { return cell("%d / %d", f.onTargetFaced, f.saves); }},
      {"nearest defender to the shooter (median)",
       [](const TeamFigures& f) {
         // Without samples there is no median, so a dash stands in. It is a std::string because
         // both returns of the lambda must have the same type.
         if (f.shooterDistances.empty()) return std::string("-");
         return cell("%.1f m", TeamFigures::median(f.shooterDistances));
       }},
      {"opponents' shots with none of us within 3 m",
       [](const TeamFigures& f) {
         // The label spells out the 3 m, so it has to change together with kPressMetres.
         return cell("%d of %zu", f.shotsUnpressed(kPressMetres), f.shooterDistances.size());
       }},
      {"tackles / won", [](const TeamFigures& f) { return cell("%d / %d", f.tackles, f.tacklesWon); }},
      {"own kick-offs kept",
       [](const TeamFigures& f) {
         return cell("%d of %d (%.0f %%)", f.kickOffsKept, f.kickOffs,
                     percent(f.kickOffsKept, f.kickOffs));
       }},
      {"restarts in the own third kept",
       [](const TeamFigures& f) {
         return cell("%d of %d (%.0f %%)", f.ownThirdRestartsKept, f.ownThirdRestarts,
                     percent(f.ownThirdRestartsKept, f.ownThirdRestarts));
       }},
      {"goalkeeper from his line, ball within 40 m",
       [](const TeamFigures& f) {
         if (f.keeperDistances.empty()) return std::string("-");
         return cell("%.1f m (median)", TeamFigures::median(f.keeperDistances));
       }},
      {"back line behind the ball, defending",
       [](const TeamFigures& f) {
         // A gap is the ball's distance ahead of the back line's mean: for the left team, ball at
         // x = 10 and mean at -5 give 15 m.
         if (f.backLineGaps.empty()) return std::string("-");
         return cell("%.1f m (median)", TeamFigures::median(f.backLineGaps));
       }},
      {"outfield players dashing / turning",
       [](const TeamFigures& f) {
         return cell("%.0f / %.0f %%", 100.0 * f.dashShare(), 100.0 * f.turnShare());
       }},
      {"run per outfield player, 1000 cycles",
       [](const TeamFigures& f) { return cell("%.0f m", f.runPer1000()); }},
  };
  return kRows;
}

void line(std::string& out, const std::string& label, const std::vector<std::string>& cells) {
  char text[64];
  std::snprintf(text, sizeof text, "%-*s", kLabelWidth, label.c_str());
  out += text;
  for (const std::string& c : cells) {
    // The buffer holds 63 characters, one of them the leading space, so a cell is cut after 62.
    std::snprintf(text, sizeof text, " %*s", kColumnWidth, c.c_str());
    out += text;
  }
  out += '\n';
}

} // namespace

std::string figuresTable(const std::vector<FiguresColumn>& columns) {
  std::string out;
  std::vector<std::string> cells;
  for (const FiguresColumn& c : columns)
    cells.push_back(c.title);
  line(out, "", cells);
  for (const Row& row : rows()) {
    cells.clear();
    // Each column's figures pointer is followed here unchecked, so it must be valid throughout the
    // call.
    for (const FiguresColumn& c : columns)
      cells.push_back(row.value(*c.figures));
    line(out, row.label, cells);
  }
  line(out, "goals conceded after:", {});
  // Counting through the origins relies on GoalOrigin running from 0 without gaps.
  for (int o = 0; o < kOriginCount; ++o) {
    cells.clear();
    for (const FiguresColumn& c : columns)
      cells.push_back(cell("%d", c.figures->concededBy[o]));
    line(out, std::string("  ") + goalOriginText(static_cast<GoalOrigin>(o)), cells);
  }
  return out;
}

} // namespace matchstats
