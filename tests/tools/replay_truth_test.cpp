#include "support/TracePath.h"
#include "support/Truth.h"
#include "tools/replay/ReplayRunner.h"
#include "world/SeeMessageParser.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The errors of one kind of view: the agent's position and neck, and the
// ball in cycles in which it was seen.
struct ViewErrors {
  std::vector<double> agentPos, agentNeck, ballSeen;
};

// What the world model believes after the last update of every cycle,
// compared with the truth of that cycle.
struct Errors {
  std::vector<double> agentPos, agentNeck, agentBody;
  std::vector<double> ballSeen, ballUnseen, ballVel;
  // By the quality of the latest visual message: with distances (high) or
  // directions only (low).
  ViewErrors high, low;
  int iSeenPlayers = 0, iSeenPlayersNear = 0;     // numbered in the message
  int iMappedPlayers = 0, iMappedPlayersNear = 0; // numbers given by the mapping
};

struct Estimate {
  VecPosition pos, vel, ball, ballVel;
  double dBody = UnknownAngleValue, dNeck = UnknownAngleValue;
  bool bPosKnown = false, bBallKnown = false, bBallSeen = false;
  bool bLowQuality = false;
  // Players seen in this cycle's visual message: truth key, position, known.
  std::vector<std::pair<std::string, VecPosition>> seenKnown, seenMapped;
};

// A visual message of low quality carries directions only: its entries have
// one number each.
bool isDirectionOnly(const char* strSee) {
  if (SeeMessageParser::readHeader(&strSee) < 0) return false;
  SeeEntry entry;
  return SeeMessageParser::readEntry(&strSee, "", &entry) == SeeMessageParser::ENTRY &&
         entry.dDist == UnknownDoubleValue;
}

void replayClient(const std::string& strFile, const Truth& truth, Errors& err) {
  std::ifstream in(strFile);
  char strTeam[64] = "";
  ASSERT_TRUE(findTeamName(in, strTeam, sizeof(strTeam))) << strFile;
  in.clear();
  in.seekg(0);
  ReplayRunner runner(strTeam);
  std::ostringstream csv;
  std::map<int, Estimate> estimates;
  std::string line;
  while (std::getline(in, line)) {
    if (!runner.processLine(line.c_str(), csv)) continue;
    const WorldModel& wm = runner.getWorldModel();
    const int cycle = wm.getCurrentCycle();
    Estimate& e = estimates[cycle];
    e = Estimate();
    const ObjectT agent = wm.getAgentObjectType();
    e.bPosKnown = wm.getTimeGlobalPosition(agent).getTime() >= 0;
    e.pos = wm.getAgentGlobalPosition();
    e.dBody = wm.getAgentGlobalBodyAngle();
    e.dNeck = wm.getAgentGlobalNeckAngle();
    e.bBallKnown = wm.getTimeGlobalPosition(OBJECT_BALL).getTime() >= 0;
    e.ball = wm.getBallPos();
    e.ballVel = wm.getBallVelocity();
    e.bLowQuality = isDirectionOnly(wm.getLastSeeMessage());
    const Time timeSee = wm.getTimeLastSeeMessage();
    e.bBallSeen = timeSee.getTime() == cycle && wm.getTimeLastSeen(OBJECT_BALL) == timeSee;
    if (timeSee.getTime() != cycle) continue;
    const char cOwn = wm.getSide() == SIDE_LEFT ? 'l' : 'r';
    const char cOpp = cOwn == 'l' ? 'r' : 'l';
    for (int i = OBJECT_TEAMMATE_1; i <= OBJECT_OPPONENT_11; ++i) {
      const ObjectT o = static_cast<ObjectT>(i);
      if (!SoccerTypes::isKnownPlayer(o) || o == agent || wm.getTimeLastSeen(o) != timeSee)
        continue;
      const std::string key = std::string(1, SoccerTypes::isTeammate(o) ? cOwn : cOpp) +
                              std::to_string(SoccerTypes::getIndex(o) + 1);
      (wm.isKnownPlayer(o) ? e.seenKnown : e.seenMapped).push_back({key, wm.getGlobalPosition(o)});
    }
  }

  // The side and number this client played.
  const WorldModel& wm = runner.getWorldModel();
  const bool bRight = wm.getSide() == SIDE_RIGHT;
  const std::string self = std::string(bRight ? "r" : "l") + std::to_string(wm.getPlayerNumber());
  for (const auto& [cycle, e] : estimates) {
    const auto at = truth.find(cycle);
    if (cycle < 1 || at == truth.end()) continue;
    auto state = [&](const std::string& key) { return inModelFrame(at->second.at(key), bRight); };
    if (at->second.count(self) == 0) continue;
    const TrueState me = state(self);
    ViewErrors& view = e.bLowQuality ? err.low : err.high;
    if (e.bPosKnown) {
      err.agentPos.push_back(e.pos.getDistanceTo(me.pos));
      view.agentPos.push_back(err.agentPos.back());
      if (e.dNeck != UnknownAngleValue) {
        err.agentNeck.push_back(angleError(e.dNeck, me.dNeck));
        view.agentNeck.push_back(err.agentNeck.back());
      }
      if (e.dBody != UnknownAngleValue) err.agentBody.push_back(angleError(e.dBody, me.dBody));
    }
    if (e.bBallKnown && at->second.count("ball") != 0) {
      const TrueState ball = state("ball");
      (e.bBallSeen ? err.ballSeen : err.ballUnseen).push_back(e.ball.getDistanceTo(ball.pos));
      if (e.bBallSeen) {
        err.ballVel.push_back(e.ballVel.getDistanceTo(ball.vel));
        view.ballSeen.push_back(err.ballSeen.back());
      }
    }
    for (const auto& [key, pos] : e.seenKnown) {
      if (at->second.count(key) == 0) continue;
      ++err.iSeenPlayers;
      err.iSeenPlayersNear += pos.getDistanceTo(state(key).pos) < 2.0;
    }
    for (const auto& [key, pos] : e.seenMapped) {
      if (at->second.count(key) == 0) continue;
      ++err.iMappedPlayers;
      err.iMappedPlayersNear += pos.getDistanceTo(state(key).pos) < 2.0;
    }
  }
}

