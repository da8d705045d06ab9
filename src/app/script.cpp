/*
 * Turns the text of a script into a list of commands and gives up at the first line it cannot
 * accept. Each line loses its comment and outer blanks, its first word picks a branch, and that
 * branch takes its arguments off the front of the remaining text with takeArg or takeRest and
 * checks them. Both helpers shorten the text they are given, so the order of the calls in a
 * condition is the order of the arguments. Names and ranges are checked here because the driver
 * that runs the commands relies on them.
 */
#include "app/script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <sstream>

#include "host/sdl/event_translator.h"

namespace olv {
namespace {

// The '\r' is in the set because getline leaves it on lines that end in \r\n. A string of nothing
// but blanks gives an empty one.
std::string trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// Removes a comment: '#' outside double quotes.
std::string stripComment(const std::string& s) {
  // Each double quote flips the state, so tap "a#b" # go keeps a#b and loses only # go. After a
  // quote that is never closed no later '#' counts, and the line is kept whole.
  bool quoted = false;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '"') quoted = !quoted;
    if (s[i] == '#' && !quoted) return s.substr(0, i);
  }
  return s;
}

// Reads one argument from rest: a quoted string, or a word. Returns false on an open quote.
bool takeArg(std::string& rest, std::string& out) {
  // Takes from the front of rest and leaves the remainder there for the next call: from drag 1 2
  // the first call gives drag and leaves 1 2. False can also mean that nothing was left; out is
  // untouched then. A quoted "" is a real argument that is empty, so callers that need a name test
  // for that too.
  rest = trim(rest);
  if (rest.empty()) return false;
  if (rest[0] == '"') {
    size_t end = rest.find('"', 1);
    if (end == std::string::npos) return false;
    // The quotes are dropped, and there is no escape for one inside. Text right behind the closing
    // quote stays in rest as the next argument.
    out = rest.substr(1, end - 1);
    rest = rest.substr(end + 1);
    return true;
  }
  size_t sp = rest.find_first_of(" \t");
  out = rest.substr(0, sp);
  rest = sp == std::string::npos ? std::string() : rest.substr(sp);
  return true;
}

// The last argument: quoted, or everything left.
bool takeRest(std::string& rest, std::string& out) {
  rest = trim(rest);
  if (rest.empty()) return false;
  if (rest[0] == '"') {
    if (!takeArg(rest, out)) return false;
    return trim(rest).empty();
  }
  out = rest;
  rest.clear();
  return true;
}

// Past this, frame counts and clock steps would overflow; no script means to wait that long.
constexpr double kMaxSpan = 1e9;
// A wait runs one frame per 1/60 s: at most as many frames as `frames` takes. Longer ones are
// refused rather than run for days; moving the device clock is what such a script means.
constexpr double kMaxWaitSeconds = kMaxSpan / 60;

