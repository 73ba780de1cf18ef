#ifndef FUZZ_FUZZ_SUPPORT_H
#define FUZZ_FUZZ_SUPPORT_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

// What every fuzz target shares: the fuzzer's bytes as the texts the code
// under test reads, and quiet standard streams.
namespace fuzz {

// The parsers report every refused input on the standard streams; formatting
// millions of such lines would cost most of a run, so they are switched off
// unless FUZZ_VERBOSE is set (as when a crashing input is replayed by hand).
// The sanitizers and the fuzzer write their reports past the streams.
inline void quietStreams() {
  if (std::getenv("FUZZ_VERBOSE") != nullptr) return;
  std::cout.rdbuf(nullptr);
  std::cerr.rdbuf(nullptr);
  std::clog.rdbuf(nullptr);
}

// The bytes as a text that ends at the first NUL, as a datagram or a file
// line is seen by code that reads NUL-terminated texts.
inline std::string textOf(const std::uint8_t* data, std::size_t size) {
  std::size_t iLen = 0;
  while (iLen < size && data[iLen] != 0) ++iLen;
  return std::string(reinterpret_cast<const char*>(data), iLen);
}

// Calls `handle(text)` for each NUL-separated piece of the bytes, at most
// `iMaxPieces` of them, each cut to `iMaxLen` characters: a series of
// datagrams as the socket would deliver them one by one.
template <typename Handler>
void forEachPiece(const std::uint8_t* data, std::size_t size, int iMaxPieces, std::size_t iMaxLen,
                  Handler handle) {
  std::size_t iStart = 0;
  for (int i = 0; i < iMaxPieces && iStart <= size; ++i) {
    std::size_t iEnd = iStart;
    while (iEnd < size && data[iEnd] != 0) ++iEnd;
    std::size_t iLen = iEnd - iStart;
    if (iLen > iMaxLen) iLen = iMaxLen;
    handle(std::string(reinterpret_cast<const char*>(data) + iStart, iLen));
    iStart = iEnd + 1;
  }
}

// A folder of this process for the files a target hands to readers that
// take a file name; made at the first call, removed at exit. The name lives
// in a fixed buffer, which outlasts every exit handler.
inline const char* scratchDir() {
  static char strDir[4096] = "";
  if (strDir[0] == '\0') {
    const char* strTmp = std::getenv("TMPDIR");
    std::snprintf(strDir, sizeof(strDir), "%s/fuzz-XXXXXX",
                  strTmp != nullptr && strTmp[0] != '\0' ? strTmp : "/tmp");
    if (mkdtemp(strDir) == nullptr) std::abort();
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(strDir, ec);
    });
  }
  return strDir;
}

// Makes the process folder the working directory, for targets whose code
// opens files by names relative to it. The fuzzer reads its arguments after
// this, so relative paths among them (inputs, corpus folders, the artifact
// prefix, the dictionary) are made absolute first, and crash files still
// land where the run was started.
inline bool enterScratchDir(int* argc, char*** argv) {
  static std::vector<std::string> args;
  static std::vector<char*> pointers;
  const std::string strStart = std::filesystem::current_path().string() + "/";
  auto absolute = [&](const std::string& strPath) {
    return strPath.empty() || strPath[0] == '/' ? strPath : strStart + strPath;
  };
  bool bArtifactPrefix = false;
  for (int i = 0; i < *argc; ++i) {
    std::string strArg = (*argv)[i];
    if (i > 0 && strArg[0] != '-') {
      strArg = absolute(strArg);
    } else {
      for (const char* strFlag : {"-artifact_prefix=", "-exact_artifact_path=", "-dict="}) {
        const std::size_t iLen = std::strlen(strFlag);
        if (strArg.compare(0, iLen, strFlag) != 0) continue;
        strArg = strFlag + absolute(strArg.substr(iLen));
        if (strFlag[1] == 'a') bArtifactPrefix = true;
      }
    }
    args.push_back(strArg);
  }
  if (!bArtifactPrefix) args.push_back("-artifact_prefix=" + strStart);
  for (std::string& strArg : args)
    pointers.push_back(strArg.data());
  pointers.push_back(nullptr);
  *argc = static_cast<int>(args.size());
  *argv = pointers.data();
  return chdir(scratchDir()) == 0;
}

// Writes the bytes as the file `strPath`; aborts when that fails, as the
// run would test nothing.
inline void writeFile(const std::string& strPath, const char* data, std::size_t size) {
  std::ofstream os(strPath, std::ios::binary | std::ios::trunc);
  os.write(data, static_cast<std::streamsize>(size));
  if (!os) std::abort();
}

} // namespace fuzz

#endif
