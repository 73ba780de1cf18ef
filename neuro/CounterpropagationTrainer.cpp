/*
 * Trains the framework's network on a vector set and measures how well it classifies. The usual
 * sequence is to place the map neurons on samples, train the map, then train the outstar layer,
 * whose weights are filed under the winner the map picks and so lose their meaning if the map
 * moves later. All drawing goes through one seeded generator, so the order of the calls affects
 * the result as much as the seed does. The public methods first check the set against the network
 * and share one input buffer.
 */
#include "neuro/CounterpropagationTrainer.h"

#include "neuro/IntegerUniformDistribution.h"
#include "neuro/NeuroUtils.h"
#include "neuro/Vectors.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <numeric>
#include <utility>

namespace {

// On a tie the lowest index wins: 0.2, 0.9, 0.9 gives 1. Needs at least one value.
int indexOfLargest(const float* values, int iCount) {
  int iBest = 0;
  for (int i = 1; i < iCount; ++i)
    if (values[i] > values[iBest]) iBest = i;
  return iBest;
}

} // namespace

// Keeps a reference, so the framework must outlive the trainer. The buffers take their sizes from
// the network present now.
CounterpropagationTrainer::CounterpropagationTrainer(CounterpropagationFramework& framework,
                                                     std::uint32_t iSeed)
    : m_framework(framework), m_generator(iSeed),
      m_input(static_cast<std::size_t>(framework.getInputs()), 0.0f),
      m_output(static_cast<std::size_t>(framework.getOutputs()), 0.0f) {}

bool CounterpropagationTrainer::fits(const Vectors& set, int iCount,
                                     const char* strFunction) const {
  // The network test must come first, as the next one dereferences the pointer. The last test
  // catches a framework that has since been given a network with another number of inputs, for
  // which m_input would have the wrong length.
  if (!m_framework.hasNetwork() || m_framework.getNetwork()->getSOMOutputs() == 0 ||
      set.getInputs() != m_framework.getInputs() || set.getOutputs() != m_framework.getOutputs() ||
      iCount == 0 || static_cast<int>(m_input.size()) != m_framework.getInputs()) {
    std::cerr << "(CounterpropagationTrainer::" << strFunction << ") a set of " << iCount
              << " vectors of " << set.getInputs() << " inputs and " << set.getOutputs()
              << " outputs does not fit a network of " << m_framework.getInputs() << " inputs and "
              << m_framework.getOutputs() << " outputs\n";
    return false;
  }
  return true;
}

// The result points into m_input and holds only until the next call or until m_input is otherwise
// written. Working on a copy leaves the set's vectors as they are.
const float* CounterpropagationTrainer::normalized(const float* vector) {
  for (std::size_t i = 0; i < m_input.size(); ++i)
    m_input[i] = vector[i] / m_framework.getNormalizeFactor(static_cast<int>(i));
  return m_input.data();
}

// A Fisher-Yates shuffle: each position from the last down swaps with one at or before it. For 3
// samples, position 2 draws from 0..2 and position 1 from 0..1; drawing the position itself must
// stay possible for all orders to be equally likely.
void CounterpropagationTrainer::drawOrder(int iCount) {
  m_order.resize(static_cast<std::size_t>(iCount));
  std::iota(m_order.begin(), m_order.end(), 0);
  utils::IntegerUniformDistribution draw(0, 0, &m_generator);
  for (int i = iCount - 1; i > 0; --i) {
    draw.setup(0, i);
    std::swap(m_order[static_cast<std::size_t>(i)],
              m_order[static_cast<std::size_t>(draw.sample())]);
  }
}

bool CounterpropagationTrainer::initializeFromSamples(const Vectors& set) {
  const int iCount = set.getNumTrainVectors();
  if (!fits(set, iCount, "initializeFromSamples")) return false;
  SOMLayer& som = m_framework.getNetwork()->getSOM();
  // The upper bound relies on fits having refused an empty set. Draws are independent, so several
  // neurons may start on the same sample.
  utils::IntegerUniformDistribution draw(0, iCount - 1, &m_generator);
  for (int i = 0; i < som.getNeurons(); ++i) {
    const float* in = normalized(set.getTrainVector(draw.sample()));
    std::copy(in, in + som.getInputs(), som.getNeuronWeights(i));
  }
  return true;
}

