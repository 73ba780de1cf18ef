// The generated page opened in headless Chromium: it must draw without a
// script error, and what it drew for the cycles named in its address must
// be where the game log puts the ball and the players.
#include "support/TracePath.h"
#include "tools/Chromium.h"
#include "tools/SyntheticLog.h"
#include "tools/viewer/ViewerProgram.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// One object as the page reports it: x and y on the field in metres, px and py on the canvas. The
// ball fills just these four; angles and the pointing target belong to players.
struct Drawn {
  double x = 0, y = 0, body = 0, neck = 0, px = 0, py = 0;
  bool pointing = false;
  double targetX = 0, targetY = 0;
};

// One "draw" block of the page's #drawn text.
struct DrawnCycle {
  // The value -1 is no real frame, cycle or score, so a number that the page did not deliver fails
  // the comparisons.
  int frame = -1;
  int cycle = -1;
  std::string mode;
  int score[2] = {-1, -1};
  double scale = 0, originX = 0, originY = 0;
  Drawn ball;
  std::map<std::string, Drawn> players; // "l7"
};

// The place and angles that the log gives for an object, to be held against a Drawn. For the ball
// the angles stay 0 and are not compared.
struct Expected {
  double x = 0, y = 0, body = 0, neck = 0;
};

// What readDom takes out of the dumped page. loadMs stays -1 when the page gives no time, and
// drawMs stays text because it is just printed.
struct PageCheck {
  bool drawnState = false;
  std::string errors;
  std::vector<DrawnCycle> cycles;
  long loadMs = -1;
  std::string drawMs;
};

std::string tempDir() {
  char path[] = "/tmp/viewer_browser_XXXXXX";
  const char* dir = ::mkdtemp(path);
  return dir != nullptr ? dir : "/tmp";
}

// Returns the text after the first open up to the next close. It gives "" when either mark is
// missing, so callers cannot tell a missing part from an empty one.
std::string between(const std::string& text, const std::string& open, const std::string& close) {
  const std::size_t a = text.find(open);
  if (a == std::string::npos) return "";
  const std::size_t b = text.find(close, a + open.size());
  return b == std::string::npos ? "" : text.substr(a + open.size(), b - a - open.size());
}

// Expects the value in double quotes, as in data-load-ms="12", which gives 12.
std::string attribute(const std::string& tag, const std::string& name) {
  return between(tag, name + "=\"", "\"");
}

// Parses the page's text after its scripts have run. The state and the times come from tag
// attributes, and the drawn objects from the lines inside the #drawn element.
PageCheck readDom(const std::string& dom) {
  PageCheck check;
  // The search is limited to the opening html tag, so the same words inside the page's script do
  // not count as a finished drawing.
  check.drawnState =
      between(dom, "<html", ">").find("data-viewer-state=\"drawn\"") != std::string::npos;
  // The inner call cuts off the closing tag, so it is put back for the outer call to find. The
  // outer call then skips the rest of the opening tag: ' hidden>text</pre>' gives 'text'.
  check.errors = between(between(dom, "<pre id=\"errors\"", "</pre>") + "</pre>", ">", "</pre>");
  const std::string tag = between(dom, "<pre id=\"drawn\"", ">");
  const std::string loadMs = attribute(tag, "data-load-ms");
  // std::stol throws on empty text, so the attribute is converted just when it is there.
  if (!loadMs.empty()) check.loadMs = std::stol(loadMs);
  check.drawMs = attribute(tag, "data-draw-ms");
  // tag holds whatever stands between the id and the closing bracket, so joining the pieces
  // rebuilds the exact opening tag, whatever attributes it has.
  std::istringstream lines(between(dom, "<pre id=\"drawn\"" + tag + ">", "</pre>"));
  std::string line;
  // A draw line opens a new block, and the ball and player lines after it fill the newest one.
  // Lines that come before the first draw line, or have another first word, are skipped.
  while (std::getline(lines, line)) {
    std::istringstream in(line);
    std::string kind;
    in >> kind;
    if (kind == "draw") {
      DrawnCycle c;
      in >> c.frame >> c.cycle >> c.mode >> c.score[0] >> c.score[1] >> c.scale >> c.originX >>
          c.originY;
      check.cycles.push_back(c);
    } else if (kind == "ball" && !check.cycles.empty()) {
      Drawn& b = check.cycles.back().ball;
      in >> b.x >> b.y >> b.px >> b.py;
    } else if (kind == "player" && !check.cycles.empty()) {
      std::string side;
      int unum = 0;
      Drawn p;
      in >> side >> unum >> p.x >> p.y >> p.body >> p.neck >> p.px >> p.py;
      // The target is written just for a pointing player. For the others the line ends here, the
      // reads fail, and the failed stream turns into false.
      p.pointing = static_cast<bool>(in >> p.targetX >> p.targetY);
      check.cycles.back().players[side + std::to_string(unum)] = p;
    }
  }
  return check;
}

