// The multilayer perceptron's description and weight files (see
// NetworkFilesFuzz.h).
#include "fuzz/NetworkFilesFuzz.h"
#include "neuro/MLP.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::quietStreams();
  // This changes the working directory and replaces the argument list, and the run stops if the
  // folder cannot be entered.
  if (!fuzz::enterScratchDir(argc, argv)) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Locals rather than statics, so that a result depends on the current input alone.
  MLP described(nullptr, ACTIVATION_SIGMOID, NEURO_MODE_DEFAULT);
  MLP fixed(2, {3}, 1, ACTIVATION_BIPOLAR_SIGMOID, NEURO_MODE_DEFAULT);
  return fuzz::fuzzNetworkFiles(data, size, described, fixed);
}
