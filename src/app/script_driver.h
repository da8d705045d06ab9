#pragma once
// Runs a script (see app/script.h) against a running game: frames, taps, lifecycle events,
// checks of what the player sees, screenshots and state dumps.
#include <string>
#include <vector>

#include "app/script.h"
#include "host/sdl/event_translator.h"

namespace olv {

class GameApp;

class ScriptDriver {
 public:
  explicit ScriptDriver(GameApp& app) : app_(app) {}
  // Runs every command; stops at the first that fails, with error "line N: <line>: <why>".
  bool run(const std::vector<ScriptCommand>& commands, std::string& error);
  // The end of a script quits the game as a player would (the quit saves the farm), unless the
  // script did so itself.
  void finish();
  // The process was asked to end (SIGTERM, SIGINT): run() stopped early and the caller saves.
  bool terminated() const { return terminated_; }

 private:
  bool execute(const ScriptCommand& c, std::string& why);
  void frames(int n);
  void seconds(double s);
  bool pointAt(const std::string& path, float& x, float& y, std::string& why);
  // Where the tutorial hand points; dragging: the hand shown is the one that asks for a drag.
  bool handPoint(float& x, float& y, bool& dragging, std::string& why);
  bool writeFile(const std::string& path, const std::string& text, std::string& why);
  // An SDL event as the window would get it, through the host's translator.
  void sendSdl(const SDL_Event& ev);
  bool pad(const ScriptCommand& c, std::string& why);

  GameApp& app_;
  bool pressed_ = false;
  float px_ = 0, py_ = 0;
  bool quit_ = false;
  bool terminated_ = false;
  host::sdl::EventTranslator keys_;
  bool padConnected_ = false;
  float mouseX_ = -1, mouseY_ = -1;  // where the mouse rests (hover, wheel); -1: the middle
};

}  // namespace olv
