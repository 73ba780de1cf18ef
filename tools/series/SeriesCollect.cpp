/*
 * Builds one list of played matches, ordered by match number, out of records found on disk. The
 * given folders are resolved to match folders, and the first record that can be read fixes the
 * setup, which is handed back to the caller and which later records must share. Records that are
 * unreadable, of another setup or of a number already taken are passed over, so one bad folder
 * does not end the collection.
 */
#include "tools/series/SeriesCollect.h"

#include <algorithm>
#include <filesystem>
#include <map>

namespace series {

namespace {

// The planned count belongs to the identity too: jobs of a 20-match series do not mix with jobs of
// a 40-match one.
bool sameSeries(const SeriesSetup& a, const SeriesSetup& b) {
  for (int i = 0; i < 3; ++i)
    if (a.commands[i] != b.commands[i] || a.names[i] != b.names[i]) return false;
  return a.halfCycles == b.halfCycles && a.stepMs == b.stepMs && a.realServer == b.realServer &&
         a.planned == b.planned;
}

// The match folders in `folder`: itself, or its sub-folders with a record.
std::vector<std::string> matchFolders(const std::string& folder) {
  namespace fs = std::filesystem;
  // With an error_code the filesystem calls do not throw on errors of the file system, so an
  // absent folder gives an empty list.
  std::error_code ec;
  if (fs::exists(folder + "/match.txt", ec)) return {folder};
  std::vector<std::string> found;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_directory(ec) && fs::exists(it->path() / "match.txt", ec))
      found.push_back(it->path().string());
  }
  // Directory iteration has no defined order; sorting makes it repeatable which of two duplicates
  // is kept.
  std::sort(found.begin(), found.end());
  return found;
}

} // namespace

bool collectMatches(const std::vector<std::string>& folders, std::vector<Played>& played,
                    SeriesSetup& setup, std::FILE* messages) {
  std::map<int, std::pair<Played, std::string>> byIndex;
  bool haveSetup = false;
  for (const std::string& folder : folders) {
    const std::vector<std::string> found = matchFolders(folder);
    if (found.empty() && messages != nullptr)
      std::fprintf(messages, "series: no match folder in %s\n", folder.c_str());
    for (const std::string& dir : found) {
      Played p;
      std::string error;
      if (!p.record.read(dir + "/match.txt", error)) {
        if (messages != nullptr) std::fprintf(messages, "series: %s; skipped\n", error.c_str());
        continue;
      }
      if (!haveSetup) {
        setup = p.record.setup;
        haveSetup = true;
      } else if (!sameSeries(setup, p.record.setup)) {
        if (messages != nullptr)
          std::fprintf(messages, "series: %s belongs to another series; skipped\n", dir.c_str());
        continue;
      }
      const int index = p.record.plan.index;
      const auto at = byIndex.find(index);
      if (at != byIndex.end()) {
        if (messages != nullptr)
          std::fprintf(messages, "series: match %d is in %s and in %s; the second is skipped\n",
                       index + 1, at->second.second.c_str(), dir.c_str());
        continue;
      }
      settle(p, dir);
      byIndex.emplace(index, std::make_pair(p, dir));
    }
  }
  played.clear();
  // The map iterates by ascending key, which puts the matches in number order.
  for (auto& entry : byIndex)
    played.push_back(entry.second.first);
  return !played.empty();
}

} // namespace series