void report(const char* strName, const Errors& e) {
  auto share = [](int n, int of) { return of > 0 ? 100.0 * n / of : 0.0; };
  std::cout << strName << ": agent position median " << quantile(e.agentPos, 0.5) << " m, p95 "
            << quantile(e.agentPos, 0.95) << " m; neck median " << quantile(e.agentNeck, 0.5)
            << " deg; body median " << quantile(e.agentBody, 0.5) << " deg; ball seen median "
            << quantile(e.ballSeen, 0.5) << " m (p95 " << quantile(e.ballSeen, 0.95) << ", n "
            << e.ballSeen.size() << "); ball unseen median " << quantile(e.ballUnseen, 0.5)
            << " m (p95 " << quantile(e.ballUnseen, 0.95) << ", n " << e.ballUnseen.size()
            << "); ball velocity median " << quantile(e.ballVel, 0.5) << " (p95 "
            << quantile(e.ballVel, 0.95) << "); players seen with number within 2 m: "
            << share(e.iSeenPlayersNear, e.iSeenPlayers) << "% of " << e.iSeenPlayers
            << "; mapped players within 2 m: " << share(e.iMappedPlayersNear, e.iMappedPlayers)
            << "% of " << e.iMappedPlayers << "\n";
  for (const auto& [strView, v] :
       {std::pair<const char*, const ViewErrors*>{"high", &e.high}, {"low", &e.low}})
    std::cout << strName << ", " << strView << " quality (n " << v->agentPos.size()
              << "): agent position median " << quantile(v->agentPos, 0.5) << " m, p95 "
              << quantile(v->agentPos, 0.95) << " m; neck median " << quantile(v->agentNeck, 0.5)
              << " deg, p95 " << quantile(v->agentNeck, 0.95) << " deg; ball seen median "
              << quantile(v->ballSeen, 0.5) << " m, p95 " << quantile(v->ballSeen, 0.95) << " m (n "
              << v->ballSeen.size() << ")\n";
}

// Upper limits for the figures of one kind of view (metres, degrees).
struct ViewLimits {
  double dPosMedian, dPosP95, dNeckMedian, dNeckP95;
};

void expectWithin(const ViewErrors& v, const ViewLimits& limits) {
  ASSERT_GT(v.agentPos.size(), 300u);
  EXPECT_LT(quantile(v.agentPos, 0.5), limits.dPosMedian);
  EXPECT_LT(quantile(v.agentPos, 0.95), limits.dPosP95);
  EXPECT_LT(quantile(v.agentNeck, 0.5), limits.dNeckMedian);
  EXPECT_LT(quantile(v.agentNeck, 0.95), limits.dNeckP95);
}

// Views with distances are localised by the particles, views of directions
// only from the landmarks' directions; both keep the agent within
// centimetres most of the time.
const ViewLimits kHighQuality = {0.06, 0.4, 0.2, 8.0};
const ViewLimits kLowQuality = {0.1, 0.4, 0.3, 2.0};