// The remainder lies between -180 and 180, so the gap is measured the short way round: 179.9 and
// -179.9 differ by 359.8, which becomes 0.2.
double angleGap(double a, double b) {
  return std::fabs(std::remainder(a - b, 360.0));
}

// Positions are drawn to the centimetre, angles to the tenth of a degree.
void expectAt(const Drawn& d, const Expected& e, const DrawnCycle& c, const std::string& what,
              bool angles) {
  // Rounding to a centimetre moves a value by at most half of one, 0.005 m. The added 1e-9 leaves
  // room for floating-point error.
  EXPECT_NEAR(d.x, e.x, 0.005 + 1e-9) << what << " at cycle " << c.cycle;
  EXPECT_NEAR(d.y, e.y, 0.005 + 1e-9) << what << " at cycle " << c.cycle;
  // The canvas point is the field point through the page's one transform.
  EXPECT_NEAR(d.px, c.originX + c.scale * d.x, 1e-6) << what;
  EXPECT_NEAR(d.py, c.originY + c.scale * d.y, 1e-6) << what;
  // The ball has no body or neck, so its callers pass false and stop here.
  if (!angles) return;
  EXPECT_LE(angleGap(d.body, e.body), 0.05 + 1e-9)
      << what << " body " << d.body << " vs " << e.body;
  EXPECT_LE(angleGap(d.neck, e.neck), 0.05 + 1e-9)
      << what << " neck " << d.neck << " vs " << e.neck;
}

// Gives each test the browser's path and a folder of its own. A test writes a log into m_dir,
// turns it into a page with makePage, and then loads that page with open or screenshot, each of
// which starts a new browser run.
class ViewerBrowser : public testing::Test {
protected:
  void SetUp() override {
    m_binary = Chromium::find();
    if (m_binary.empty())
      GTEST_SKIP() << "chromium is not installed (scripts/setup.sh installs it)";
    m_dir = tempDir();
  }

  // Only the screenshots stay, for a person to look at.
  void TearDown() override {
    // TearDown also runs after SetUp has skipped the test, and then no folder was made.
    if (m_dir.empty()) return;
    if (DIR* d = ::opendir(m_dir.c_str())) {
      while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name == "." || name == ".." ||
            (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0))
          continue;
        std::system(("rm -rf '" + m_dir + "/" + name + "'").c_str());
      }
      ::closedir(d);
    }
    ::rmdir(m_dir.c_str()); // fails, as it should, while a screenshot is in it
  }

  // Runs the viewer program on a log; the page's path.
  std::string makePage(const std::string& log, const std::string& name) {
    const std::string page = m_dir + "/" + name;
    // The array holds pointers into page and log, which both outlive the call. The first entry
    // stands for the program's name, as in main.
    const char* argv[] = {"viewer", "-o", page.c_str(), log.c_str()};
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(viewer::ViewerProgram::run(4, argv, out, err), 0) << err.str();
    return page;
  }

  // Loads the page once and returns what it drew. The query is appended as it stands, so it may
  // begin with ? or with #. The checks here are EXPECTs, so the caller gets a PageCheck even when
  // one of them fails.
  PageCheck open(const std::string& page, const std::string& query) {
    Chromium browser(m_binary, m_dir);
    const Chromium::Result r = browser.run("--dump-dom", "file://" + page + query);
    EXPECT_EQ(r.status, 0) << r.err;
    // A script exception shows up as "Uncaught" in the browser's error output, which catches it
    // even if the page could not record it itself.
    EXPECT_EQ(r.err.find("Uncaught"), std::string::npos) << r.err;
    const PageCheck check = readDom(r.out);
    EXPECT_TRUE(check.drawnState) << "the page did not finish drawing";
    EXPECT_EQ(check.errors, "") << "script errors on the page";
    return check;
  }

  void screenshot(const std::string& page, const std::string& query, const std::string& png) {
    Chromium browser(m_binary, m_dir);
    const Chromium::Result r =
        browser.run("--screenshot=" + m_dir + "/" + png, "file://" + page + query);
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string image = Chromium::readAll(m_dir + "/" + png);
    // An ASSERT leaves just this helper, not the test that called it. It also guarantees that the
    // image has the eight bytes compared next.
    ASSERT_GT(image.size(), 20000u) << "no real screenshot";
    // These eight bytes are the signature that opens a PNG file.
    EXPECT_EQ(image.compare(0, 8, "\x89PNG\r\n\x1a\n"), 0);
    std::cout << "screenshot: " << m_dir << "/" << png << "\n";
  }

  std::string m_binary;
  std::string m_dir;
};

} // namespace

