/*
 * Checks the way from a game log to a single HTML page, first the small pieces and then the whole
 * program. The encoder's bytes are decoded here by separate helpers, so the record layout is not
 * checked against itself. The later tests write a log into a temporary folder, make a page from it
 * and search the page's text. The program runs inside the test process, with both output streams
 * caught as strings, so status, messages and the files left behind can be compared. A failed
 * ASSERT ends a test early and can leave its folder behind.
 */
#include "tools/SyntheticLog.h"
#include "tools/viewer/Base64.h"
#include "tools/viewer/FrameEncoder.h"
#include "tools/viewer/GameLogReader.h"
#include "tools/viewer/JsonText.h"
#include "tools/viewer/ViewerPage.h"
#include "tools/viewer/ViewerProgram.h"

#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using viewer::FrameEncoder;
using viewer::ShowFrame;
using viewer::ViewerProgram;

namespace {

std::string tempDir() {
  char path[] = "/tmp/viewer_page_XXXXXX";
  const char* dir = ::mkdtemp(path);
  return dir != nullptr ? dir : "/tmp";
}

// Binary mode keeps the bytes as they are, and a file that cannot be opened gives an empty string.
std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

// Names that begin with a dot are left out, which also drops "." and "..". The order is whatever
// the folder gives, so callers compare a count or a single name. A folder that cannot be opened
// gives an empty list.
std::vector<std::string> entries(const std::string& dir) {
  std::vector<std::string> names;
  if (DIR* d = ::opendir(dir.c_str())) {
    while (const dirent* e = ::readdir(d))
      if (e->d_name[0] != '.') names.push_back(e->d_name);
    ::closedir(d);
  }
  return names;
}

// For a folder that holds plain files. rmdir needs it empty, so the files go first.
void removeAll(const std::string& dir) {
  for (const std::string& name : entries(dir))
    std::remove((dir + "/" + name).c_str());
  ::rmdir(dir.c_str());
}

// Puts the program's name in front of args and calls the program as main would. The pointers stay
// valid because args outlives the call. out and err are replaced on each call, so one pair can
// serve several runs.
int run(const std::vector<std::string>& args, std::string& out, std::string& err) {
  std::vector<const char*> argv = {"viewer"};
  for (const std::string& a : args)
    argv.push_back(a.c_str());
  std::ostringstream o;
  std::ostringstream e;
  const int status = ViewerProgram::run(static_cast<int>(argv.size()), argv.data(), o, e);
  out = o.str();
  err = e.str();
  return status;
}

// The low byte comes first and the result is signed: the bytes 8D EC make 0xEC8D, which reads as
// -4979.
int le16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::int16_t>(b[at] | (b[at + 1] << 8));
}
// The top byte is made unsigned before the shift, because as an int it could run into the sign
// bit. The bytes 70 11 01 00 give 0x11170 = 70000.
unsigned le32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<unsigned>(b[at + 3]) << 24);
}

} // namespace

TEST(Base64, StandardVectors) {
  // The first seven cases go through every remainder of the length divided by 3, and so through
  // no, two and one '=' at the end. The last one has bytes above 127 and a zero byte, which needs
  // the explicit length 3.
  const std::pair<std::string, std::string> cases[] = {{"", ""},
                                                       {"f", "Zg=="},
                                                       {"fo", "Zm8="},
                                                       {"foo", "Zm9v"},
                                                       {"foob", "Zm9vYg=="},
                                                       {"fooba", "Zm9vYmE="},
                                                       {"foobar", "Zm9vYmFy"},
                                                       {std::string("\xff\xfe\x00", 3), "//4A"}};
  for (const auto& c : cases) {
    std::string out;
    viewer::Base64::encode(reinterpret_cast<const std::uint8_t*>(c.first.data()), c.first.size(),
                           out);
    EXPECT_EQ(out, c.second) << c.first;
  }
}

