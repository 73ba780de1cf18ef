#ifndef TESTS_SUPPORT_TRACE_PATH_H
#define TESTS_SUPPORT_TRACE_PATH_H

#include <cstdlib>
#include <string>
#include <sys/stat.h>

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

#endif
