// The counterpropagation files: the input is a network description and,
// after a NUL byte, a weight file. The description is read as the player
// reads it, opening the weight file it names in the working directory (a
// folder of this process, where the second part is written as "w"); the
// weight file is also read on its own into a network of fixed sizes. A
// framework that comes out complete is evaluated once.
#include "fuzz/FuzzSupport.h"
#include "neuro/CounterpropagationFramework.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

void evaluate(CounterpropagationFramework& net) {
  if (!net.isComplete()) return;
  std::vector<float> in(static_cast<std::size_t>(net.getInputs()), 0.5f);
  std::vector<float> out(static_cast<std::size_t>(net.getOutputs()), 0.0f);
  net.propagate(in.data(), out.data());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::quietStreams();
  if (!fuzz::enterScratchDir(argc, argv)) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string strParts[2];
  int iPart = 0;
  fuzz::forEachPiece(data, size, 2, size, [&](const std::string& strPiece) {
    strParts[iPart++] = strPiece;
  });
  fuzz::writeFile("w", strParts[1].data(), strParts[1].size());

  CounterpropagationFramework described(nullptr, NEURO_MODE_DEFAULT);
  std::istringstream description(strParts[0]);
  described.loadNet(description);
  evaluate(described);

  CounterpropagationFramework fixed(2, 3, 2, 1, NEURO_MODE_DEFAULT);
  std::istringstream weights(strParts[1]);
  fixed.loadWeights(weights);
  evaluate(fixed);
  return 0;
}