TEST_F(ViewerBrowser, MadeUpMatchIsDrawnWhereTheLogSays) {
  SyntheticLog log;
  log.cycles = 120;
  log.goalCycles = {40};
  log.stoppage = 5;
  ASSERT_TRUE(log.write(m_dir + "/match.rcg"));
  const std::string page = makePage(m_dir + "/match.rcg", "match.html");

  // The same cycles as in the query, in the same order, because the page's blocks are matched to
  // them by position.
  const int cycles[] = {1, 40, 41, 87, 120};
  const PageCheck check = open(page, "?cycle=1,40,41,87,120");
  ASSERT_EQ(check.cycles.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    const DrawnCycle& c = check.cycles[static_cast<std::size_t>(i)];
    const int t = cycles[i];
    ASSERT_EQ(c.cycle, t);
    const SyntheticLog::Object b = SyntheticLog::ball(t);
    expectAt(c.ball, {b.x, b.y, 0, 0}, c, "ball", false);
    EXPECT_EQ(c.players.size(), 21u) << "the unconnected player is not drawn";
    // Slots 0 to 10 are the left team and 11 to 21 the right one, so s = 0 is l1, s = 11 is r1 and
    // s = 21 is r11.
    for (int s = 0; s < 22; ++s) {
      const bool left = s < 11;
      const int unum = s % 11 + 1;
      const std::string key = (left ? "l" : "r") + std::to_string(unum);
      const auto drawn = c.players.find(key);
      // A player who is not connected must be missing from the drawing, and there is nothing more
      // to compare for him.
      if (!log.connected(left, unum)) {
        EXPECT_EQ(drawn, c.players.end()) << key;
        continue;
      }
      ASSERT_NE(drawn, c.players.end()) << key << " at cycle " << t;
      const SyntheticLog::Object p = log.player(left, unum, t);
      expectAt(drawn->second, {p.x, p.y, p.body, p.neck}, c, key, true);
      EXPECT_EQ(drawn->second.pointing, SyntheticLog::pointing(left, unum, t))
          << key << " at " << t;
      if (drawn->second.pointing) {
        EXPECT_DOUBLE_EQ(drawn->second.targetX, 10.5);
        EXPECT_DOUBLE_EQ(drawn->second.targetY, -3.25);
      }
    }
  }
  // Play modes and the score as the log has them; the goal's frame is the
  // first of its cycle, the kick-off follows the stoppage.
  EXPECT_EQ(check.cycles[0].mode, "kick_off_l");
  EXPECT_EQ(check.cycles[1].mode, "goal_l");
  EXPECT_EQ(check.cycles[1].frame, 39);
  EXPECT_EQ(check.cycles[1].score[0], 1);
  EXPECT_EQ(check.cycles[2].mode, "kick_off_r");
  // Frames count from 0, so cycle 40 starts at frame 39. Its goal adds 5 stoppage frames with the
  // same cycle number, which puts cycle 41 at 39 + 5 + 1 = 45 and cycle 120 at 119 + 5 = 124.
  EXPECT_EQ(check.cycles[2].frame, 45);
  EXPECT_EQ(check.cycles[3].mode, "play_on");
  EXPECT_EQ(check.cycles[4].frame, 124);
  EXPECT_EQ(check.cycles[4].score[0], 1);
  EXPECT_EQ(check.cycles[4].score[1], 0);

  screenshot(page, "?cycle=45", "match-cycle45.png");
}

