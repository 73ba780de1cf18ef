/*
 * Turns a match into one HTML page by copying the template to the stream and filling each
 * placeholder as it is reached. The tables become a JSON object, built by appending to one string.
 * The frames travel apart from it as base64 text, and the JSON carries the counts and record sizes
 * that describe those bytes. Text from the log passes through JsonText inside the JSON and through
 * escapeHtml in the title, because the two places need different escapes.
 */
#include "tools/viewer/ViewerPage.h"

#include "tools/viewer/Base64.h"
#include "tools/viewer/FrameEncoder.h"
#include "tools/viewer/JsonText.h"
#include "tools/viewer/PageText.h"

#include <cstdint>
#include <cstring>
#include <sstream>
#include <vector>

namespace viewer {

namespace {

std::string escapeHtml(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
    case '&':
      out += "&amp;";
      break;
    case '<':
      out += "&lt;";
      break;
    case '>':
      out += "&gt;";
      break;
    case '"':
      out += "&quot;";
      break;
    default:
      // Bytes beyond ASCII become '?', as in JsonText, so the title and the JSON show a name
      // alike.
      out += static_cast<unsigned char>(c) >= 0x80 ? '?' : c;
    }
  }
  return out;
}

std::string number(double value) {
  std::ostringstream s;
  // Ten significant digits print 14.02 as 14.02, without the rounding tail of its binary form.
  s.precision(10);
  s << value;
  return s.str();
}

// Ends with a comma, so another member must follow in the object; meta() appends the goals next.
void appendTeamLines(const MatchLog& match, std::string& json) {
  json += "\"teams\":[";
  for (std::size_t i = 0; i < match.teamLines.size(); ++i) {
    const TeamLine& t = match.teamLines[i];
    if (i > 0) json += ',';
    json += "{\"cycle\":" + std::to_string(t.cycle) + ",\"names\":[";
    JsonText::quote(t.names[0], json);
    json += ',';
    JsonText::quote(t.names[1], json);
    json += "],\"score\":[" + std::to_string(t.score[0]) + "," + std::to_string(t.score[1]) + "]";
    json += ",\"penalties\":";
    if (t.penalties) {
      json += "[" + std::to_string(t.penalty[0]) + "," + std::to_string(t.penalty[1]) + "," +
              std::to_string(t.penalty[2]) + "," + std::to_string(t.penalty[3]) + "]";
    } else {
      // null tells a match without penalties from a shoot-out that still stands at [0,0,0,0].
      json += "null";
    }
    json += '}';
  }
  json += "],";
}

// Leaves a trailing comma too, which the notes in meta() rely on.
void appendGoalsAndMessages(const MatchLog& match, std::string& json) {
  json += "\"goals\":[";
  for (std::size_t i = 0; i < match.goals.size(); ++i) {
    const GoalMark& g = match.goals[i];
    if (i > 0) json += ',';
    json += "{\"frame\":" + std::to_string(g.frame) + ",\"cycle\":" + std::to_string(g.cycle) +
            ",\"left\":" + (g.left ? "true" : "false") + ",\"score\":[" +
            std::to_string(g.score[0]) + "," + std::to_string(g.score[1]) + "]}";
  }
  json += "],\"messages\":[";
  for (std::size_t i = 0; i < match.messages.size(); ++i) {
    const BoardMessage& m = match.messages[i];
    if (i > 0) json += ',';
    json += "{\"frame\":" + std::to_string(m.frame) + ",\"cycle\":" + std::to_string(m.cycle) +
            ",\"board\":" + std::to_string(m.board) + ",\"text\":";
    JsonText::quote(m.text, json);
    json += '}';
  }
  json += "],";
}

// Writes `text` up to the next placeholder and steps over it; false when the
// template lacks it.
bool copyUntil(const char*& text, const char* placeholder, std::ostream& out) {
  const char* at = std::strstr(text, placeholder);
  if (at == nullptr) return false;
  out.write(text, at - text);
  text = at + std::strlen(placeholder);
  return true;
}

} // namespace

