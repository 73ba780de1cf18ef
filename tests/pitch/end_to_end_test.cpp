// The pitch on the network: scripted UDP clients register, get their
// messages on the server's schedule, see their commands take effect and the
// match run to its end with the game log written; and the pitch survives
// garbage with the server's replies. The pitch runs in this thread, driven
// in slices between the clients' actions.

#include "pitch/UdpTestClient.h"

#include "pitch/PitchServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

using namespace pitch;
using namespace pitchtest;

namespace {

std::string makeTempDir() {
  char path[] = "/tmp/pitch_test_XXXXXX";
  const char* dir = ::mkdtemp(path);
  return dir != nullptr ? dir : "/tmp";
}

PitchOptions fastOptions(const std::string& log) {
  PitchOptions o;
  o.port = 0;
  o.stepMs = 20;
  o.halfCycles = 20;
  o.kickoffWait = 15;
  o.extraHalves = 0; // a draw ends the match
  o.shootOutAfterDraw = false;
  o.noNoise = true;
  o.seed = 5;
  o.logPath = log;
  return o;
}

int timeOf(const std::string& msg) {
  const std::size_t at = msg.find(' ');
  return at == std::string::npos ? -1 : std::atoi(msg.c_str() + at + 1);
}

// Sees stamped within [from, to].
int seesBetween(const UdpTestClient& c, int from, int to) {
  int n = 0;
  for (const std::string& s : c.withPrefix("(see ")) {
    const int t = timeOf(s);
    if (t >= from && t <= to) ++n;
  }
  return n;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

} // namespace

TEST(PitchEndToEnd, PlayersRegisterPlayAndTheMatchEndsWithALog) {
  const std::string dir = makeTempDir();
  const std::string log = dir + "/match.rcg";
  PitchServer server(fastOptions(log));
  std::string error;
  ASSERT_TRUE(server.open(error)) << error;
  const int port = server.port();
  ASSERT_GT(port, 0);

  UdpTestClient keeper;
  UdpTestClient striker;
  UdpTestClient rival;
  ASSERT_TRUE(keeper.sendTo(port, "(init Alpha (version 9.35) (goalie))"));
  ASSERT_TRUE(striker.sendTo(port, "(init Alpha (version 9.35))"));
  ASSERT_TRUE(rival.sendTo(port, "(init Bravo (version 9.35))"));
  server.runFor(30);
  for (UdpTestClient* c : {&keeper, &striker, &rival})
    c->drain();

  // Replies come from each player's own port, in the recorded order.
  ASSERT_GE(keeper.inbox.size(), 21u);
  EXPECT_EQ(keeper.inbox[0].text, "(init l 1 before_kick_off)");
  EXPECT_EQ(striker.inbox[0].text, "(init l 2 before_kick_off)");
  EXPECT_EQ(rival.inbox[0].text, "(init r 1 before_kick_off)");
  for (UdpTestClient* c : {&keeper, &striker, &rival}) {
    EXPECT_NE(c->serverPort, port);
    EXPECT_TRUE(c->inbox[0].nulTerminated);
    EXPECT_EQ(c->inbox[1].text.rfind("(server_param (", 0), 0u);
    EXPECT_EQ(c->inbox[2].text.rfind("(player_param (", 0), 0u);
    for (int i = 0; i < 18; ++i) {
      EXPECT_EQ(c->inbox[3 + i].text.rfind("(player_type (id " + std::to_string(i) + ")", 0), 0u);
    }
  }
  EXPECT_NE(keeper.serverPort, striker.serverPort);

  // A move places the player at once (the right side's frame is mirrored).
  keeper.send("(move -50 0)");
  striker.send("(move -10 -5)");
  rival.send("(move -10 5)");
  server.runFor(30);
  const World& w = server.simulation().world();
  EXPECT_NEAR(w.players[0].pos.x, -50.0, 1e-9);
  EXPECT_NEAR(w.players[1].pos.x, -10.0, 1e-9);
  EXPECT_NEAR(w.players[1].pos.y, -5.0, 1e-9);
  EXPECT_NEAR(w.players[11].pos.x, 10.0, 1e-9);
  EXPECT_NEAR(w.players[11].pos.y, -5.0, 1e-9);

  // Kick-off after the wait, with the types assigned before it.
  for (int i = 0; i < 40 && w.mode == PlayMode::BeforeKickOff; ++i)
    server.runFor(20);
  ASSERT_EQ(w.mode, PlayMode::KickOffL);
  server.runFor(10);
  striker.drain();
  EXPECT_TRUE(striker.has("(change_player_type 2 1)"));
  EXPECT_TRUE(striker.has("(hear 0 referee kick_off_l)"));
  rival.drain();
  EXPECT_TRUE(rival.has("(change_player_type 2)"));

  // A dash moves the striker (body 0: along +x) at the next step.
  const double x0 = w.players[1].pos.x;
  striker.send("(dash 100)(change_view narrow high)");
  server.runFor(60);
  EXPECT_GT(w.players[1].pos.x, x0 + 0.1);
  EXPECT_GE(w.players[1].count.dash, 1);
  const int narrowFrom = w.time + 1;

  // Play on to the end of the match.
  for (int i = 0; i < 400 && server.runFor(25); ++i) {
    for (UdpTestClient* c : {&keeper, &striker, &rival})
      c->drain();
  }
  ASSERT_TRUE(server.ended());
  for (UdpTestClient* c : {&keeper, &striker, &rival})
    c->drain();

  // sense_body once for every cycle of play, in order.
  std::vector<int> times;
  for (const std::string& s : keeper.withPrefix("(sense_body "))
    times.push_back(timeOf(s));
  int seen = 0;
  for (std::size_t i = 1; i < times.size(); ++i) {
    ASSERT_GE(times[i], times[i - 1]);
    if (times[i] == times[i - 1] + 1) ++seen;
  }
  EXPECT_EQ(seen, 40); // time 0 .. 40: two halves of 20 cycles
  EXPECT_EQ(times.back(), 40);

  // See frequency by view mode: normal/high 2 per 3 cycles, narrow/high 4 per
  // 3, counted before the half-time break (the clock stands still at 20 while
  // the sees go on), however far a busy machine let the match run meanwhile.
  EXPECT_NEAR(seesBetween(keeper, 1, 18), 12, 1);
  const int narrowTo = std::min(narrowFrom + 14, 19);
  ASSERT_GE(narrowTo - narrowFrom, 2);
  EXPECT_NEAR(seesBetween(striker, narrowFrom, narrowTo), (narrowTo - narrowFrom + 1) * 4.0 / 3.0,
              1.0);

  // Referee: half time and the end, then silence.
  EXPECT_TRUE(keeper.has("(hear 20 referee half_time)"));
  EXPECT_TRUE(keeper.has("(hear 20 referee kick_off_r)"));
  EXPECT_TRUE(keeper.has("(hear 40 referee time_up)"));
  EXPECT_TRUE(keeper.has("(hear 40 referee time_over)"));
  const std::size_t before = keeper.inbox.size();
  ::usleep(100000);
  keeper.drain();
  EXPECT_EQ(keeper.inbox.size(), before);

  // The game log: header, records, result.
  const std::string text = readFile(log);
  EXPECT_EQ(text.rfind("ULG5\n(server_param (", 0), 0u);
  EXPECT_NE(text.find("\n(playmode 1 kick_off_l)\n"), std::string::npos);
  EXPECT_NE(text.find("\n(team 1 Alpha Bravo 0 0)\n"), std::string::npos);
  EXPECT_NE(text.find("\n(show 1 ((b) 0 0 0 0) ((l 1) 0 0x9 -50 0 "), std::string::npos);
  EXPECT_NE(text.find("\n(show 40 "), std::string::npos);
  EXPECT_NE(text.find("\n(playmode 40 time_over)\n"), std::string::npos);
  EXPECT_NE(text.find("Alpha_0-vs-Bravo_0)\")\n(team 40 Alpha Bravo 0 0)\n"), std::string::npos);
  std::remove(log.c_str());
  ::rmdir(dir.c_str());
}

TEST(PitchEndToEnd, AnswersGarbageAndRefusalsLikeTheServer) {
  PitchOptions o = fastOptions("");
  o.kickoffWait = -1;
  PitchServer server(o);
  std::string error;
  ASSERT_TRUE(server.open(error)) << error;
  const int port = server.port();

  UdpTestClient stranger;
  stranger.sendTo(port, "(dash 10)");
  stranger.sendTo(port, "\x01\x02 garbage");
  UdpTestClient player;
  player.sendTo(port, "(init Alpha (version 9.35) (goalie))");
  UdpTestClient second;
  second.sendTo(port, "(init Bravo (version 9.35))");
  UdpTestClient third;
  third.sendTo(port, "(init Gamma (version 9.35))");
  UdpTestClient keeper2;
  keeper2.sendTo(port, "(init Alpha (version 9.35) (goalie))");
  UdpTestClient badName;
  badName.sendTo(port, "(init ThisNameIsMuchTooLong (version 9.35))");
  server.runFor(30);
  for (UdpTestClient* c : {&stranger, &player, &second, &third, &keeper2, &badName})
    c->drain();
  ASSERT_EQ(stranger.inbox.size(), 2u);
  EXPECT_EQ(stranger.inbox[0].text, "(error unknown_command)");
  EXPECT_EQ(stranger.inbox[0].fromPort, port);
  EXPECT_TRUE(third.has("(error no_more_team)"));
  EXPECT_TRUE(keeper2.has("(error no_more_player_or_goalie_or_illegal_client_version)"));
  EXPECT_TRUE(badName.has("(error illegal_teamname_or_too_long_teamname)"));
  ASSERT_TRUE(player.has("(init l 1 before_kick_off)"));

  // A full team refuses a twelfth player.
  UdpTestClient mates[10];
  for (UdpTestClient& m : mates)
    m.sendTo(port, "(init Alpha (version 9.35))");
  server.runFor(20);
  UdpTestClient twelfth;
  twelfth.sendTo(port, "(init Alpha (version 9.35))");
  server.runFor(20);
  twelfth.drain();
  EXPECT_TRUE(twelfth.has("(error no_more_player_or_goalie_or_illegal_client_version)"));

  // Nobody acts for another player: Bravo's player sends a move to the
  // socket of Alpha's goalkeeper, and a stranger tries to take his place.
  second.drain();
  ASSERT_NE(player.serverPort, 0);
  const Vec2 keeperAt = server.simulation().world().players[0].pos;
  const Vec2 bravoAt = server.simulation().world().players[11].pos;
  second.sendTo(player.serverPort, "(move -20 -20)");
  stranger.sendTo(player.serverPort, "(move -30 -30)");
  UdpTestClient thief;
  thief.sendTo(port, "(reconnect Alpha 1e300)");
  server.runFor(30);
  thief.drain();
  EXPECT_TRUE(thief.has("(error no_such_team_or_player)"));
  EXPECT_NEAR(server.simulation().world().players[0].pos.x, keeperAt.x, 1e-12);
  EXPECT_NEAR(server.simulation().world().players[0].pos.y, keeperAt.y, 1e-12);
  EXPECT_NEAR(server.simulation().world().players[11].pos.x, bravoAt.x, 1e-12);

  player.inbox.clear();
  // A registered player talking to the init port.
  player.sendTo(port, "(dash 10)");
  // Empty, over-long and unterminated datagrams; nonsense; values out of range.
  player.send("", false);
  player.send(std::string(20000, '('));
  player.send("(turn 10)", false);
  player.send("(fly away)");
  player.send("(move 1e9 -1e9)");
  player.send("(turn_neck 99999)(change_view wide low)(change_view bogus)");
  player.send("(say \"this message is too long\")");
  player.send("(ear (on Nobody))");
  player.send("(score)");
  player.send("(attentionto our 1e300)(compression 1e300)(clang (ver 1e300 -1e300))");
  server.runFor(60);
  player.drain();
  EXPECT_TRUE(player.has("(error only_init_allowed_on_init_port)"));
  EXPECT_TRUE(player.has("(warning message_not_null_terminated)"));
  EXPECT_TRUE(player.has("(error no team with name Nobody)"));
  EXPECT_TRUE(player.has("(score 0 0 0)"));
  EXPECT_TRUE(player.has("(ok compression 1000000000)"));
  EXPECT_TRUE(player.has("(ok clang (ver 1000000000 -1000000000))"));
  int illegal = 0;
  for (const Received& r : player.inbox) {
    if (r.text == "(error illegal_command_form)") ++illegal;
  }
  EXPECT_EQ(illegal, 4); // empty, over-long, (fly away), (change_view bogus)
  const PlayerState& p = server.simulation().world().players[0];
  EXPECT_EQ(p.count.turn, 1);
  EXPECT_EQ(p.count.say, 0);
  EXPECT_NEAR(p.neck, 90.0, 1e-9);
  EXPECT_EQ(p.viewWidth, ViewWidth::Wide);
  EXPECT_LE(std::fabs(p.pos.x), 57.5);
  EXPECT_LE(std::fabs(p.pos.y), 39.0);

  // Random bytes of many sizes at both ports: still serving afterwards.
  unsigned seed = 12345;
  for (int i = 0; i < 200; ++i) {
    std::string junk(static_cast<std::size_t>(1 + (seed % 3000)), '\0');
    for (char& ch : junk) {
      seed = seed * 1103515245u + 12345u;
      ch = static_cast<char>(seed >> 16);
    }
    player.send(junk, false);
    stranger.sendTo(port, junk, false);
  }
  player.send("(dash 1e300)(kick 1e9 1e9)(catch -1e9)(tackle 1e9)");
  server.runFor(60);
  player.inbox.clear();
  server.runFor(60);
  player.drain();
  EXPECT_FALSE(player.withPrefix("(sense_body 0 ").empty());
}