TEST(JsonText, NothingCanCloseTheScriptOrBreakTheString) {
  EXPECT_EQ(viewer::JsonText::quote("Home"), "\"Home\"");
  EXPECT_EQ(viewer::JsonText::quote("a\"b\\c"), "\"a\\\"b\\\\c\"");
  EXPECT_EQ(viewer::JsonText::quote("</script><b>&"),
            "\"\\u003c/script\\u003e\\u003cb\\u003e\\u0026\"");
  // Control characters become escapes of four hex digits. The explicit length 4 covers x, the
  // newline, the tab and the byte 1.
  EXPECT_EQ(viewer::JsonText::quote(std::string("x\n\t\x01", 4)), "\"x\\u000a\\u0009\\u0001\"");
  // Each byte outside ASCII becomes one question mark, so the two-byte letter gives two of them.
  EXPECT_EQ(viewer::JsonText::quote("caf\xc3\xa9"), "\"caf??\"");
}

TEST(FrameEncoder, RecordLayoutRoundingAndLimits) {
  ShowFrame frame;
  // The cycle is larger than 16 bits can hold, so a field that is too short would show.
  frame.cycle = 70000;
  frame.mode = 3;
  frame.ball.x = 12.345;
  frame.ball.y = -0.004;
  viewer::ShowPlayer& l1 = frame.players[ShowFrame::slot(true, 1)];
  // 0x40009 is made of 0x1 for standing, 0x8 for the goalkeeper and 0x40000 for the yellow card,
  // which are the three marks expected below.
  l1.state = 0x40009;
  l1.x = -49.7902;
  l1.y = 400.0; // beyond 16 bits of centimetres
  l1.body = 190.0;
  l1.neck = -90.0;
  l1.stamina = 7999.6;
  l1.type = 17;
  l1.highQuality = true;
  l1.viewWidth = 180;
  viewer::ShowPlayer& r11 = frame.players[ShowFrame::slot(false, 11)];
  r11.state = 0x1;
  r11.body = 180.0;
  r11.highQuality = false;
  r11.viewWidth = 45;
  r11.pointing = true;
  r11.pointX = -3.25;
  r11.pointY = 10.5;
  r11.stamina = -5;

  std::vector<std::uint8_t> b;
  std::vector<std::uint8_t> pointing;
  // The 7 is this frame's index, which comes back in the pointing entry at the end of the test.
  FrameEncoder::append(frame, 7, b, pointing);
  ASSERT_EQ(b.size(), static_cast<std::size_t>(FrameEncoder::kFrameBytes));
  // A header of 12 bytes and 22 players of 14 bytes each make 12 + 22 * 14 = 320.
  EXPECT_EQ(b.size(), 320u);
  EXPECT_EQ(le32(b, 0), 70000u);
  EXPECT_EQ(le16(b, 4), 3);
  // le16 returns a signed number, so the mask turns its -1 back into 0xffff.
  EXPECT_EQ(le16(b, 6) & 0xffff, 0xffff); // no team line
  EXPECT_EQ(le16(b, 8), 1235);            // 12.345 m, nearest centimetre
  // -0.004 m is less than half a centimetre and rounds to 0.
  EXPECT_EQ(le16(b, 10), 0);

  const std::size_t p = FrameEncoder::kFrameHeaderBytes;
  // Positions are kept in centimetres and angles in tenths of a degree, so -49.7902 m becomes
  // -4979 and a neck of -90 degrees becomes -900.
  EXPECT_EQ(le16(b, p + 0), -4979);
  EXPECT_EQ(le16(b, p + 2), 32767); // clamped, not wrapped
  EXPECT_EQ(le16(b, p + 4), -1700); // 190 degrees is -170
  EXPECT_EQ(le16(b, p + 6), -900);
  EXPECT_EQ(le16(b, p + 8),
            FrameEncoder::kOnField | FrameEncoder::kGoalie | FrameEncoder::kYellowCard);
  // Stamina is rounded to a whole number, 7999.6 to 8000, and not cut off.
  EXPECT_EQ(le16(b, p + 10), 8000);
  EXPECT_EQ(b[p + 12], 17);
  // The top bit, 0x80, stands for high quality and the low bits count steps of 45 degrees: 180 /
  // 45 = 4 gives 0x84. A view of 45 degrees in low quality gives 0x01 below.
  EXPECT_EQ(b[p + 13], 0x84); // high, 4 x 45 degrees

  // Right player 11 has the last of the 22 slots, number 21.
  const std::size_t r = p + 21 * FrameEncoder::kPlayerBytes;
  EXPECT_EQ(le16(b, r + 4), -1800); // 180 and -180 are one direction
  EXPECT_EQ(le16(b, r + 8), FrameEncoder::kOnField | FrameEncoder::kPointing);
  EXPECT_EQ(le16(b, r + 10), 0); // stamina never below 0
  EXPECT_EQ(b[r + 13], 0x01);    // low, narrow

  // The one pointing player's target, with its frame and slot.
  ASSERT_EQ(pointing.size(), static_cast<std::size_t>(FrameEncoder::kPointingBytes));
  // An entry starts with the frame index in four bytes, followed by the slot in one. The target's
  // x and y stand at offsets 6 and 8 in centimetres, so -3.25 m is -325.
  EXPECT_EQ(le32(pointing, 0), 7u);
  EXPECT_EQ(pointing[4], 21);
  EXPECT_EQ(le16(pointing, 6), -325);
  EXPECT_EQ(le16(pointing, 8), 1050);
}

