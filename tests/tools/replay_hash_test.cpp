#include "support/TracePath.h"
#include "tools/replay/ReplayRunner.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

// FNV-1a over the bytes: small, stable and enough to tell two outputs apart.
std::uint64_t hashText(const std::string& str) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (const char c : str) {
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ULL;
  }
  return h;
}

struct RecordingHash {
  const char* file;
  std::uint64_t hash;
};

// The replay output of every recording, as the player produces it; a change
// of behaviour anywhere in the message handling, the update cycle,
// localisation or estimation shows up here (an intended one brings new
// hashes with it).
const RecordingHash kRecordings[] = {
    {"match1/left1.txt", 0x0f44afd46a295a7fULL},  {"match1/left2.txt", 0x2fa3f2e5dc15fd70ULL},
    {"match1/left3.txt", 0x0fc00f2d70094638ULL},  {"match1/right1.txt", 0xcb7583983ba76990ULL},
    {"match1/right2.txt", 0x7f9d65ceb367f537ULL}, {"match1/right3.txt", 0x11c9b578f75fb282ULL},
    {"versus1/p1.txt", 0x785cbd8a8e5b2115ULL},    {"versus1/p3.txt", 0x6d7b4bef78dbb2f8ULL},
    {"versus1/p6.txt", 0xf06a706957833d87ULL},    {"versus1/p9.txt", 0xb09e19a5465ee657ULL},
    {"versus1/p11.txt", 0x1c9f793dc04aa608ULL}};

TEST(ReplayOutput, IsByteIdenticalToTheStoredHashForEveryRecording) {
  SKIP_WITHOUT_RECORDINGS("match1", "versus1");
  const std::string dir = tracesDir();
  for (const RecordingHash& rec : kRecordings) {
    std::ostringstream csv;
    testing::internal::CaptureStderr();
    const bool bOk = runReplay((dir + "/" + rec.file).c_str(), nullptr, csv);
    testing::internal::GetCapturedStderr();
    ASSERT_TRUE(bOk) << rec.file;
    EXPECT_EQ(hashText(csv.str()), rec.hash)
        << rec.file << " (output of " << csv.str().size() << " bytes)";
  }
}

} // namespace
