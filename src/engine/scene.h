#pragma once
// A scene: a root node and a build index. Scenes are made by factories registered by index
// (0 loading screen, 1 farm); the engine keeps one loaded scene plus a persistent root for the
// long-lived services that survive a scene change.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/node.h"

namespace eng {

class Scene {
 public:
  Scene(int buildIndex, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Node& root() { return *root_; }
  const Node& root() const { return *root_; }
  int buildIndex() const { return buildIndex_; }
  const std::string& name() const { return name_; }

  // A loaded scene runs its behaviours (awake, enable, updates). Until then its tree is built
  // without lifecycle calls, so factories can wire things up first.
  void setLoaded(bool loaded);
  bool loaded() const { return loaded_; }

 private:
  int buildIndex_;
  std::string name_;
  bool loaded_ = false;
  std::unique_ptr<Node> root_;
};

using SceneFactory = std::function<void(Scene&)>;

class SceneRegistry {
 public:
  void add(int buildIndex, std::string name, SceneFactory factory);
  bool has(int buildIndex) const { return entries_.count(buildIndex) != 0; }
  // Builds the scene (not loaded yet); nullptr for an unknown index.
  std::unique_ptr<Scene> build(int buildIndex) const;

 private:
  struct Entry {
    std::string name;
    SceneFactory factory;
  };
  std::map<int, Entry> entries_;
};

}  // namespace eng