// The player state flags of the text game log (version 5), in the order and
// with the values the server's documentation gives them, and the mark the
// page draws for each; written out from the format, not from the encoder, so
// a wrong value on either side shows. A real server's log agrees: a field
// player stands as 0x1, a goalkeeper as 0x9, a kick is 0x3, a tackle 0x1001,
// two players colliding 0x801, a ball running into a player 0x441, a charged
// foul 0x20001.
namespace {

// One row ties a bit of the log's player state to the mark that the page's record must carry for
// it.
struct LogFlag {
  const char* name;
  std::uint32_t bit;
  std::uint16_t mark; // 0: the page does not draw it
};
const LogFlag kLogFlags[] = {
    {"stand", 0x00001, FrameEncoder::kOnField},
    {"kick", 0x00002, FrameEncoder::kKick},
    {"kick fault", 0x00004, FrameEncoder::kKickFault},
    {"goalie", 0x00008, FrameEncoder::kGoalie},
    {"catch", 0x00010, FrameEncoder::kCatch},
    {"catch fault", 0x00020, FrameEncoder::kCatchFault},
    {"ball to player", 0x00040, 0},
    {"player to ball", 0x00080, 0},
    {"discard", 0x00100, 0},
    {"lost", 0x00200, 0},
    {"ball collide", 0x00400, FrameEncoder::kBallCollision},
    {"player collide", 0x00800, FrameEncoder::kPlayerCollision},
    {"tackle", 0x01000, FrameEncoder::kTackle},
    {"tackle fault", 0x02000, FrameEncoder::kTackleFault},
    {"back pass", 0x04000, 0},
    {"free kick fault", 0x08000, 0},
    {"post collide", 0x10000, FrameEncoder::kPostCollision},
    {"foul charged", 0x20000, FrameEncoder::kFoulCharged},
    {"yellow card", 0x40000, FrameEncoder::kYellowCard},
    {"red card", 0x80000, FrameEncoder::kRedCard},
    {"illegal defense", 0x100000, 0},
};

// Sets just the state and the pointing flag on a default player, so the marks can come from
// nothing else.
std::uint16_t marksOf(std::uint32_t state, bool pointing = false) {
  viewer::ShowPlayer player;
  player.state = state;
  player.pointing = pointing;
  return FrameEncoder::marks(player);
}

} // namespace

TEST(FrameEncoder, EveryLogStateFlagGivesItsMarkAndNoOther) {
  std::uint32_t all = 0;
  std::uint16_t allMarks = 0;
  for (const LogFlag& f : kLogFlags) {
    EXPECT_EQ(marksOf(f.bit), f.mark) << f.name << " 0x" << std::hex << f.bit;
    // The loop tests each bit alone and also gathers all bits and marks, so that the checks after
    // it can show that flags set together do not disturb one another.
    all |= f.bit;
    allMarks = static_cast<std::uint16_t>(allMarks | f.mark);
  }
  EXPECT_EQ(marksOf(all), allMarks);
  // Bits the format does not define draw nothing; pointing is no state bit.
  EXPECT_EQ(marksOf(~all), 0);
  EXPECT_EQ(marksOf(0, true), FrameEncoder::kPointing);
  EXPECT_EQ(marksOf(all, true), allMarks | FrameEncoder::kPointing);
}

