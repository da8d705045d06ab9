#pragma once
// Object and UI templates: JSON files under assets/templates/ (format: assets/templates/README.md)
// instantiated into node trees with components and behaviours. Behaviours are made by type name
// through the BehaviourRegistry, which game code fills before loading templates.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/behaviour.h"

namespace eng {

// "<file>: <node path>: <what is wrong>"
class TemplateError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The fields of one component or behaviour entry. Each getter marks its field as read; fields
// nobody read are reported (typos in templates fail loudly).
class TemplateArgs {
 public:
  TemplateArgs(const nlohmann::json& object, std::string where);
  bool has(std::string_view key) const;
  std::string getString(std::string_view key, const std::string& def) const;
  float getFloat(std::string_view key, float def) const;
  int getInt(std::string_view key, int def) const;
  bool getBool(std::string_view key, bool def) const;
  Vec2 getVec2(std::string_view key, Vec2 def) const;
  RectF getRect(std::string_view key, RectF def) const;
  Color getColor(std::string_view key, Color def) const;
  std::vector<std::string> getStringList(std::string_view key) const;
  std::vector<float> getFloatList(std::string_view key) const;
  // The raw JSON value (marks it read); throws when absent.
  const nlohmann::json& raw(std::string_view key) const;
  [[noreturn]] void fail(const std::string& message) const;
  // Throws for the first field nobody read ("type" and "enabled" excepted).
  void checkAllRead() const;
  const std::string& where() const { return where_; }

 private:
  const nlohmann::json* get(std::string_view key) const;
  const nlohmann::json& obj_;
  std::string where_;
  mutable std::set<std::string, std::less<>> read_;
};

class BehaviourRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Behaviour>()>;
  // The registry templates use; holds the engine's own behaviours from the start.
  static BehaviourRegistry& global();
  void add(std::string type, Factory factory);
  template <typename T>
  void add(std::string type) {
    add(std::move(type), [] { return std::make_unique<T>(); });
  }
  // The same, keeping a type already registered (a folder's register function may run twice).
  template <typename T>
  void addOnce(std::string type) {
    if (!has(type)) add<T>(std::move(type));
  }
  bool has(std::string_view type) const;
  std::unique_ptr<Behaviour> create(std::string_view type) const;

 private:
  BehaviourRegistry();
  std::map<std::string, Factory, std::less<>> factories_;
};

class TemplateLibrary {
 public:
  // rootDir: the folder holding the templates (assets/templates).
  explicit TemplateLibrary(std::string rootDir);

  // Builds the tree of template id ("ui/DialogMove" is rootDir/ui/DialogMove.json), detached:
  // behaviours wake when it is added under a loaded scene. Throws TemplateError.
  std::unique_ptr<Node> instantiate(const std::string& id);
  // The same from JSON text; sourceName stands for the file in messages.
  std::unique_ptr<Node> instantiateText(const std::string& jsonText, const std::string& sourceName);

  bool has(const std::string& id) const;
  // Every template id under the root, sorted.
  std::vector<std::string> ids() const;
  // The sprite ids a template and the templates it nests name as textures (a scene's art, to
  // load before it is shown). Empty for a template that cannot be read.
  std::set<std::string> texturesOf(const std::string& id);
  // Instantiates every template once; the error messages (empty: all are good).
  std::vector<std::string> validateAll();
  // When set, sprite ids outside this set are template errors.
  void setKnownTextures(std::set<std::string> ids) { knownTextures_ = std::move(ids); }
  void clearCache() { cache_.clear(); }
  const std::string& rootDir() const { return root_; }

 private:
  struct Build;
  std::unique_ptr<Node> instantiateNested(const std::string& id, const std::string& fromWhere);
  const nlohmann::json& load(const std::string& id, const std::string& fromWhere);
  std::string fileOf(const std::string& id) const;

  std::string root_;
  std::map<std::string, std::shared_ptr<nlohmann::json>> cache_;
  std::set<std::string> knownTextures_;
  std::vector<std::string> stack_;  // nested template ids being built (cycle check)
};

}  // namespace eng
