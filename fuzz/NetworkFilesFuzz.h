#ifndef FUZZ_NETWORK_FILES_FUZZ_H
#define FUZZ_NETWORK_FILES_FUZZ_H

#include "fuzz/FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

// What the network targets share: the input is a network description and,
// after a NUL byte, a weight file. The description is read as the player
// reads it, opening the weight file it names in the working directory (a
// folder of this process, where the second part is written as "w"); the
// weight file is also read on its own into a network of fixed sizes. A
// network that comes out complete is evaluated once.
namespace fuzz {

template <typename Net>
void evaluateIfComplete(Net& net) {
  if (!net.isComplete()) return;
  std::vector<float> in(static_cast<std::size_t>(net.getInputs()), 0.5f);
  std::vector<float> out(static_cast<std::size_t>(net.getOutputs()), 0.0f);
  net.propagate(in.data(), out.data());
}

// `described` has no layers yet, `fixed` has sizes of its own.
template <typename Net>
int fuzzNetworkFiles(const std::uint8_t* data, std::size_t size, Net& described, Net& fixed) {
  std::string strParts[2];
  int iPart = 0;
  forEachPiece(data, size, 2, size,
               [&](const std::string& strPiece) { strParts[iPart++] = strPiece; });
  writeFile("w", strParts[1].data(), strParts[1].size());

  std::istringstream description(strParts[0]);
  described.loadNet(description);
  evaluateIfComplete(described);

  std::istringstream weights(strParts[1]);
  fixed.loadWeights(weights);
  evaluateIfComplete(fixed);
  return 0;
}

} // namespace fuzz

#endif
