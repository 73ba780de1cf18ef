/*
 * Turns a plan into a trained network on disk: it labels situations, fits the network, rates the
 * held-out part, writes three files and reloads them for comparison. The ratings computed right
 * after training link the later steps: they feed the quality figures, go into the check file and
 * are what the reloaded network must reproduce. A false return can come before a file exists or
 * after some or all of them are written.
 */
#include "tools/train/NetworkTrainer.h"

#include "neuro/Backpropagation.h"
#include "neuro/MLP.h"
#include "neuro/Vectors.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

namespace {

constexpr double MAX_RELOAD_DIFFERENCE = 1e-5;
constexpr int PROGRESS_STEPS = 10;

bool writeText(const std::string& strPath, const std::string& strText) {
  std::ofstream os(strPath, std::ios::binary | std::ios::trunc);
  os << strText;
  // Closing flushes the buffer, so a write that fails only at that point still shows in the
  // stream's state.
  os.close();
  if (!os) {
    std::cerr << "(NetworkTrainer::train) cannot write '" << strPath << "'\n";
    return false;
  }
  return true;
}

} // namespace

bool NetworkTrainer::train(const TrainingPlan& plan, const std::string& strOutDir,
                           std::ostream& os, RatingQuality* quality) {
  // Step 1: the labelled situations, the held-out ones last.
  SituationMaker maker(plan.kind, plan.iSeed, plan.iRuns, plan.iLaterKicks);
  const int iInputs = maker.getInputs();
  // The network setup below reads one factor for each input, so a shorter list must stop here.
  if (static_cast<int>(plan.factors.size()) != iInputs) {
    std::cerr << "(NetworkTrainer::train) " << plan.strTitle << ": " << plan.factors.size()
              << " factors for " << iInputs << " inputs\n";
    return false;
  }
  Vectors set(iInputs, 1, plan.iTrain, plan.iTest, 0.0f);
  // Situations, shuffling and starting weights get different seeds (iSeed, + 1, + 2), all derived
  // from the plan so that a run can be repeated.
  set.setRandomSeed(plan.iSeed + 1);
  const int iTotal = plan.iTrain + plan.iTest;
  std::unique_ptr<float[]> vec(new float[iInputs + 1]);
  for (int i = 0; i < iTotal; ++i) {
    maker.make(vec.get(), vec.get() + iInputs);
    if (i < plan.iTrain)
      set.addTrainVector(vec.get());
    else
      set.addTestVector(vec.get());
    // The maximum keeps the divisor at 1 when there are fewer than ten situations.
    if ((i + 1) % std::max(1, iTotal / PROGRESS_STEPS) == 0)
      os << "  " << plan.strTitle << ": situations " << i + 1 << " / " << iTotal << std::endl;
  }

  // Step 2: the network and its training.
  MLP net(iInputs, plan.hiddenSizes, 1, ACTIVATION_SIGMOID, NEURO_MODE_DEFAULT);
  for (int i = 0; i < iInputs; ++i)
    net.setNormalizeFactor(i, plan.factors[static_cast<std::size_t>(i)]);
  Backpropagation trainer(net, plan.iSeed + 2);
  trainer.initializeWeights(1.0f);
  for (int e = 0; e < plan.iEpochs; ++e) {
    set.shuffle();
    // With 40 epochs and a plan rate of 0.05, e = 0 uses 0.05, e = 20 a third of it (0.0167) and e
    // = 39 about 0.0102.
    const float fRate = plan.fRate / (1.0f + 4.0f * e / std::max(1, plan.iEpochs));
    const float fLoss = trainer.trainEpoch(set, fRate, plan.fMomentum);
    // The last epoch is reported even off the step: 45 epochs report every fourth one, then the
    // 45th.
    if ((e + 1) % std::max(1, plan.iEpochs / PROGRESS_STEPS) == 0 || e + 1 == plan.iEpochs) {
      char strLine[128];
      std::snprintf(strLine, sizeof(strLine), "  %s: epoch %d / %d, loss %.4f, held-out %.4f",
                    plan.strTitle.c_str(), e + 1, plan.iEpochs, fLoss,
                    trainer.meanLoss(set, true));
      os << strLine << std::endl;
    }
  }

  // Step 3: the ratings of the held-out situations, measured.
  std::vector<float> ratings(static_cast<std::size_t>(plan.iTest));
  std::vector<float> labels(static_cast<std::size_t>(plan.iTest));
  for (int i = 0; i < plan.iTest; ++i) {
    const float* v = set.getTestVector(i);
    trainer.evaluate(v, &ratings[static_cast<std::size_t>(i)]);
    labels[static_cast<std::size_t>(i)] = v[iInputs];
  }
  const RatingQuality q = RatingMetrics::measure(ratings.data(), labels.data(), plan.iTest);
  // Set before the files are written, so the caller has the figures even if a later step fails.
  if (quality != nullptr) *quality = q;

  // Step 4: the files.
  const std::string strBase = strOutDir + "/" + plan.strName;
  const std::string strWeights = strBase + ".wgt";
  std::ostringstream desc, weights, check;
  net.saveNet(desc, strWeights.c_str());
  net.saveWeights(weights);
  const int iCheck = std::min(CHECK_VECTORS, plan.iTest);
  Vectors checkSet(iInputs, 1, 1, iCheck, 0.0f);
  for (int i = 0; i < iCheck; ++i) {
    std::copy(set.getTestVector(i), set.getTestVector(i) + iInputs, vec.get());
    // The network's own rating takes the slot behind the inputs, where the label stood.
    vec[static_cast<std::size_t>(iInputs)] = ratings[static_cast<std::size_t>(i)];
    checkSet.addTestVector(vec.get());
  }
  checkSet.writeVectors(check);
  if (!writeText(strBase + ".data", desc.str()) || !writeText(strWeights, weights.str()) ||
      !writeText(strBase + ".check", check.str()))
    return false;

  // Step 5: read back as the player reads them.
  MLP loaded((strBase + ".data").c_str(), ACTIVATION_SIGMOID, NEURO_MODE_DEFAULT);
  // An incomplete load starts at 1.0, far above the limit, so it is refused below without being
  // run.
  double dMaxDiff = loaded.isComplete() ? 0.0 : 1.0;
  for (int i = 0; i < plan.iTest && loaded.isComplete(); ++i) {
    std::copy(set.getTestVector(i), set.getTestVector(i) + iInputs, vec.get());
    float fOut = 0.0f;
    loaded.propagate(vec.get(), &fOut);
    dMaxDiff = std::max(dMaxDiff, std::fabs(static_cast<double>(fOut) - ratings[static_cast<std::size_t>(i)]));
  }
  os << "  " << plan.strTitle << ": wrote " << strBase << ".data, .wgt, .check; reloaded, largest "
     << "difference " << dMaxDiff << std::endl;
  if (dMaxDiff > MAX_RELOAD_DIFFERENCE) {
    std::cerr << "(NetworkTrainer::train) " << plan.strTitle
              << ": the reloaded network rates differently (" << dMaxDiff << ")\n";
    return false;
  }
  return true;
}