TEST(ViewerPage, OneSelfContainedPage) {
  SyntheticLog log;
  log.cycles = 30;
  log.goalCycles = {10};
  const std::string dir = tempDir();
  ASSERT_TRUE(log.write(dir + "/m.rcg"));
  std::ostringstream messages;
  viewer::GameLogReader reader(messages);
  viewer::MatchLog match;
  ASSERT_TRUE(reader.readFile(dir + "/m.rcg", match)) << messages.str();
  // The name is changed after reading, so angle brackets reach the page through the last team
  // line. The title must then escape them for HTML, and the match data for a script.
  match.teamLines.back().names[1] = "<Away>";
  std::ostringstream page;
  // The log's name is passed with folders in front, and the title below must show just its last
  // part.
  ASSERT_TRUE(viewer::ViewerPage::write(match, "some/dir/m.rcg", page));
  const std::string html = page.str();
  // The page is already held in html, so the folder can go before the checks, and a failed check
  // leaves nothing behind.
  removeAll(dir);

  EXPECT_EQ(html.find("{{"), std::string::npos) << "a placeholder was left";
  EXPECT_NE(html.find("<title>Home 1:0 &lt;Away&gt; - m.rcg</title>"), std::string::npos);
  // Nothing is fetched: no addresses, no external scripts, styles or images.
  for (const char* outside : {"http:", "https:", "src=", "href=", "@import", "url("})
    EXPECT_EQ(html.find(outside), std::string::npos) << outside;
  // Left number 5 points in the first half of every 20 cycles.
  std::size_t pointing = 0;
  // The goal's cycle stands in the log once and then again for each stoppage frame. A player who
  // points in that cycle therefore has 1 + stoppage entries, one per frame and not one per cycle.
  for (int t = 1; t <= 30; ++t)
    if (SyntheticLog::pointing(true, 5, t)) pointing += t == 10 ? 1 + log.stoppage : 1;
  // 30 cycles and 5 stoppage frames make the 35 frames.
  EXPECT_NE(html.find("\"frameCount\":35,\"frameBytes\":320,\"pointingCount\":" +
                      std::to_string(pointing) + ",\"pointingBytes\":10"),
            std::string::npos);
  // Frames count from 0, so the goal in cycle 10 is at frame 9, the first of that cycle's frames.
  EXPECT_NE(html.find("\"goals\":[{\"frame\":9,\"cycle\":10,\"left\":true,\"score\":[1,0]}]"),
            std::string::npos);
  EXPECT_NE(html.find("\"names\":[\"Home\",\"\\u003cAway\\u003e\"]"), std::string::npos);

  // The frames: base64 of 35 records and the pointing table, in lines.
  const std::size_t open = html.find("id=\"match-frames\">");
  const std::size_t close = html.find("</script>", open);
  ASSERT_NE(open, std::string::npos);
  // The searched text id="match-frames"> is 18 characters long, so the data starts 18 past open.
  std::string frames = html.substr(open + 18, close - open - 18);
  // The line breaks are layout and not part of the encoding, so they must go before the length is
  // compared.
  frames.erase(std::remove(frames.begin(), frames.end(), '\n'), frames.end());
  // Base64 writes four characters for every three bytes or part of three, hence the + 2 before
  // dividing. The frames alone are 35 * 320 = 11200 bytes, which make 11202 / 3 * 4 = 14936
  // characters. Frames and pointing table are encoded in one go, so there is one rounding for
  // both.
  EXPECT_EQ(frames.size(), (35u * 320 + pointing * 10 + 2) / 3 * 4);
  EXPECT_EQ(
      frames.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
      std::string::npos);
}

TEST(ViewerProgram, PageNameBesideTheLog) {
  // The ending .rcg is replaced, and other names get .html added. A dot in a folder's name is not
  // an ending, a file called just .rcg keeps its name, and .rcg counts just at the very end.
  const std::pair<const char*, const char*> cases[] = {
      {"matches/20260101-120000/match.rcg", "matches/20260101-120000/match.html"},
      {"match", "match.html"},
      {"dir.v2/match", "dir.v2/match.html"},
      {"dir/.rcg", "dir/.rcg.html"},
      {"match.rcg.bak", "match.rcg.bak.html"}};
  for (const auto& c : cases)
    EXPECT_EQ(ViewerProgram::defaultPage(c.first), c.second) << c.first;
}

