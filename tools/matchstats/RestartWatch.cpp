#include "tools/matchstats/RestartWatch.h"

namespace matchstats {

void RestartWatch::start(int side, bool kickOff, int cycle) {
  // Restarts follow each other at most every few cycles, so a full table
  // means a log that is not a match: the oldest check gives way.
  if (m_count == kMaxChecks) {
    for (int i = 1; i < m_count; ++i)
      m_checks[i - 1] = m_checks[i];
    --m_count;
  }
  m_checks[m_count++] = Check{side, kickOff, cycle + kCycles};
}

void RestartWatch::decide(const Check& c, bool kept, TeamFigures figures[2]) {
  TeamFigures& f = figures[c.side];
  if (c.kickOff) {
    ++f.kickOffs;
    if (kept) ++f.kickOffsKept;
  } else {
    ++f.ownThirdRestarts;
    if (kept) ++f.ownThirdRestartsKept;
  }
}

void RestartWatch::at(int cycle, int holder, TeamFigures figures[2]) {
  int kept = 0;
  for (int i = 0; i < m_count; ++i) {
    if (cycle >= m_checks[i].due) {
      decide(m_checks[i], holder == m_checks[i].side, figures);
    } else {
      m_checks[kept++] = m_checks[i];
    }
  }
  m_count = kept;
}

void RestartWatch::goal(int scorer, TeamFigures figures[2]) {
  for (int i = 0; i < m_count; ++i)
    decide(m_checks[i], m_checks[i].side == scorer, figures);
  m_count = 0;
}

void RestartWatch::halfOver() {
  m_count = 0;
}

} // namespace matchstats
