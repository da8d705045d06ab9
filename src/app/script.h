#pragma once
// Script files for automated play: one command per line, '#' starts a comment. A PATH or TEXT
// holding spaces may be written in double quotes; an unquoted PATH that is the last argument
// takes the rest of the line ("tap Nhiem vu 0/btnCollect").
#include <optional>
#include <string>
#include <vector>

namespace olv {

struct ScriptCommand {
  enum class Verb {
    Wait,
    Frames,
    Clock,
    Tap,
    Press,
    Drag,
    DragTo,
    Release,
    LongPress,
    TapHand,
    Key,
    App,
    ExpectText,
    ExpectVisible,
    ExpectHidden,
    ExpectUncovered,
    ExpectSize,
    ExpectInside,
    ExpectItem,
    Screenshot,
    Dump,
    Ad,
    KeyHold,
    Hover,
    ExpectHovered,
    Scroll,
    Wheel,
    Pinch,
    Pad,
  };
  Verb verb = Verb::Wait;
  int line = 0;        // 1-based line number in the script
  std::string source;  // the line as written (trimmed), for error messages
  std::string path;    // PATH, FILE, KIND, app event or key name
  std::string text;    // TEXT of expect-text, BY of expect-uncovered
  double number = 0;   // S, N, DX, W
  double number2 = 0;  // DY, H
  double number3 = 0;  // S of a pad's stick or trigger
};

// Parses a whole script. On the first bad line returns nullopt and sets error to
// "line N: <the line>: <why>".
std::optional<std::vector<ScriptCommand>> parseScript(const std::string& source,
                                                      std::string& error);

}  // namespace olv