TEST(ViewerProgram, WritesThePageAndSaysWhere) {
  const std::string dir = tempDir();
  SyntheticLog log;
  log.cycles = 20;
  log.goalCycles = {5};
  ASSERT_TRUE(log.write(dir + "/match.rcg"));
  std::string out;
  std::string err;
  EXPECT_EQ(run({dir + "/match.rcg"}, out, err), 0) << err;
  EXPECT_EQ(err, "");
  // rfind with position 0 matches at the start of the text alone, so this asks whether out begins
  // with the message. 20 cycles and 5 stoppage frames make the 25 frames.
  EXPECT_EQ(out.rfind("wrote " + dir + "/match.html: 25 frames, cycles 1-20, ", 0), 0u) << out;
  EXPECT_NE(readAll(dir + "/match.html").find("</html>"), std::string::npos);

  EXPECT_EQ(run({"-o", dir + "/other.html", dir + "/match.rcg"}, out, err), 0) << err;
  EXPECT_TRUE(exists(dir + "/other.html"));
  // The three files are the log and the two pages written from it.
  EXPECT_EQ(entries(dir).size(), 3u) << "no temporary file stays behind";
  removeAll(dir);
}

TEST(ViewerProgram, BadInputGivesAMessageAndNoPage) {
  const std::string dir = tempDir();
  const std::string show = "(show 1 ((b) 0 0 0 0))\n";
  const std::pair<std::string, std::string> logs[] = {
      {"", "is empty"},
      {"ULG4\n" + show, "version 4"},
      {"ULG5\n(server_param (a 1))\n(player_param (b", "holds no show record"},
      {"ULG5\n" + show + "(show 2 ((b) 0\n" + show, "line 3 cannot be read"},
  };
  for (const auto& log : logs) {
    {
      // The inner block closes the file, so its text is on disk before the program reads it.
      std::ofstream f(dir + "/bad.rcg", std::ios::binary);
      f << log.first;
    }
    std::string out;
    std::string err;
    EXPECT_EQ(run({dir + "/bad.rcg"}, out, err), 1);
    EXPECT_EQ(err.rfind("(viewer) " + dir + "/bad.rcg ", 0), 0u) << err;
    EXPECT_NE(err.find(log.second), std::string::npos) << err;
    EXPECT_EQ(out, "");
    // The whole folder is compared, so a half-written page would be noticed under any name that
    // entries lists.
    EXPECT_EQ(entries(dir), std::vector<std::string>{"bad.rcg"}) << "no page for " << log.second;
  }

  {
    std::ofstream f(dir + "/good.rcg");
    f << "ULG5\n" << show;
  }
  std::string out;
  std::string err;
  EXPECT_EQ(run({dir + "/missing.rcg"}, out, err), 1);
  EXPECT_EQ(err.rfind("(viewer) cannot open " + dir + "/missing.rcg: No such file", 0), 0u) << err;
  // The page is named through "/./", so its text differs from the log's path although both lead to
  // the same file. The program must notice that and leave the log as it was, which the next lines
  // check.
  EXPECT_EQ(run({"-o", dir + "/./good.rcg", dir + "/good.rcg"}, out, err), 1);
  EXPECT_EQ(err, "(viewer) the page " + dir + "/./good.rcg would replace the game log itself\n");
  EXPECT_EQ(readAll(dir + "/good.rcg"), "ULG5\n" + show);
  EXPECT_EQ(run({dir}, out, err), 1);
  EXPECT_EQ(err, "(viewer) " + dir + " is a folder, not a game log\n");
  EXPECT_EQ(run({}, out, err), 1);
  EXPECT_EQ(err.rfind("(viewer) no game log given\nusage: viewer", 0), 0u) << err;
  EXPECT_EQ(run({"a.rcg", "b.rcg"}, out, err), 1);
  EXPECT_EQ(err.rfind("(viewer) unexpected argument \"b.rcg\"", 0), 0u) << err;
  // Help that was asked for is a success: status 0 and the usage on the normal output. A call
  // without a log gives status 1 and puts the usage in the error text.
  EXPECT_EQ(run({"-h"}, out, err), 0);
  EXPECT_EQ(out.rfind("usage: viewer [-o PAGE] LOG", 0), 0u);
  // The log is good here, so the failure comes from the missing folder of the page, and the
  // message must name the page and not the log.
  EXPECT_EQ(run({"-o", dir + "/no-such-dir/page.html", dir + "/good.rcg"}, out, err), 1);
  EXPECT_NE(err.find("(viewer) cannot write " + dir + "/no-such-dir/page.html"), std::string::npos)
      << err;
  removeAll(dir);
}