bool CounterpropagationTrainer::trainMap(const Vectors& set, int iEpochs, float fRate,
                                         float fRadius) {
  const int iCount = set.getNumTrainVectors();
  if (!fits(set, iCount, "trainMap")) return false;
  SOMLayer& som = m_framework.getNetwork()->getSOM();
  const int iVertical = som.getNeuronsVertical();
  // Counted in 64 bits, since epochs times samples can exceed an int. With no epochs the loop is
  // skipped and the map stays as it was.
  const long long llSteps = static_cast<long long>(iEpochs) * iCount;
  long long llStep = 0;
  for (int e = 0; e < iEpochs; ++e) {
    drawOrder(iCount);
    for (int s : m_order) {
      // Step 1: rate and neighbourhood shrink with the steps taken.
      const float fLeft = 1.0f - static_cast<float>(llStep++) / static_cast<float>(llSteps);
      const float fStepRate = fRate * fLeft;
      const float fSigma = fRadius * fLeft;

      // Step 2: the winner and its neighbours move towards the input.
      const float* in = normalized(set.getTrainVector(s));
      const int iWinner = som.won(in);
      // Neurons are numbered along the vertical side first: with 4 vertical neurons, neuron 6
      // stands at horizontal 1, vertical 2.
      const int hw = iWinner / iVertical, vw = iWinner % iVertical;
      for (int i = 0; i < som.getNeurons(); ++i) {
        const float dh = static_cast<float>(i / iVertical - hw);
        const float dv = static_cast<float>(i % iVertical - vw);
        const float fGrid2 = dh * dh + dv * dv;
        float fInfluence = i == iWinner ? 1.0f : 0.0f;
        // The winner keeps an influence of 1, and a radius of 0 trains it alone, avoiding a
        // division by 0. A diagonal neighbour has a squared distance of 2, so at sigma 1 it gets
        // exp(-1), about 0.37.
        if (fSigma > 0.0f && i != iWinner)
          fInfluence = std::exp(-fGrid2 / (2.0f * fSigma * fSigma));
        if (fInfluence <= 0.0f) continue;
        float* w = som.getNeuronWeights(i);
        for (int j = 0; j < som.getInputs(); ++j)
          w[j] += fStepRate * fInfluence * (in[j] - w[j]);
      }
    }
  }
  return true;
}

// The map only picks the winner here and is not changed. Neurons that win no sample keep their
// outstar weights.
bool CounterpropagationTrainer::trainOutstar(const Vectors& set, int iEpochs, float fRate) {
  const int iCount = set.getNumTrainVectors();
  if (!fits(set, iCount, "trainOutstar")) return false;
  Counterpropagation& net = *m_framework.getNetwork();
  for (int e = 0; e < iEpochs; ++e) {
    drawOrder(iCount);
    for (int s : m_order) {
      const float* vector = set.getTrainVector(s);
      const int iWinner = net.getSOM().won(normalized(vector));
      for (int n = 0; n < net.getOutputs(); ++n) {
        float& w = net.getOutstar().getWeights(n)[iWinner];
        // A vector holds its targets right after its inputs. The rate stays constant: at 0.1, a
        // weight of 0 with target 1 goes to 0.1, then 0.19.
        w += fRate * (vector[set.getInputs() + n] - w);
      }
    }
  }
  return true;
}

float CounterpropagationTrainer::classificationAccuracy(const Vectors& set, bool bTest) {
  const int iCount = bTest ? set.getNumTestVectors() : set.getNumTrainVectors();
  if (!fits(set, iCount, "classificationAccuracy")) return -1.0f;
  const int iOutputs = set.getOutputs();
  int iRight = 0;
  for (int i = 0; i < iCount; ++i) {
    const float* vector = bTest ? set.getTestVector(i) : set.getTrainVector(i);
    // Copies the raw inputs instead of calling normalized, because propagate divides by the
    // factors itself and would otherwise do so twice.
    std::copy(vector, vector + set.getInputs(), m_input.begin());
    if (!m_framework.propagate(m_input.data(), m_output.data())) return -1.0f;
    const float* target = vector + set.getInputs();
    // With one output the largest index would be 0 on both sides and every vector would count as
    // right, hence the comparison of rounded values.
    const bool bRight =
        iOutputs == 1
            ? NeuroUtils::round(m_output[0]) == NeuroUtils::round(target[0])
            : indexOfLargest(m_output.data(), iOutputs) == indexOfLargest(target, iOutputs);
    if (bRight) ++iRight;
  }
  return static_cast<float>(iRight) / static_cast<float>(iCount);
}