TEST(ReplayAgainstTruth, Match1ClientsStayCloseToTheTruth) {
  SKIP_WITHOUT_RECORDINGS("match1");
  const Truth truth = readTruth(tracesDir() + "/match1/truth.csv");
  Errors left, right;
  for (const char* strFile : {"left1", "left2", "left3"})
    replayClient(tracesDir() + "/match1/" + strFile + ".txt", truth, left);
  for (const char* strFile : {"right1", "right2", "right3"})
    replayClient(tracesDir() + "/match1/" + strFile + ".txt", truth, right);
  report("match1 left", left);
  report("match1 right", right);

  // Measured: left 0.035 / 0.14 m, neck 0.08, body 0.13 deg, ball seen 0.072 m
  // (p95 0.69 m), unseen 0.072 m; right 0.039 / 0.22 m, neck 0.09, body 0.15
  // deg, ball seen 0.038 m (p95 0.39 m), unseen 0.044 m. (With each sighting
  // of the ball taken alone: seen 0.44 and 0.48 m, unseen 0.63 and 1.07 m.)
  for (const Errors* e : {&left, &right}) {
    ASSERT_GT(e->agentPos.size(), 1000u);
    EXPECT_LT(quantile(e->agentPos, 0.5), 0.08);
    EXPECT_LT(quantile(e->agentNeck, 0.5), 0.3);
    EXPECT_LT(quantile(e->agentBody, 0.5), 0.4);
    ASSERT_GT(e->ballSeen.size(), 100u);
    EXPECT_LT(quantile(e->ballSeen, 0.5), 0.2);
    EXPECT_LT(quantile(e->ballSeen, 0.95), 1.5);
    EXPECT_LT(quantile(e->ballUnseen, 0.5), 0.3);
    EXPECT_LT(quantile(e->ballVel, 0.95), 0.3);
    EXPECT_GT(100.0 * e->iSeenPlayersNear / e->iSeenPlayers, 95.0);
    EXPECT_GT(100.0 * e->iMappedPlayersNear / e->iMappedPlayers, 70.0);
  }
  EXPECT_LT(quantile(left.agentPos, 0.95), 0.5);
  EXPECT_LT(quantile(right.agentPos, 0.95), 0.6);

  // By the quality of the view. Measured (position median / p95 in metres,
  // neck median / p95 in degrees): left high 0.032 / 0.14, 0.10 / 2.1, low
  // 0.046 / 0.13, 0.07 / 0.8; right high 0.035 / 0.26, 0.11 / 5.6, low
  // 0.044 / 0.13, 0.07 / 0.9.
  for (const Errors* e : {&left, &right}) {
    expectWithin(e->high, kHighQuality);
    expectWithin(e->low, kLowQuality);
  }
}

TEST(ReplayAgainstTruth, Versus1PlayersAreFoundAndNumbered) {
  SKIP_WITHOUT_RECORDINGS("versus1");
  const Truth truth = readTruth(tracesDir() + "/versus1/truth.csv");
  Errors all;
  for (const char* strFile : {"p1", "p3", "p6", "p9", "p11"})
    replayClient(tracesDir() + "/versus1/" + strFile + ".txt", truth, all);
  report("versus1", all);
  // Measured: 99.3 % of players seen with their number and 50 % of those
  // numbered by the mapping lie within 2 m of the true player; agent 0.035 m
  // (p95 0.13 m), neck 0.08 deg; ball seen 0.29 m (p95 2.0 m), moving at up
  // to 2.9 m per cycle and kicked by others: a quarter of its sightings
  // start the ball filter over and stand alone (0.63 m, p95 2.15 m, when
  // every sighting stood alone).
  ASSERT_GT(all.iSeenPlayers, 1000);
  EXPECT_GT(100.0 * all.iSeenPlayersNear / all.iSeenPlayers, 97.0);
  EXPECT_GT(100.0 * all.iMappedPlayersNear / all.iMappedPlayers, 40.0);
  EXPECT_LT(quantile(all.agentPos, 0.5), 0.08);
  EXPECT_LT(quantile(all.agentPos, 0.95), 0.5);
  EXPECT_LT(quantile(all.agentNeck, 0.5), 0.3);
  EXPECT_LT(quantile(all.ballSeen, 0.5), 0.4);
  EXPECT_LT(quantile(all.ballSeen, 0.95), 3.0);
  // Measured: high 0.029 / 0.15 m, 0.10 / 4.1 deg; low 0.045 / 0.11 m,
  // 0.07 / 1.0 deg.
  expectWithin(all.high, kHighQuality);
  expectWithin(all.low, kLowQuality);
}

} // namespace
