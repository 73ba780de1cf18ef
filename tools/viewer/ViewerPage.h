#pragma once

#include "tools/viewer/MatchLog.h"

#include <ostream>
#include <string>

// ViewerPage: writes the match as one self-contained HTML page: the
// template, the match's tables as JSON (play modes, team lines, goals,
// messages, notes), the frames followed by the pointing table as base64 of
// FrameEncoder's records, and the viewer script. Nothing is fetched when the
// page opens.
namespace viewer {

class ViewerPage {
public:
  // `source` names the log on the page. False when the stream failed.
  static bool write(const MatchLog& match, const std::string& source, std::ostream& out);
  // The JSON of everything but the frames.
  static std::string meta(const MatchLog& match, const std::string& source);
  // "Home 2:1 Away - match.rcg", HTML-escaped.
  static std::string title(const MatchLog& match, const std::string& source);
};

} // namespace viewer
