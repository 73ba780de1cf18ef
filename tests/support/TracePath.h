#ifndef TESTS_SUPPORT_TRACE_PATH_H
#define TESTS_SUPPORT_TRACE_PATH_H

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

// Where the recorded server traffic lies: SOCCER_TRACES_DIR when set, else
// the folder beside the project.
inline std::string tracesDir() {
  const char* strEnv = std::getenv("SOCCER_TRACES_DIR");
  return (strEnv != nullptr && strEnv[0] != '\0') ? strEnv : TRACES_DEFAULT_DIR;
}

inline bool fileExists(const std::string& strPath) {
  struct stat st;
  return stat(strPath.c_str(), &st) == 0;
}

// The recordings a test reads (files or folders, relative to tracesDir())
// that are not there, as the message of its skip; empty when all are there.
inline std::string missingRecordings(const std::vector<std::string>& relative) {
  std::string strMissing;
  for (const std::string& strFile : relative) {
    const std::string strPath = tracesDir() + "/" + strFile;
    if (fileExists(strPath)) continue;
    strMissing += (strMissing.empty() ? "recording missing: " : ", ") + strPath;
  }
  if (!strMissing.empty())
    strMissing += " (recordings are read from SOCCER_TRACES_DIR, else from ../shared/traces "
                  "beside the project)";
  return strMissing;
}

// The one rule for tests that read the recordings, at the start of the test
// or of its fixture's SetUp: without them the test is skipped, which CTest
// counts, and names what it missed. A machine without the recordings thus
// shows skips, never failures or passes that checked nothing.
#define SKIP_WITHOUT_RECORDINGS(...)                                                             \
  if (const std::string strMissingRecordings_ = missingRecordings({__VA_ARGS__});                 \
      !strMissingRecordings_.empty())                                                             \
  GTEST_SKIP() << strMissingRecordings_

#endif
