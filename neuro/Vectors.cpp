/*
 * Keeps each vector in a heap array of its own, owned by the training or the test set, so growing
 * or shuffling a set moves pointers and leaves the floats where they are. Both ways of adding end
 * in add, and the indexed getters go through the range check in vectorOf. Noise and shuffling
 * share one generator, so the order of those calls decides which numbers each receives.
 * Normalizing rewrites the stored values in place, and the former ones are not kept.
 */
#include "neuro/Vectors.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iostream>
#include <utility>

namespace {

int countOrZero(int iCount, const char* strWhat) {
  if (iCount >= 0 && iCount <= Vectors::MAX_VALUES) return iCount;
  std::cerr << "(Vectors::Vectors) " << iCount << " " << strWhat << " refused, expected 0 to "
            << Vectors::MAX_VALUES << "; the set holds none\n";
  return 0;
}

int capacityOrDefault(int iCapacity) {
  return iCapacity < 1 ? Vectors::DEFAULT_CAPACITY : iCapacity;
}

} // namespace

Vectors::Vectors(int iInputs, int iOutputs, float fNoise)
    : Vectors(iInputs, iOutputs, DEFAULT_CAPACITY, DEFAULT_CAPACITY, fNoise) {}

// m_generator is declared before the two distributions, so it already exists when they receive its
// address. If the noise is refused, m_fNoise keeps its initial 0.
Vectors::Vectors(int iInputs, int iOutputs, int iTrainCapacity, int iTestCapacity, float fNoise)
    : m_iInputs(countOrZero(iInputs, "inputs")), m_iOutputs(countOrZero(iOutputs, "outputs")),
      m_iTrainCapacity(capacityOrDefault(iTrainCapacity)),
      m_iTestCapacity(capacityOrDefault(iTestCapacity)),
      m_scratchInputs(static_cast<std::size_t>(m_iInputs), 0.0f),
      m_scratchOutputs(static_cast<std::size_t>(m_iOutputs), 0.0f),
      m_uniform(0.0, 1.0, &m_generator), m_integer(0, 1, &m_generator) {
  m_train.reserve(static_cast<std::size_t>(m_iTrainCapacity));
  m_test.reserve(static_cast<std::size_t>(m_iTestCapacity));
  setNoiseOnTrainInputs(fNoise);
}

Vectors::~Vectors() = default;

// iCapacity must be the counter that belongs to the given set. The vector is taken by value, so a
// refused one is freed on return and does not go back to the caller.
bool Vectors::add(Set& set, int* iCapacity, std::unique_ptr<float[]> vector,
                  const char* strFunction) {
  if (!vector) {
    std::cerr << "(Vectors::" << strFunction << ") no vector given\n";
    return false;
  }
  if (static_cast<int>(set.size()) == *iCapacity) {
    // Tested before doubling, since a larger capacity would overflow: 1073741823 still doubles to
    // 2147483646, which fits an int.
    if (*iCapacity > INT_MAX / 2) {
      std::cerr << "(Vectors::" << strFunction << ") the set is full\n";
      return false;
    }
    *iCapacity *= 2;
    set.reserve(static_cast<std::size_t>(*iCapacity));
  }
  set.push_back(std::move(vector));
  return true;
}

bool Vectors::addTrainVector(std::unique_ptr<float[]> vector) {
  return add(m_train, &m_iTrainCapacity, std::move(vector), "addTrainVector");
}

bool Vectors::addTestVector(std::unique_ptr<float[]> vector) {
  return add(m_test, &m_iTestCapacity, std::move(vector), "addTestVector");
}

bool Vectors::addTrainVector(const float* values) {
  // The explicit empty unique_ptr selects the owning overload, so add prints the message for null;
  // a plain null pointer of this parameter's type would call this function again.
  if (values == nullptr) return addTrainVector(std::unique_ptr<float[]>());
  auto vector = std::make_unique<float[]>(static_cast<std::size_t>(getVectorSize()));
  std::copy(values, values + getVectorSize(), vector.get());
  return addTrainVector(std::move(vector));
}

bool Vectors::addTestVector(const float* values) {
  if (values == nullptr) return addTestVector(std::unique_ptr<float[]>());
  auto vector = std::make_unique<float[]>(static_cast<std::size_t>(getVectorSize()));
  std::copy(values, values + getVectorSize(), vector.get());
  return addTestVector(std::move(vector));
}

// Frees the vectors, which ends the life of pointers from getTrainVector. The capacity counter
// stays, so refilling up to that size needs no doubling.
void Vectors::clearTrainVectors() {
  m_train.clear();
}

void Vectors::clearTestVectors() {
  m_test.clear();
}

// strFunction names the public getter in the message, so the caller's mistake can be traced. The
// pointer returned still belongs to the set.
const float* Vectors::vectorOf(const Set& set, int i, const char* strFunction) const {
  if (i < 0 || i >= static_cast<int>(set.size())) {
    std::cerr << "(Vectors::" << strFunction << ") vector " << i << " not in 0.."
              << static_cast<int>(set.size()) - 1 << "\n";
    return nullptr;
  }
  return set[static_cast<std::size_t>(i)].get();
}

// The const_cast only removes the const that vectorOf added; the floats belong to this non-const
// object, and writes through the pointer change the stored vector.
float* Vectors::getTrainVector(int i) {
  return const_cast<float*>(vectorOf(m_train, i, "getTrainVector"));
}

