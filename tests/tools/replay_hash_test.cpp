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
    {"match1/left1.txt", 0x0e118e944fcc9b5dULL},  {"match1/left2.txt", 0xe63b20298c7835a3ULL},
    {"match1/left3.txt", 0xd324a0404594d2fcULL},  {"match1/right1.txt", 0x736bf8605a8cd04fULL},
    {"match1/right2.txt", 0x087bae82a3df0c0cULL}, {"match1/right3.txt", 0x562d9589b12f35a8ULL},
    {"versus1/p1.txt", 0x9235c78dda870192ULL},    {"versus1/p3.txt", 0x1909da78dfe3870fULL},
    {"versus1/p6.txt", 0x2383c5caa1d77a8cULL},    {"versus1/p9.txt", 0xab44f788366f863fULL},
    {"versus1/p11.txt", 0x45d2eedc69d39745ULL}};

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
