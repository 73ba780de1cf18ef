#ifndef TOOLS_TRAIN_NETWORK_TRAINER_H
#define TOOLS_TRAIN_NETWORK_TRAINER_H

#include "tools/train/RatingMetrics.h"
#include "tools/train/SituationMaker.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

// What one network is made of and how it is trained.
struct TrainingPlan {
  SituationMaker::KindT kind = SituationMaker::DIRECT_PASS;
  std::string strName;  // file names: <name>.data, <name>.wgt, <name>.check
  std::string strTitle; // for people
  std::vector<int> hiddenSizes;
  std::vector<float> factors; // one per input
  int iTrain = 0;             // situations to learn from
  int iTest = 0;              // held-out situations
  int iRuns = 8;              // noisy runs per situation
  int iLaterKicks = 0;        // see SituationMaker
  int iEpochs = 40;
  float fRate = 0.05f;
  float fMomentum = 0.5f;
  std::uint32_t iSeed = 1;
};

// Makes the labelled situations of a plan, trains a sigmoid network on them
// by backpropagation (cross-entropy, samples shuffled every epoch, the
// learning rate falling with the epochs), measures it on the held-out
// situations and writes into the output folder the description file
// (naming "<folder>/<name>.wgt"), the weight file, and a check file of
// held-out inputs with the ratings the trainer computed for them (a vector
// file: the count of training vectors, 0, then input values and rating).
// It then reads the files back with the player's loader and refuses
// (false, with a message) when any rating differs by more than 1e-5. The
// same plan makes the same files.
class NetworkTrainer {
public:
  static constexpr int CHECK_VECTORS = 500;
  static bool train(const TrainingPlan& plan, const std::string& strOutDir, std::ostream& os,
                    RatingQuality* quality);
};

#endif
