/*
 * Ties a node tree's lifecycle to its scene and builds scenes from factories looked up by index;
 * build returns them unloaded, and setLoaded later refreshes the tree's live state.
 */
#include "engine/scene.h"

namespace eng {

Scene::Scene(int buildIndex, std::string name)
    : buildIndex_(buildIndex), name_(std::move(name)), root_(std::make_unique<Node>(name_)) {
  root_->sceneOfRoot_ = this;
}

Scene::~Scene() {
  // Disable everything first, then run onDestroy hooks while the whole tree still exists.
  root_->markDestroyedTree();
  root_->refreshLive();
  root_->notifyDestroyTree();
  root_.reset();
  changes::markStructure();
}

void Scene::setLoaded(bool loaded) {
  if (loaded == loaded_) return;
  loaded_ = loaded;
  root_->refreshLive();
}

void SceneRegistry::add(int buildIndex, std::string name, SceneFactory factory) {
  // Adding an index again replaces its earlier entry.
  entries_[buildIndex] = Entry{std::move(name), std::move(factory)};
}

std::unique_ptr<Scene> SceneRegistry::build(int buildIndex) const {
  auto it = entries_.find(buildIndex);
  if (it == entries_.end()) return nullptr;
  auto scene = std::make_unique<Scene>(buildIndex, it->second.name);
  // Without a factory the scene is just its root node.
  if (it->second.factory) it->second.factory(*scene);
  return scene;
}

}  // namespace eng