const float* Vectors::getTrainVector(int i) const {
  return vectorOf(m_train, i, "getTrainVector");
}

float* Vectors::getTestVector(int i) {
  return const_cast<float*>(vectorOf(m_test, i, "getTestVector"));
}

const float* Vectors::getTestVector(int i) const {
  return vectorOf(m_test, i, "getTestVector");
}

// The noise is relative to the value: with level 0.1, an input of 2 and a draw of 0.05 it hands
// out 2.1, while an input of 0 stays 0. The stored vector is not changed. One number is drawn per
// input even at level 0, so each call moves the generator that shuffle also uses.
const float* Vectors::getTrainVectorInputs(int i) {
  const float* vector = vectorOf(m_train, i, "getTrainVectorInputs");
  if (vector == nullptr) return nullptr;
  m_uniform.setup(-m_fNoise, m_fNoise);
  for (int j = 0; j < m_iInputs; ++j) {
    const float x = vector[j];
    m_scratchInputs[static_cast<std::size_t>(j)] =
        x + static_cast<float>(m_uniform.getRandom()) * x;
  }
  return m_scratchInputs.data();
}

const float* Vectors::getTrainVectorOutputs(int i) {
  const float* vector = vectorOf(m_train, i, "getTrainVectorOutputs");
  if (vector == nullptr) return nullptr;
  std::copy(vector + m_iInputs, vector + getVectorSize(), m_scratchOutputs.begin());
  return m_scratchOutputs.data();
}

// Shares its scratch array with getTrainVectorInputs, so a call to either overwrites what the
// other returned. No noise is added here.
const float* Vectors::getTestVectorInputs(int i) {
  const float* vector = vectorOf(m_test, i, "getTestVectorInputs");
  if (vector == nullptr) return nullptr;
  std::copy(vector, vector + m_iInputs, m_scratchInputs.begin());
  return m_scratchInputs.data();
}

const float* Vectors::getTestVectorOutputs(int i) {
  const float* vector = vectorOf(m_test, i, "getTestVectorOutputs");
  if (vector == nullptr) return nullptr;
  std::copy(vector + m_iInputs, vector + getVectorSize(), m_scratchOutputs.begin());
  return m_scratchOutputs.data();
}

bool Vectors::setNoiseOnTrainInputs(float fNoise) {
  // The negated comparison also catches NaN, which fails every ordering test; isfinite then stops
  // infinity. A refusal keeps the previous level.
  if (!(fNoise >= 0.0f) || !std::isfinite(fNoise)) {
    std::cerr << "(Vectors::setNoiseOnTrainInputs) noise " << fNoise
              << " refused: it must be 0 or more\n";
    return false;
  }
  m_fNoise = fNoise;
  m_uniform.setup(-fNoise, fNoise);
  return true;
}

// Columns from getInputs() on are outputs. With maximum 50, low 0.1 and high 0.9, a value of 10
// becomes 0.1 + 0.8 * 10 / 50 = 0.26; 0 maps to low and the maximum to high. A second call works
// on the already scaled values.
bool Vectors::normalize(int iColumn, float fMaximum, float fLow, float fHigh) {
  if (iColumn < 0 || iColumn >= getVectorSize()) {
    std::cerr << "(Vectors::normalize) column " << iColumn << " not in 0.." << getVectorSize() - 1
              << "\n";
    return false;
  }
  if (fMaximum == 0.0f || !std::isfinite(fMaximum)) {
    std::cerr << "(Vectors::normalize) maximum " << fMaximum << " of column " << iColumn
              << " refused: values are divided by it\n";
    return false;
  }
  for (Set* set : {&m_train, &m_test})
    for (auto& vector : *set)
      vector[iColumn] = fLow + (fHigh - fLow) * vector[iColumn] / fMaximum;
  return true;
}

bool Vectors::normalizeMax(int iColumn, float fLow, float fHigh) {
  // normalize repeats this check, but the search below indexes the column first.
  if (iColumn < 0 || iColumn >= getVectorSize()) {
    std::cerr << "(Vectors::normalizeMax) column " << iColumn << " not in 0.."
              << getVectorSize() - 1 << "\n";
    return false;
  }
  // Without vectors there is no maximum to find, and having nothing to scale counts as success.
  if (m_train.empty() && m_test.empty()) return true;
  float fMaximum = -32768.0f;
  for (const Set* set : {&m_train, &m_test})
    for (const auto& vector : *set)
      fMaximum = std::max(fMaximum, vector[iColumn]);
  // A largest value of 0 is refused there, so this returns false and leaves both sets unchanged.
  return normalize(iColumn, fMaximum, fLow, fHigh);
}

void Vectors::shuffle() {
  const int iCount = getNumTrainVectors();
  // An empty set would otherwise ask for positions from 0 to -1.
  if (iCount == 0) return;
  // The range is set anew on every call because the number of vectors may have changed.
  m_integer.setup(0, iCount - 1);
  // Only the owning pointers are swapped, so a pointer from getTrainVector still reaches the same
  // floats afterwards, though perhaps under another index. A position may draw itself, which
  // changes nothing.
  for (int i = 0; i < iCount; ++i)
    std::swap(m_train[static_cast<std::size_t>(i)],
              m_train[static_cast<std::size_t>(m_integer.sample())]);
}
