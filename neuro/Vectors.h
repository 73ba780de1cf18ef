#ifndef NEURO_VECTORS_H
#define NEURO_VECTORS_H

#include "neuro/IntegerUniformDistribution.h"
#include "neuro/RandomGenerator.h"
#include "neuro/UniformDistribution.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <vector>

class NetLineReader;

// A set of training vectors and a set of test vectors for a network. A
// vector is getInputs() + getOutputs() floats, inputs first. Each set grows
// by doubling its capacity when a vector is added to a full set (the
// capacities start at the constructor's values, 10 unless given; a value
// below 1 counts as 10).
//
// Training inputs may be handed out with noise; the noise and the shuffling
// draw from the set's own generator (seeded with the default seed or
// setRandomSeed), so a run repeats exactly.
//
// The getters of inputs and outputs copy into scratch arrays of the set:
// the pointer they return holds its values until the next such call.
class Vectors {
public:
  static constexpr int DEFAULT_CAPACITY = 10;
  // The characters a line of a vector file may hold.
  static constexpr int MAX_LINE = 511;
  // Bounds of what a vector file may declare.
  static constexpr int MAX_VECTORS = 100000000;
  static constexpr int MAX_VALUES = 4096;

  Vectors(int iInputs, int iOutputs, float fNoise);
  Vectors(int iInputs, int iOutputs, int iTrainCapacity, int iTestCapacity, float fNoise);
  ~Vectors();
  Vectors(const Vectors&) = delete;
  Vectors& operator=(const Vectors&) = delete;

  int getInputs() const { return m_iInputs; }
  int getOutputs() const { return m_iOutputs; }
  int getVectorSize() const { return m_iInputs + m_iOutputs; }

  // The set takes the vector (getVectorSize() floats); a null one is refused.
  bool addTrainVector(std::unique_ptr<float[]> vector);
  bool addTestVector(std::unique_ptr<float[]> vector);
  // The same with a copy of getVectorSize() values.
  bool addTrainVector(const float* values);
  bool addTestVector(const float* values);
  void clearTrainVectors();
  void clearTestVectors();
  int getNumTrainVectors() const { return static_cast<int>(m_train.size()); }
  int getNumTestVectors() const { return static_cast<int>(m_test.size()); }
  int getTrainCapacity() const { return m_iTrainCapacity; }
  int getTestCapacity() const { return m_iTestCapacity; }

  // The whole vector i, or null (with a message) for a vector the set lacks.
  float* getTrainVector(int i);
  const float* getTrainVector(int i) const;
  float* getTestVector(int i);
  const float* getTestVector(int i) const;
  // Each input x as x + r * x, r drawn uniformly from [-noise, noise].
  const float* getTrainVectorInputs(int i);
  const float* getTrainVectorOutputs(int i);
  const float* getTestVectorInputs(int i);
  const float* getTestVectorOutputs(int i);

  float getNoiseOnTrainInputs() const { return m_fNoise; }
  // Refuses, with a message, a negative or not finite level.
  bool setNoiseOnTrainInputs(float fNoise);
  // Starts the generator of noise and shuffling from this seed.
  void setRandomSeed(std::uint32_t iSeed) { m_generator.reset(iSeed); }

  // In both sets: value <- low + (high - low) * value / maximum for the
  // column (0 .. getVectorSize() - 1). Refuses a maximum of 0.
  bool normalize(int iColumn, float fMaximum, float fLow, float fHigh);
  // normalize with the column's largest value over both sets.
  bool normalizeMax(int iColumn, float fLow, float fHigh);
  // For every training position in order, swaps its vector with one at a
  // position drawn uniformly from the whole set.
  void shuffle();

  // Reads a vector file: the number of training vectors, the number of test
  // vectors, then one vector per line (lines empty, led by '#' or only white
  // space are stepped over). Adds the vectors to the sets; a file that ends
  // early, declares absurd counts or holds a malformed line is refused with
  // a message and the sets stay as they were.
  bool loadVectors(std::istream& is);
  // Writes both sets in the form loadVectors reads, values to the float.
  bool writeVectors(std::ostream& os) const;
  // A report for reading, with three decimals: noise, sizes, every vector
  // numbered from 1 and each set's input maxima.
  bool saveVectors(std::ostream& os) const;

private:
  using Set = std::vector<std::unique_ptr<float[]>>;

  bool add(Set& set, int* iCapacity, std::unique_ptr<float[]> vector, const char* strFunction);
  const float* vectorOf(const Set& set, int i, const char* strFunction) const;
  bool readVectorLine(NetLineReader& reader, Set& set, int* iCapacity);
  void reportSet(std::ostream& os, const Set& set) const;

  int m_iInputs;
  int m_iOutputs;
  Set m_train;
  Set m_test;
  int m_iTrainCapacity;
  int m_iTestCapacity;
  float m_fNoise = 0.0f;
  std::vector<float> m_scratchInputs;
  std::vector<float> m_scratchOutputs;
  utils::RandomGenerator m_generator;
  utils::UniformDistribution m_uniform;
  utils::IntegerUniformDistribution m_integer;
};

#endif