// from_chars takes no leading '+', so one is skipped by hand. The whole string must be used up,
// which refuses 5s, and isfinite refuses the inf and nan that from_chars would read.
bool parseDouble(const std::string& s, double& out) {
  if (s.empty()) return false;
  const char* b = s.data();
  if (*b == '+') ++b;
  auto [p, ec] = std::from_chars(b, s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

}  // namespace

std::optional<std::vector<ScriptCommand>> parseScript(const std::string& source,
                                                      std::string& error) {
  using V = ScriptCommand::Verb;
  std::vector<ScriptCommand> out;
  std::istringstream in(source);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    std::string line = trim(stripComment(raw));
    if (line.empty()) continue;
    ScriptCommand c;
    c.line = lineNo;
    c.source = line;
    // Fills error and gives the nullopt that parseScript returns. It quotes line, which stays
    // intact because the branches consume the copy in rest.
    auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(lineNo) + ": " + line + ": " + why;
      return std::nullopt;
    };
    std::string rest = line, verb;
    // The result can be ignored: the line is not empty, so only an open quote fails, and the empty
    // verb then ends as an unknown command.
    takeArg(rest, verb);
    std::string a, b;
    if (verb == "wait" || verb == "frames") {
      c.verb = verb == "wait" ? V::Wait : V::Frames;
      // The || chain stops at the first failure, so no argument is judged before it has been read.
      // The closing trim test, here and in the branches below, refuses surplus arguments.
      if (!takeArg(rest, a) || !parseDouble(a, c.number) || c.number < 0 || !trim(rest).empty())
        return fail(verb == "wait" ? "wants a number of seconds" : "wants a number of frames");
      if (c.number > kMaxSpan) return fail("is too large (at most 1e9)");
      if (c.verb == V::Wait && c.number > kMaxWaitSeconds)
        return fail("is too long (at most " + std::to_string(static_cast<long>(kMaxWaitSeconds)) +
                    " seconds, 1e9 frames; clock +S moves the device clock ahead instead)");
      if (c.verb == V::Frames && c.number != std::floor(c.number))
        return fail("wants a whole number of frames");
    } else if (verb == "clock") {
      // The sign must be written, and it is cut off before parsing so that the limit applies to
      // the size alone. clock -30 reads 30, passes the checks and is stored as -30.
      c.verb = V::Clock;
      // "+S" moves the device clock ahead, "-S" back (the player sets the phone's clock).
      if (!takeArg(rest, a) || a.empty() || (a[0] != '+' && a[0] != '-') ||
          !parseDouble(a.substr(1), c.number) || c.number < 0 || !trim(rest).empty())
        return fail("wants +SECONDS or -SECONDS");
      if (c.number > kMaxSpan) return fail("is too large (at most 1e9)");
      if (a[0] == '-') c.number = -c.number;
    } else if (verb == "tap" || verb == "press" || verb == "longpress" ||
               verb == "expect-visible" || verb == "expect-hidden") {
      c.verb = verb == "tap"              ? V::Tap
               : verb == "press"          ? V::Press
               : verb == "longpress"      ? V::LongPress
               : verb == "expect-visible" ? V::ExpectVisible
                                          : V::ExpectHidden;
      if (!takeRest(rest, c.path) || c.path.empty()) return fail("wants a PATH");
    } else if (verb == "drag") {
      c.verb = V::Drag;
      if (!takeArg(rest, a) || !takeArg(rest, b) || !parseDouble(a, c.number) ||
          !parseDouble(b, c.number2) || !trim(rest).empty())
        return fail("wants DX DY");
    } else if (verb == "drag-to") {
      c.verb = V::DragTo;
      if (!takeRest(rest, c.path) || c.path.empty()) return fail("wants a PATH");
    } else if (verb == "release" || verb == "tap-hand") {
      c.verb = verb == "release" ? V::Release : V::TapHand;
      if (!trim(rest).empty()) return fail("takes no argument");
    } else if (verb == "key") {
      // The host's translator is asked whether it knows the name, and the event it fills is thrown
      // away. back is let through by hand because the driver injects it without an SDL event.
      c.verb = V::Key;
      SDL_Event unused;
      if (!takeArg(rest, c.path) ||
          (c.path != "back" && !host::sdl::keyEventNamed(c.path, unused)) || !trim(rest).empty())
        return fail(
            "knows 'key back' and the keys escape, right-click, plus, minus, left, right, up, "
            "down, home and the letters and digits");
    } else if (verb == "key-hold") {
      c.verb = V::KeyHold;
      SDL_Event unused;
      if (!takeArg(rest, c.path) || !host::sdl::keyReleaseNamed(c.path, unused) ||
          !takeArg(rest, a) || !parseDouble(a, c.number) || c.number < 0 ||
          c.number > kMaxWaitSeconds || !trim(rest).empty())
        return fail("wants a key (as for key) and the seconds it is held");
    } else if (verb == "hover" || verb == "expect-hovered") {
      c.verb = verb == "hover" ? V::Hover : V::ExpectHovered;
      if (!takeRest(rest, c.path) || c.path.empty()) return fail("wants a PATH");
    } else if (verb == "scroll") {
      c.verb = V::Scroll;
      if (!takeArg(rest, a) || !takeArg(rest, b) || !parseDouble(a, c.number) ||
          !parseDouble(b, c.number2) || !trim(rest).empty() || std::abs(c.number) > 1000 ||
          std::abs(c.number2) > 1000)
        return fail("wants DX DY (a touchpad's scroll, at most 1000 each)");
    } else if (verb == "wheel") {
      c.verb = V::Wheel;
      if (!takeArg(rest, a) || !parseDouble(a, c.number) || c.number != std::floor(c.number) ||
          std::abs(c.number) > 100 || !trim(rest).empty())
        return fail("wants a whole number of notches (at most 100)");
    } else if (verb == "pinch") {
      // The bounds keep the factor above zero, as the driver takes its logarithm.
      c.verb = V::Pinch;
      if (!takeArg(rest, a) || !parseDouble(a, c.number) || !(c.number >= 0.1) ||
          !(c.number <= 10) || !trim(rest).empty())
        return fail("wants a zoom factor from 0.1 to 10");
    } else if (verb == "pad") {
      // The action goes to path and the button or side to text. pad stick left 0.5 -1 2 stores 0.5
      // in number, -1 in number2 and the 2 seconds in number3.
      c.verb = V::Pad;
      // pad connect | disconnect | button NAME | press NAME | release NAME
      //   | stick left|right X Y S | trigger left|right V S
      static const char* kUse =
          "wants connect, disconnect, button|press|release a|b|start|up|down|left|right, stick "
          "left|right X Y S "
          "or trigger left|right V S";
      if (!takeArg(rest, c.path)) return fail(kUse);
      if (c.path == "connect" || c.path == "disconnect") {
        if (!trim(rest).empty()) return fail(kUse);
      } else if (c.path == "button" || c.path == "press" || c.path == "release") {
        static const char* kButtons[] = {"a", "b", "start", "up", "down", "left", "right"};
        if (!takeArg(rest, c.text) ||
            std::none_of(std::begin(kButtons), std::end(kButtons),
                         [&](const char* b) { return c.text == b; }) ||
            !trim(rest).empty())
          return fail(kUse);
      } else if (c.path == "stick" || c.path == "trigger") {
        // Only a stick reads a second position. For a trigger number2 keeps its 0, so the range
        // test on it below passes.
        const bool stick = c.path == "stick";
        std::string x, y, secs;
        if (!takeArg(rest, c.text) || (c.text != "left" && c.text != "right") ||
            !takeArg(rest, x) || !parseDouble(x, c.number) || (stick && !takeArg(rest, y)) ||
            (stick && !parseDouble(y, c.number2)) || !takeArg(rest, secs) ||
            !parseDouble(secs, c.number3) || c.number3 < 0 || c.number3 > kMaxWaitSeconds ||
            !trim(rest).empty())
          return fail(kUse);
        const double lo = stick ? -1 : 0;
        if (c.number < lo || c.number > 1 || c.number2 < -1 || c.number2 > 1)
          return fail(stick ? "a stick's X and Y are from -1 to 1" : "a trigger is from 0 to 1");
      } else {
        return fail(kUse);
      }
    } else if (verb == "app") {
      c.verb = V::App;
      if (!takeArg(rest, c.path) || !trim(rest).empty()) return fail("wants an app event");
      static const char* kEvents[] = {"pause", "resume", "focus-lost", "focus-gained", "quit"};
      bool known = false;
      for (const char* e : kEvents) known = known || c.path == e;
      if (!known) return fail("unknown app event (pause, resume, focus-lost, focus-gained, quit)");
    } else if (verb == "ad") {
      c.verb = V::Ad;
      if (!takeArg(rest, c.path) || (c.path != "close" && c.path != "wait-out") ||
          !trim(rest).empty())
        return fail("wants 'ad close' or 'ad wait-out'");
    } else if (verb == "expect-text") {
      c.verb = V::ExpectText;
      // Here the path is not the last argument, so one with spaces needs quotes. expect-text
      // "Shop/Big title" Buy now compares with Buy now.
      if (!takeArg(rest, c.path) || c.path.empty()) return fail("wants PATH TEXT");
      // The text may be empty ("expect-text PATH" checks an empty label) or quoted.
      if (!trim(rest).empty() && !takeRest(rest, c.text)) return fail("has an open quote");
    } else if (verb == "expect-uncovered") {
      c.verb = V::ExpectUncovered;
      // The first node takes one argument and the covering one the rest of the line, so only the
      // first needs quotes for its spaces.
      if (!takeArg(rest, c.path) || c.path.empty() || !takeRest(rest, c.text) || c.text.empty())
        return fail("wants PATH BY");
    } else if (verb == "expect-size") {
      c.verb = V::ExpectSize;
      if (!takeArg(rest, c.path) || c.path.empty() || !takeArg(rest, a) || !takeArg(rest, b) ||
          !parseDouble(a, c.number) || !parseDouble(b, c.number2) || c.number < 0 ||
          c.number2 < 0 || !trim(rest).empty())
        return fail("wants PATH W H (window pixels)");
    } else if (verb == "expect-inside") {
      c.verb = V::ExpectInside;
      if (!takeRest(rest, c.path) || c.path.empty()) return fail("wants a PATH");
    } else if (verb == "expect-item") {
      c.verb = V::ExpectItem;
      if (!takeArg(rest, c.path) || !takeArg(rest, a) || !parseDouble(a, c.number) ||
          c.number != std::floor(c.number) || !trim(rest).empty())
        return fail("wants KIND N");
    } else if (verb == "screenshot" || verb == "dump") {
      c.verb = verb == "screenshot" ? V::Screenshot : V::Dump;
      if (!takeRest(rest, c.path) || c.path.empty()) return fail("wants a FILE");
    } else {
      return fail("unknown command '" + verb + "'");
    }
    out.push_back(std::move(c));
  }
  // A script of blank lines and comments alone gives an empty list, which is a success and not the
  // nullopt of an error.
  return out;
}

}  // namespace olv
