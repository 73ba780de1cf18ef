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

// The replay output of every recording, as the player produced it before its
// code was reorganised; a change of behaviour anywhere in the message
// handling, the update cycle, localisation or estimation shows up here.
const RecordingHash kRecordings[] = {
    {"match1/left1.txt", 0x097d649dd9edf8acULL},  {"match1/left2.txt", 0x4811c4b23aa1e54dULL},
    {"match1/left3.txt", 0xe515d54288736e53ULL},  {"match1/right1.txt", 0xb5efbcb5fe327786ULL},
    {"match1/right2.txt", 0x521143f53276c76bULL}, {"match1/right3.txt", 0xdefc11cb169937e2ULL},
    {"versus1/p1.txt", 0x9de94a88b4182bfaULL},    {"versus1/p3.txt", 0x3862addf69f03a32ULL},
    {"versus1/p6.txt", 0x05c3d9c73afbb793ULL},    {"versus1/p9.txt", 0xeb73e55d5b0d0f77ULL},
    {"versus1/p11.txt", 0xa68d46ee78db977fULL}};

TEST(ReplayOutput, IsByteIdenticalToTheStoredHashForEveryRecording) {
  const std::string dir = tracesDir();
  if (!fileExists(dir + "/match1/left1.txt")) GTEST_SKIP() << "no recordings in " << dir;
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