std::string ViewerPage::meta(const MatchLog& match, const std::string& source) {
  // Counts players, not frames: two players pointing in one frame add 2.
  std::size_t pointing = 0;
  for (const ShowFrame& frame : match.frames)
    for (const ShowPlayer& player : frame.players)
      if (player.pointing) ++pointing;
  std::string json = "{\"source\":";
  JsonText::quote(source, json);
  json += ",\"frameCount\":" + std::to_string(match.frames.size()) +
          ",\"frameBytes\":" + std::to_string(FrameEncoder::kFrameBytes) +
          ",\"pointingCount\":" + std::to_string(pointing) +
          ",\"pointingBytes\":" + std::to_string(FrameEncoder::kPointingBytes) +
          ",\"goalWidth\":" + number(match.goalWidth) +
          ",\"finished\":" + (match.finished ? "true" : "false") + ",\"modes\":[";
  // The words keep their table order, since a frame refers to its mode by index.
  for (std::size_t i = 0; i < match.modes.size(); ++i) {
    if (i > 0) json += ',';
    JsonText::quote(match.modes[i], json);
  }
  json += "],";
  appendTeamLines(match, json);
  appendGoalsAndMessages(match, json);
  json += "\"notes\":[";
  for (std::size_t i = 0; i < match.notes.size(); ++i) {
    if (i > 0) json += ',';
    JsonText::quote(match.notes[i], json);
  }
  json += "]}";
  return json;
}

std::string ViewerPage::title(const MatchLog& match, const std::string& source) {
  std::string text;
  if (!match.teamLines.empty()) {
    // The last team line holds the latest score. Without any team line the title is just the file
    // name.
    const TeamLine& t = match.teamLines.back();
    text = t.names[0] + " " + std::to_string(t.score[0]) + ":" + std::to_string(t.score[1]) + " " +
           t.names[1] + " - ";
  }
  const std::size_t slash = source.find_last_of('/');
  // Keeps what follows the last slash: in "logs/a.rcg" the slash is at 4 and substr(5) gives
  // "a.rcg".
  text += slash == std::string::npos ? source : source.substr(slash + 1);
  return escapeHtml(text);
}

// On false, part of the page may already be in the stream, so the caller has to discard the
// output.
bool ViewerPage::write(const MatchLog& match, const std::string& source, std::ostream& out) {
  // Step 1: the frames, packed and encoded.
  std::vector<std::uint8_t> bytes;
  std::vector<std::uint8_t> pointing;
  bytes.reserve(match.frames.size() * FrameEncoder::kFrameBytes);
  for (std::size_t i = 0; i < match.frames.size(); ++i)
    FrameEncoder::append(match.frames[i], static_cast<int>(i), bytes, pointing);
  // The pointing entries were collected in a vector of their own because they have to come after
  // all the frames in the encoded bytes.
  bytes.insert(bytes.end(), pointing.begin(), pointing.end());
  std::string frames;
  Base64::encode(bytes.data(), bytes.size(), frames);

  // Step 2: the template with its four parts filled in.
  const char* text = PageText::html();
  // The placeholders must stand in the template in the order of these calls, as the search never
  // goes back.
  if (!copyUntil(text, "{{TITLE}}", out)) return false;
  out << title(match, source);
  if (!copyUntil(text, "{{META}}", out)) return false;
  out << meta(match, source);
  if (!copyUntil(text, "{{FRAMES}}", out)) return false;
  // Lines of 4096 characters keep the page friendly to text tools.
  for (std::size_t i = 0; i < frames.size(); i += 4096) {
    out.write(frames.data() + i,
              static_cast<std::streamsize>(std::min<std::size_t>(4096, frames.size() - i)));
    out.put('\n');
  }
  if (!copyUntil(text, "{{SCRIPT}}", out)) return false;
  out << PageText::script();
  // `text` now points behind the last placeholder, so this is the rest of the template.
  out << text;
  return static_cast<bool>(out);
}

} // namespace viewer
