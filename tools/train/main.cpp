// train_networks: makes the three rating networks the player loads.
#include "tools/train/NetworkTrainer.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

namespace {

struct Options {
  std::uint32_t iSeed = 17;
  std::string strOut = "weights";
  int iSituations = 40000; // per network, a fifth of them held out
  int iRuns = 12;
  int iEpochs = 40;
  int iLaterKicks = 0;
  // Empty means that all three networks are trained.
  std::string strOnly;
};

void usage() {
  std::cerr << "usage: train_networks [--seed N] [--out DIR] [--situations N] [--runs N]\n"
               "                      [--epochs N] [--later-kicks 0|1|2]\n"
               "                      [--only directpass|leadingpass|shot]\n"
               "Writes DIR/directpass.data, DIR/leadingpass.data, DIR/shot.data, the weight\n"
               "files they name (DIR/<name>.wgt) and check files (DIR/<name>.check).\n"
               "--later-kicks N: a pass whose first kick only prepares the ball is labelled\n"
               "with up to N more kicks in the next cycles (default 0: by that kick alone).\n";
}

// Accepts only text that is a number from start to end, so "12x" and "" fail, and leaves *lValue
// alone on failure. strtol clamps a number too large for a long, so the range test decides about
// those as well.
bool parseCount(const char* strText, long lMin, long lMax, long* lValue) {
  char* end = nullptr;
  const long l = std::strtol(strText, &end, 10);
  if (end == strText || *end != '\0' || l < lMin || l > lMax) return false;
  *lValue = l;
  return true;
}

bool parse(int argc, char** argv, Options* o) {
  for (int i = 1; i < argc; ++i) {
    const std::string strArg = argv[i];
    // Options come in pairs, so a last word without a value fails, and so does a lone "--help",
    // which then prints the usage.
    if (i + 1 >= argc) return false;
    const char* strValue = argv[++i];
    long l = 0;
    // The value check is part of each condition: a known option with a bad value matches no branch
    // and ends in the final else. The name after --only is not checked here; main notices when it
    // fits no network.
    if (strArg == "--seed" && parseCount(strValue, 0, 0xffffffffL, &l))
      o->iSeed = static_cast<std::uint32_t>(l);
    else if (strArg == "--out" && strValue[0] != '\0')
      o->strOut = strValue;
    else if (strArg == "--situations" && parseCount(strValue, 10, 10000000, &l))
      o->iSituations = static_cast<int>(l);
    else if (strArg == "--runs" && parseCount(strValue, 1, 1000, &l))
      o->iRuns = static_cast<int>(l);
    else if (strArg == "--epochs" && parseCount(strValue, 1, 100000, &l))
      o->iEpochs = static_cast<int>(l);
    else if (strArg == "--later-kicks" &&
             parseCount(strValue, 0, PassRace::MAX_LATER_KICKS, &l))
      o->iLaterKicks = static_cast<int>(l);
    else if (strArg == "--only")
      o->strOnly = strValue;
    else
      return false;
  }
  return true;
}

// The seed formula keeps the streams of neighbouring seeds apart: seed 17 gives 52, 53 and 54 for
// the three kinds, and seed 18 starts at 55.
TrainingPlan plan(SituationMaker::KindT kind, const Options& o) {
  TrainingPlan p;
  p.kind = kind;
  // Integer division rounds the held-out part down and training gets the rest: 40000 splits into
  // 8000 and 32000, 13 into 2 and 11.
  p.iTest = o.iSituations / 5;
  p.iTrain = o.iSituations - p.iTest;
  p.iRuns = o.iRuns;
  p.iLaterKicks = o.iLaterKicks;
  p.iEpochs = o.iEpochs;
  p.hiddenSizes = {12, 6};
  switch (kind) {
  case SituationMaker::DIRECT_PASS:
    p.strName = "directpass";
    p.strTitle = "direct pass";
    p.factors = {30, 5, 40, 3};
    break;
  case SituationMaker::LEADING_PASS:
    p.strName = "leadingpass";
    p.strTitle = "leading pass";
    p.factors = {30, 5, 40, 40, 3};
    break;
  case SituationMaker::SHOT:
    p.strName = "shot";
    p.strTitle = "shot";
    p.factors = {30, 5, 40, 3};
    break;
  }
  // Each network its own stream of situations and runs.
  p.iSeed = o.iSeed * 3u + static_cast<std::uint32_t>(kind) + 1u;
  return p;
}

} // namespace

// Returns 0 when all chosen networks were trained, 1 when at least one failed and 2 for unusable
// arguments.
int main(int argc, char** argv) {
  Options o;
  if (!parse(argc, argv, &o)) {
    usage();
    return 2;
  }
  std::cout << "train_networks --seed " << o.iSeed << " --out " << o.strOut << " --situations "
            << o.iSituations << " --runs " << o.iRuns << " --epochs " << o.iEpochs
            << " --later-kicks " << o.iLaterKicks << std::endl;
  // A steady clock keeps the measured time right when the system time is changed during a long
  // run.
  const auto start = std::chrono::steady_clock::now();
  bool bOk = true;
  bool bAny = false;
  for (SituationMaker::KindT kind :
       {SituationMaker::DIRECT_PASS, SituationMaker::LEADING_PASS, SituationMaker::SHOT}) {
    const TrainingPlan p = plan(kind, o);
    // Skipping does not alter the other networks, as each seed depends on the kind and not on what
    // ran before.
    if (!o.strOnly.empty() && o.strOnly != p.strName) continue;
    bAny = true;
    RatingQuality q;
    // A failure is remembered for the exit code, but the remaining networks still get their turn.
    if (!NetworkTrainer::train(p, o.strOut, std::cout, &q)) {
      bOk = false;
      continue;
    }
    RatingMetrics::print(std::cout, p.strTitle.c_str(), q);
  }
  // Reached when --only names none of the three networks.
  if (!bAny) {
    usage();
    return 2;
  }
  const double dSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::cout << "done in " << static_cast<int>(dSeconds + 0.5) << " s" << std::endl;
  return bOk ? 0 : 1;
}
