// The counterpropagation framework's description and weight files (see
// NetworkFilesFuzz.h).
#include "fuzz/NetworkFilesFuzz.h"
#include "neuro/CounterpropagationFramework.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Both settings last for the whole run.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::quietStreams();
  // The folder must be entered before the first input, because the weight file is written and
  // opened under a relative name; argc and argv come back rewritten.
  if (!fuzz::enterScratchDir(argc, argv)) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Both networks are built anew for each input, so weights loaded earlier cannot influence this
  // one.
  CounterpropagationFramework described(nullptr, NEURO_MODE_DEFAULT);
  CounterpropagationFramework fixed(2, 3, 2, 1, NEURO_MODE_DEFAULT);
  return fuzz::fuzzNetworkFiles(data, size, described, fixed);
}