TEST_F(ViewerBrowser, RecordedLogSampleIsDrawnWhereTheLogSays) {
  SKIP_WITHOUT_RECORDINGS("match1/match-head.rcg");
  const std::string log = tracesDir() + "/match1/match-head.rcg";
  // The expected places straight from the log's show lines.
  std::map<int, std::map<std::string, Expected>> expected;
  std::map<int, Expected> ball;
  std::ifstream in(log);
  std::string line;
  while (std::getline(in, line)) {
    int t = 0;
    Expected b;
    // Lines that are not show records do not yield all three numbers and are passed over.
    if (std::sscanf(line.c_str(), "(show %d ((b) %lf %lf", &t, &b.x, &b.y) != 3) continue;
    ball[t] = b;
    // The ball's own "((b)" is found here too, but it has no number after the letter, so it falls
    // short of the ten values and is not taken for a player.
    for (std::size_t at = line.find("(("); at != std::string::npos; at = line.find("((", at + 2)) {
      char side = 0;
      int unum = 0;
      int type = 0;
      unsigned state = 0;
      double vx = 0;
      double vy = 0;
      Expected p;
      // The velocities are read just to get to the angles behind them. Bit 0 of the state is set
      // for a player who stands on the field, and without it he is not expected in the drawing.
      if (std::sscanf(line.c_str() + at, "((%c %d) %d %x %lf %lf %lf %lf %lf %lf", &side, &unum,
                      &type, &state, &p.x, &p.y, &vx, &vy, &p.body, &p.neck) == 10 &&
          (state & 1) != 0)
        expected[t][std::string(1, side) + std::to_string(unum)] = p;
    }
  }
  ASSERT_EQ(expected.size(), 5u);

  const std::string page = makePage(log, "sample.html");
  // This test names the cycles after # instead of ?, so both forms of address are covered.
  const PageCheck check = open(page, "#cycle=2,101");
  ASSERT_EQ(check.cycles.size(), 2u);
  for (const DrawnCycle& c : check.cycles) {
    // Checked first because operator[] on the two maps would quietly make an empty entry for an
    // unknown cycle.
    ASSERT_EQ(expected.count(c.cycle), 1u) << c.cycle;
    expectAt(c.ball, ball[c.cycle], c, "ball", false);
    EXPECT_EQ(c.players.size(), 6u);
    for (const auto& e : expected[c.cycle]) {
      const auto drawn = c.players.find(e.first);
      ASSERT_NE(drawn, c.players.end()) << e.first;
      expectAt(drawn->second, e.second, c, e.first, true);
    }
  }
  EXPECT_EQ(check.cycles[1].mode, "play_on");
}

// A whole match of 22 players: the page stays within 10 MB and draws
// anywhere in it. Its load and drawing times are printed, not judged.
TEST_F(ViewerBrowser, FullMatchFitsAndDraws) {
  SyntheticLog log;
  log.cycles = 6000;
  log.absentPlayer = false;
  log.goalCycles = {700, 1900, 3300, 4400, 5800};
  log.stoppage = 50;
  ASSERT_TRUE(log.write(m_dir + "/full.rcg"));
  const std::string page = makePage(m_dir + "/full.rcg", "full.html");
  std::remove((m_dir + "/full.rcg").c_str());
  // std::ios::ate opens the file at its end, so tellg gives its size.
  std::ifstream file(page, std::ios::binary | std::ios::ate);
  const long long size = static_cast<long long>(file.tellg());
  EXPECT_LE(size, 10LL * 1000 * 1000);

  const PageCheck check = open(page, "?cycle=3000,6000&bench=300");
  ASSERT_EQ(check.cycles.size(), 2u);
  for (const DrawnCycle& c : check.cycles) {
    EXPECT_EQ(c.players.size(), 22u);
    const SyntheticLog::Object b = SyntheticLog::ball(c.cycle);
    expectAt(c.ball, {b.x, b.y, 0, 0}, c, "ball", false);
    for (int s = 0; s < 22; ++s) {
      const std::string key = (s < 11 ? "l" : "r") + std::to_string(s % 11 + 1);
      const SyntheticLog::Object p = log.player(s < 11, s % 11 + 1, c.cycle);
      // at() throws for a missing key, and GoogleTest reports that as a failure of this test.
      expectAt(c.players.at(key), {p.x, p.y, p.body, p.neck}, c, key, true);
      EXPECT_EQ(c.players.at(key).pointing, SyntheticLog::pointing(s < 11, s % 11 + 1, c.cycle));
    }
  }
  // Five goals add 50 frames each to the 6000 cycles, and counting from 0 takes one off: 6000 +
  // 250 - 1 = 6249.
  EXPECT_EQ(check.cycles[1].frame, 6000 + 5 * 50 - 1);
  EXPECT_EQ(check.cycles[1].score[0], 3);
  EXPECT_EQ(check.cycles[1].score[1], 2);
  std::cout << "full match: " << size << " bytes; drawn " << check.loadMs
            << " ms after navigation; " << check.drawMs << " ms per frame drawn\n";
  // Recorded properties go into GoogleTest's report, so size and load time can be followed without
  // setting a limit on the time.
  RecordProperty("page_bytes", std::to_string(size));
  RecordProperty("load_ms", std::to_string(check.loadMs));
}
