/*
 * Turns JSON templates into detached node trees. Both public entry points end in Build::node,
 * which builds one node, hands its component entries to addComponent and recurses into children
 * and nested templates. Fields are read through a TemplateArgs that remembers which keys were
 * asked for, so checkAllRead has to come after all the reading. Parsed files stay in a cache
 * shared between builds, while a stack of the ids being built catches a template that includes
 * itself. Problems the builder detects are thrown as TemplateError with the place they were found.
 */
#include "engine/templates.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/animation.h"
#include "engine/components.h"
#include "engine/particles.h"

namespace eng {

using nlohmann::json;

// --- TemplateArgs ---------------------------------------------------------------------------

TemplateArgs::TemplateArgs(const json& object, std::string where)
    : obj_(object), where_(std::move(where)) {}

// Marks a key as read only when it is present. The pointer leads into the JSON given to the
// constructor, which is held by reference and must outlive this object. A JSON null counts as
// present, so it fails the getters' type checks instead of giving the default.
const json* TemplateArgs::get(std::string_view key) const {
  auto it = obj_.find(std::string(key));
  if (it == obj_.end()) return nullptr;
  read_.emplace(key);
  return &*it;
}

// Does not mark the key as read: a field that is only tested here still has to be fetched, or
// checkAllRead rejects it.
bool TemplateArgs::has(std::string_view key) const { return obj_.contains(std::string(key)); }

// Never returns, which is why the getters use their pointer straight after a failed check and the
// align readers end without a return.
void TemplateArgs::fail(const std::string& message) const {
  throw TemplateError(where_ + ": " + message);
}

std::string TemplateArgs::getString(std::string_view key, const std::string& def) const {
  const json* v = get(key);
  if (!v) return def;
  if (!v->is_string()) fail("field '" + std::string(key) + "' must be a string");
  return v->get<std::string>();
}

// Whole numbers pass too, so 3 and 3.5 are both valid here.
float TemplateArgs::getFloat(std::string_view key, float def) const {
  const json* v = get(key);
  if (!v) return def;
  if (!v->is_number()) fail("field '" + std::string(key) + "' must be a number");
  return v->get<float>();
}

// Stricter than getFloat: 3.0 is parsed as a floating-point value and is rejected.
int TemplateArgs::getInt(std::string_view key, int def) const {
  const json* v = get(key);
  if (!v) return def;
  if (!v->is_number_integer()) fail("field '" + std::string(key) + "' must be a whole number");
  return v->get<int>();
}

bool TemplateArgs::getBool(std::string_view key, bool def) const {
  const json* v = get(key);
  if (!v) return def;
  if (!v->is_boolean()) fail("field '" + std::string(key) + "' must be true or false");
  return v->get<bool>();
}

// An absent field and an empty list both give an empty vector; callers that must tell them apart
// ask has() first.
std::vector<float> TemplateArgs::getFloatList(std::string_view key) const {
  const json* v = get(key);
  if (!v) return {};
  if (!v->is_array()) fail("field '" + std::string(key) + "' must be a list of numbers");
  std::vector<float> out;
  for (auto& e : *v) {
    if (!e.is_number()) fail("field '" + std::string(key) + "' must be a list of numbers");
    out.push_back(e.get<float>());
  }
  return out;
}

// A single number fills both parts, so "scale": 2 gives {2, 2}. The type is peeked at through obj_
// and the getter called next marks the field as read.
Vec2 TemplateArgs::getVec2(std::string_view key, Vec2 def) const {
  if (!has(key)) return def;
  if (obj_.at(std::string(key)).is_number()) {
    float f = getFloat(key, 0);
    return {f, f};
  }
  auto l = getFloatList(key);
  if (l.size() != 2) fail("field '" + std::string(key) + "' must be [x, y]");
  return {l[0], l[1]};
}

// The has() test comes first because an absent list would read as empty and then fail the length
// check instead of giving the default.
RectF TemplateArgs::getRect(std::string_view key, RectF def) const {
  if (!has(key)) return def;
  auto l = getFloatList(key);
  if (l.size() != 4) fail("field '" + std::string(key) + "' must be [x, y, w, h]");
  return {l[0], l[1], l[2], l[3]};
}

namespace {
// Takes #rrggbb or #rrggbbaa and writes c only on success. For "#ff8000" the loop runs three times
// and gives 255, 128, 0, while alpha keeps its preset 255.
bool parseHex(const std::string& s, Color& c) {
  if (s.size() != 7 && s.size() != 9) return false;
  if (s[0] != '#') return false;
  unsigned v[4] = {0, 0, 0, 255};
  for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
    std::string byte = s.substr(1 + i * 2, 2);
    // Checked before stoul, which would accept a sign or leading blank such as "+f" and would
    // throw its own exception on text with no digits.
    if (!std::all_of(byte.begin(), byte.end(),
                     [](char ch) { return std::isxdigit(static_cast<unsigned char>(ch)); }))
      return false;
    v[i] = static_cast<unsigned>(std::stoul(byte, nullptr, 16));
  }
  c = {static_cast<uint8_t>(v[0]), static_cast<uint8_t>(v[1]), static_cast<uint8_t>(v[2]),
       static_cast<uint8_t>(v[3])};
  return true;
}
}  // namespace

// Accepts a hex string or a list of whole numbers. A list of three leaves alpha at 255, so [255,
// 0, 0] is opaque red.
Color TemplateArgs::getColor(std::string_view key, Color def) const {
  const json* v = get(key);
  if (!v) return def;
  std::string msg = "field '" + std::string(key) +
                    "' must be \"#rrggbb\", \"#rrggbbaa\" or [r, g, b(, a)] of 0..255";
  Color c;
  if (v->is_string()) {
    if (!parseHex(v->get<std::string>(), c)) fail(msg);
    return c;
  }
  if (!v->is_array() || (v->size() != 3 && v->size() != 4)) fail(msg);
  int parts[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < v->size(); ++i) {
    const json& e = (*v)[i];
    // The range is checked before the narrowing to uint8_t below, where 256 would silently become
    // 0.
    if (!e.is_number_integer() || e.get<int>() < 0 || e.get<int>() > 255) fail(msg);
    parts[i] = e.get<int>();
  }
  return {static_cast<uint8_t>(parts[0]), static_cast<uint8_t>(parts[1]),
          static_cast<uint8_t>(parts[2]), static_cast<uint8_t>(parts[3])};
}

std::vector<std::string> TemplateArgs::getStringList(std::string_view key) const {
  const json* v = get(key);
  if (!v) return {};
  if (!v->is_array()) fail("field '" + std::string(key) + "' must be a list of strings");
  std::vector<std::string> out;
  for (auto& e : *v) {
    if (!e.is_string()) fail("field '" + std::string(key) + "' must be a list of strings");
    out.push_back(e.get<std::string>());
  }
  return out;
}

// Does no type check, so the caller must test the shape of the value before walking it.
const json& TemplateArgs::raw(std::string_view key) const {
  const json* v = get(key);
  if (!v) fail("missing field '" + std::string(key) + "'");
  return *v;
}

// Call this last, when each supported field has been asked for. The two skipped keys are taken
// directly from the JSON by addComponent and so never reach read_.
void TemplateArgs::checkAllRead() const {
  for (auto it = obj_.begin(); it != obj_.end(); ++it) {
    const std::string& k = it.key();
    if (k == "type" || k == "enabled") continue;
    if (!read_.count(k)) fail("unknown field '" + k + "'");
  }
}

// --- BehaviourRegistry ----------------------------------------------------------------------

BehaviourRegistry& BehaviourRegistry::global() {
  // Built on first use, so code running during static initialisation can already register types.
  static BehaviourRegistry r;
  return r;
}

BehaviourRegistry::BehaviourRegistry() { add<Animator>("Animator"); }

// A later registration under the same name replaces the earlier one; addOnce tests has() first to
// avoid that.
void BehaviourRegistry::add(std::string type, Factory factory) {
  factories_[std::move(type)] = std::move(factory);
}

bool BehaviourRegistry::has(std::string_view type) const { return factories_.count(type) != 0; }

// An unknown type gives nullptr rather than an exception, as only the caller knows the file and
// node to name in the error.
std::unique_ptr<Behaviour> BehaviourRegistry::create(std::string_view type) const {
  auto it = factories_.find(type);
  if (it == factories_.end()) return nullptr;
  return it->second();
}

// --- TemplateLibrary ------------------------------------------------------------------------

namespace {

// Fields shared by sprites, images, labels and particle emitters. The raycast default is whatever
// the drawable was constructed with, so each type can have its own.
void readDrawable(TemplateArgs& a, Drawable& d) {
  std::string layer = a.getString("layer", "Default");
  if (!d.setLayer(layer)) a.fail("unknown sorting layer '" + layer + "'");
  d.setOrder(a.getInt("order", 0));
  d.setVisible(a.getBool("visible", true));
  d.setRaycastTarget(a.getBool("raycast", d.raycastTarget()));
}

HAlign readHAlign(TemplateArgs& a) {
  std::string s = a.getString("align", "center");
  if (s == "left") return HAlign::Left;
  if (s == "center") return HAlign::Center;
  if (s == "right") return HAlign::Right;
  a.fail("field 'align' must be left, center or right");
}

VAlign readVAlign(TemplateArgs& a) {
  std::string s = a.getString("valign", "middle");
  if (s == "top") return VAlign::Top;
  if (s == "middle") return VAlign::Middle;
  if (s == "bottom") return VAlign::Bottom;
  a.fail("field 'valign' must be top, middle or bottom");
}

// A single number stands for both ends: 2 gives {2, 2}. The order of the ends is not checked,
// because particle size uses the pair as start and end, where a shrinking [2, 0] is meaningful.
std::pair<float, float> readRange(TemplateArgs& a, std::string_view key,
                                  std::pair<float, float> def) {
  if (!a.has(key)) return def;
  if (a.raw(key).is_number()) {
    float f = a.getFloat(key, 0);
    return {f, f};
  }
  auto l = a.getFloatList(key);
  if (l.size() != 2) a.fail("field '" + std::string(key) + "' must be a number or [min, max]");
  return {l[0], l[1]};
}

}  // namespace

// The state of building one source: the library for caches and nesting, and the file name that
// opens error messages. A nested template gets its own Build, so its errors name its own file.
struct TemplateLibrary::Build {
  TemplateLibrary& lib;
  std::string file;

  void checkTexture(TemplateArgs& a, const std::string& id) {
    // An empty id means no texture and passes. While no known set has been supplied the check is
    // off and any id is accepted.
    if (!id.empty() && !lib.knownTextures_.empty() && !lib.knownTextures_.count(id))
      a.fail("unknown sprite id '" + id + "'");
  }

  // Pass image as true only when s really is an Image, since the end of this function casts on the
  // strength of it.
  void readSprite(TemplateArgs& a, Sprite& s, bool image) {
    readDrawable(a, s);
    std::string tex = a.getString("texture", "");
    checkTexture(a, tex);
    s.setTexture(tex);
    s.setRegion(a.getRect("region", {}));
    s.setSize(a.getVec2("size", {}));
    s.setPivot(a.getVec2("pivot", {0.5f, 0.5f}));
    s.setTint(a.getColor("tint", {}));
    s.setPixelsPerUnit(a.getFloat("pixelsPerUnit", s.pixelsPerUnit()));
    s.setFillAmount(a.getFloat("fill", 1));
    std::string fm = a.getString("fillMethod", "none");
    if (fm == "none")
      s.setFillMethod(FillMethod::None);
    else if (fm == "horizontal")
      s.setFillMethod(FillMethod::Horizontal);
    else if (fm == "vertical")
      s.setFillMethod(FillMethod::Vertical);
    else
      a.fail("field 'fillMethod' must be none, horizontal or vertical");
    if (a.has("slice")) {
      auto v = a.getFloatList("slice");
      if (v.size() != 4) a.fail("field 'slice' must be [left, right, top, bottom]");
      s.setSlice({v[0], v[1], v[2], v[3]});
    }
    // For a plain sprite the short circuit leaves nativeSize unread, so checkAllRead reports it as
    // an unknown field there. The call comes last, when texture, region and size are already set.
    if (image && a.getBool("nativeSize", false)) static_cast<Image&>(s).setNativeSize();
  }

  // Built-in type names are matched first, so a behaviour registered under one of them, "Sprite"
  // for instance, is never created from a template. Built-in components are attached before their
  // fields are read; if a field is bad, the exception discards the whole unfinished tree.
  void addComponent(Node& n, const json& c, const std::string& where) {
    if (!c.is_object()) throw TemplateError(where + ": each component must be an object");
    auto t = c.find("type");
    if (t == c.end() || !t->is_string())
      throw TemplateError(where + ": a component has no \"type\"");
    std::string type = t->get<std::string>();
    std::string cwhere = where + ": " + type;
    TemplateArgs a(c, where);
    if (type == "Sprite") {
      readSprite(a, *n.add<Sprite>(), false);
    } else if (type == "Image") {
      readSprite(a, *n.add<Image>(), true);
    } else if (type == "Label") {
      auto* l = n.add<Label>();
      readDrawable(a, *l);
      // Overrides what readDrawable just set: a label without the field ends up with raycast off,
      // whatever its constructor chose.
      l->setRaycastTarget(a.getBool("raycast", false));
      l->setText(a.getString("text", ""));
      l->setFontSize(a.getFloat("fontSize", 28));
      l->setColor(a.getColor("color", {}));
      // Read in its own statement because the evaluation order of arguments is unspecified. This
      // way align is checked first, and is the one reported when both are wrong.
      HAlign h = readHAlign(a);
      l->setAlignment(h, readVAlign(a));
      l->setWrap(a.getBool("wrap", false));
      if (a.has("fit")) {
        const std::string fit = a.getString("fit", "shrink");
        if (fit == "shrink")
          l->setMode(TextMode::Shrink);
        else if (fit == "wrap")
          l->setMode(TextMode::Wrap);
        else
          a.fail("field 'fit' must be shrink or wrap");
      }
      l->setMinFontSize(a.getFloat("minFontSize", 0));
      l->setBold(a.getBool("bold", false));
      l->setOutline(a.getColor("outline", {0, 0, 0, 0}), a.getFloat("outlineWidth", 0));
      l->setBox(a.getVec2("box", {}));
      l->setLanguage(a.getString("language", ""));
    } else if (type == "Button") {
      auto* b = n.add<Button>();
      b->setInteractable(a.getBool("interactable", true));
      b->pressedTint = a.getColor("pressedTint", b->pressedTint);
      b->disabledTint = a.getColor("disabledTint", b->disabledTint);
    } else if (type == "TapArea") {
      auto* ta = n.add<TapArea>();
      // Set only when given, so an area without a rect keeps the component's own setting.
      if (a.has("rect")) ta->setRect(a.getRect("rect", {}));
      const std::string hit = a.getString("hit", "bounds");
      if (hit == "shape")
        ta->hit = TapArea::Hit::Shape;
      else if (hit != "bounds")
        a.fail("hit must be 'bounds' or 'shape'");
      if (a.has("outline")) {
        const std::vector<float> xy = a.getFloatList("outline");
        // The outline is a flat list of coordinates: [0, 0, 10, 0, 5, 8] is the triangle (0,0),
        // (10,0), (5,8). Fewer than six numbers cannot enclose an area, and an odd count leaves an
        // x without its y.
        if (xy.size() % 2 != 0 || xy.size() < 6) a.fail("outline needs three or more x, y pairs");
        for (size_t i = 0; i + 1 < xy.size(); i += 2) ta->outline.push_back({xy[i], xy[i + 1]});
      }
    } else if (type == "ScrollView") {
      auto* s = n.add<ScrollView>();
      s->setContentPath(a.getString("content", "Content"));
      s->horizontal = a.getBool("horizontal", false);
      s->vertical = a.getBool("vertical", true);
      s->clip = a.getBool("clip", true);
      s->setEnabled(c.value("enabled", true));
    } else if (type == "PagedList") {
      auto* p = n.add<PagedList>();
      p->setContentPath(a.getString("content", "Content"));
      p->pageWidth = a.getFloat("pageWidth", 0);
      p->turnFraction = a.getFloat("turnFraction", 0.15f);
      p->setEnabled(c.value("enabled", true));
    } else if (type == "Particles") {
      // The settings are filled completely before the emitter is constructed from them. Fields
      // that are absent keep the defaults of ParticleSettings.
      ParticleSettings s;
      s.texture = a.getString("texture", "");
      checkTexture(a, s.texture);
      s.rate = a.getFloat("rate", s.rate);
      s.burst = a.getInt("burst", s.burst);
      s.duration = a.getFloat("duration", static_cast<float>(s.duration));
      s.loop = a.getBool("loop", s.loop);
      s.playOnAwake = a.getBool("playOnAwake", s.playOnAwake);
      std::tie(s.lifetimeMin, s.lifetimeMax) =
          readRange(a, "lifetime", {s.lifetimeMin, s.lifetimeMax});
      std::tie(s.speedMin, s.speedMax) = readRange(a, "speed", {s.speedMin, s.speedMax});
      std::tie(s.angleMin, s.angleMax) = readRange(a, "angle", {s.angleMin, s.angleMax});
      std::tie(s.sizeStart, s.sizeEnd) = readRange(a, "size", {s.sizeStart, s.sizeEnd});
      std::tie(s.spinMin, s.spinMax) = readRange(a, "spin", {s.spinMin, s.spinMax});
      s.gravity = a.getVec2("gravity", s.gravity);
      s.spawnHalfExtent = a.getVec2("spawn", s.spawnHalfExtent);
      s.colorStart = a.getColor("colorStart", s.colorStart);
      s.colorEnd = a.getColor("colorEnd", s.colorEnd);
      s.maxParticles = a.getInt("maxParticles", s.maxParticles);
      auto* p = n.add<ParticleEmitter>(s);
      readDrawable(a, *p);
    } else {
      // Any other name is looked up among the registered behaviours, so game code must have
      // registered its types before templates that use them are built.
      auto b = BehaviourRegistry::global().create(type);
      if (!b) throw TemplateError(where + ": unknown component type '" + type + "'");
      // Looked up by hand so that a wrong type is reported with its place; when absent, the
      // behaviour keeps its own enabled state.
      auto e = c.find("enabled");
      if (e != c.end()) {
        if (!e->is_boolean()) a.fail("field 'enabled' must be true or false");
        b->setEnabled(e->get<bool>());
      }
      // Configured before the node takes it over, so its fields are in place by the time it is
      // attached. If configure throws, b still owns the behaviour and frees it.
      b->configure(a);
      n.addComponent(std::move(b));
    }
    // For registered behaviours this means configure must ask for each field it supports, even
    // those it then ignores.
    a.checkAllRead();
  }

  // Builds one node with everything below it. The parent path serves only error messages, and
  // defaultName applies when the entry has no name of its own.
  std::unique_ptr<Node> node(const json& j, const std::string& parentPath,
                             const std::string& defaultName) {
    // The name is not known yet, so an error in a child shows "/?" after the parent's path.
    std::string where0 = file + ": " + (parentPath.empty() ? defaultName : parentPath + "/?");
    if (!j.is_object()) throw TemplateError(where0 + ": a node must be a JSON object");
    std::string name = defaultName;
    if (auto it = j.find("name"); it != j.end()) {
      if (!it->is_string()) throw TemplateError(where0 + ": field 'name' must be a string");
      name = it->get<std::string>();
    }
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    std::string where = file + ": " + path;
    TemplateArgs a(j, where);
    // The result is dropped on purpose: the name was taken from j above, and this call only marks
    // the field as read.
    a.getString("name", "");

    std::unique_ptr<Node> n;
    if (a.has("template")) {
      std::string id = a.getString("template", "");
      // The nested tree becomes this node itself, not a child of it. The fields below are then
      // laid over it, and components and children are added to those it already has.
      n = lib.instantiateNested(id, where);
    } else {
      n = std::make_unique<Node>(name);
    }
    // A nested template keeps the name of its own root unless this entry gives another.
    if (a.has("name") || !a.has("template")) n->setName(name);
    if (a.has("position")) {
      auto l = a.getFloatList("position");
      if (l.size() != 2 && l.size() != 3) a.fail("field 'position' must be [x, y] or [x, y, z]");
      // With two numbers z becomes 0, even over a nested template that had set its own z.
      n->setPosition({l[0], l[1], l.size() == 3 ? l[2] : 0.0f});
    }
    // Each setter is guarded by has() so that absent fields leave a nested template's values
    // alone; calling them with defaults would reset those.
    if (a.has("scale")) n->setScale(a.getVec2("scale", {1, 1}));
    if (a.has("rotation")) n->setRotation(a.getFloat("rotation", 0));
    if (a.has("alpha")) n->setAlpha(a.getFloat("alpha", 1));
    if (a.has("anchor")) n->setAnchor(a.getVec2("anchor", {0.5f, 0.5f}));
    if (a.has("size")) n->setRectSize(a.getVec2("size", {}));
    if (a.has("pivot")) n->setRectPivot(a.getVec2("pivot", {0.5f, 0.5f}));
    if (a.has("canvas")) n->setCanvas(a.getBool("canvas", false));
    if (a.has("coverScreen")) n->setCoversScreen(a.getBool("coverScreen", false));
    if (a.has("fitWindow")) n->setFitsWindow(a.getBool("fitWindow", false));
    if (a.has("active")) n->setActive(a.getBool("active", true));
    if (a.has("components")) {
      const json& cs = a.raw("components");
      if (!cs.is_array()) a.fail("field 'components' must be a list");
      for (const json& c : cs) addComponent(*n, c, where);
    }
    if (a.has("children")) {
      const json& ch = a.raw("children");
      if (!ch.is_array()) a.fail("field 'children' must be a list");
      // Each child is built with its whole subtree before being attached. A child without a name
      // gets an empty one.
      for (const json& c : ch) n->addChild(node(c, path, ""));
    }
    a.checkAllRead();
    return n;
  }
};

TemplateLibrary::TemplateLibrary(std::string rootDir) : root_(std::move(rootDir)) {}

std::string TemplateLibrary::fileOf(const std::string& id) const {
  return root_ + "/" + id + ".json";
}

// The error_code overload makes a file system failure count as "not there" instead of throwing.
bool TemplateLibrary::has(const std::string& id) const {
  std::error_code ec;
  return std::filesystem::is_regular_file(fileOf(id), ec);
}

// Returns the cached JSON, reading the file on first use. The reference belongs to the cache and
// is valid until clearCache. A failed read or parse stores nothing, so the next call tries the
// file again. fromWhere names the including node and is empty for a top-level request.
const json& TemplateLibrary::load(const std::string& id, const std::string& fromWhere) {
  auto it = cache_.find(id);
  if (it != cache_.end()) return *it->second;
  std::string file = fileOf(id);
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    throw TemplateError((fromWhere.empty() ? file : fromWhere) + ": no template '" + id + "' (" +
                        file + ")");
  }
  std::stringstream ss;
  ss << in.rdbuf();
  auto j = std::make_shared<json>();
  try {
    *j = json::parse(ss.str());
  } catch (const json::exception& e) {
    throw TemplateError(file + ": bad JSON: " + e.what());
  }
  return *cache_.emplace(id, std::move(j)).first->second;
}

std::unique_ptr<Node> TemplateLibrary::instantiateNested(const std::string& id,
                                                         const std::string& fromWhere) {
  // If A nests B and B nests A, the stack is [A, B] when A comes up again, and the build stops
  // here. Using one template twice side by side is fine, because its id is popped after the first
  // use.
  if (std::find(stack_.begin(), stack_.end(), id) != stack_.end())
    throw TemplateError(fromWhere + ": template '" + id + "' includes itself");
  const json& j = load(id, fromWhere);
  stack_.push_back(id);
  // Pops the id on every way out, including an exception from the build.
  struct Pop {
    std::vector<std::string>& s;
    ~Pop() { s.pop_back(); }
  } pop{stack_};
  Build b{*this, fileOf(id)};
  // The last part of the id is the fallback root name: "ui/DialogMove" gives "DialogMove".
  std::string stem = std::filesystem::path(id).filename().string();
  return b.node(j, "", stem);
}

std::unique_ptr<Node> TemplateLibrary::instantiate(const std::string& id) {
  // Only for top-level builds: it must not run while the same library is in the middle of another
  // build, whose ids are still on the stack.
  stack_.clear();
  return instantiateNested(id, "");
}

// The parsed text is not cached and is gone when this returns, so behaviours must copy what they
// need out of their arguments in configure.
std::unique_ptr<Node> TemplateLibrary::instantiateText(const std::string& text,
                                                       const std::string& sourceName) {
  json j;
  try {
    j = json::parse(text);
  } catch (const json::exception& e) {
    throw TemplateError(sourceName + ": bad JSON: " + e.what());
  }
  stack_.clear();
  Build b{*this, sourceName};
  return b.node(j, "", std::filesystem::path(sourceName).stem().string());
}

std::vector<std::string> TemplateLibrary::ids() const {
  std::vector<std::string> out;
  std::error_code ec;
  // A missing root folder gives an empty list, not an error.
  if (!std::filesystem::is_directory(root_, ec)) return out;
  for (auto& e : std::filesystem::recursive_directory_iterator(root_, ec)) {
    if (!e.is_regular_file() || e.path().extension() != ".json") continue;
    auto rel = std::filesystem::relative(e.path(), root_).replace_extension("");
    // generic_string uses forward slashes on every platform, so the ids match the form fileOf
    // expects.
    out.push_back(rel.generic_string());
  }
  // Directory iteration has no defined order; sorting keeps the result the same from run to run.
  std::sort(out.begin(), out.end());
  return out;
}

// Scans the raw JSON at any depth without building nodes, so a "texture" string inside a
// behaviour's fields counts as well.
std::set<std::string> TemplateLibrary::texturesOf(const std::string& id) {
  std::set<std::string> out, visited;
  std::function<void(const json&)> scan = [&](const json& j) {
    if (j.is_array()) {
      for (const json& e : j) scan(e);
      return;
    }
    if (!j.is_object()) return;
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (it.value().is_string() && (it.key() == "texture" || it.key() == "template")) {
        const std::string& v = it.value().get_ref<const std::string&>();
        if (v.empty()) continue;
        if (it.key() == "texture") {
          // If two nested templates both nest a third, the third is scanned once. The same set
          // ends the recursion when templates include each other.
          out.insert(v);
        } else if (visited.insert(v).second) {
          try {
            // An unreadable nested template only leaves out its own textures; the scan goes on
            // with the rest.
            scan(load(v, id));
          } catch (const TemplateError&) {
          }
        }
      } else {
        scan(it.value());
      }
    }
  };
  visited.insert(id);
  try {
    scan(load(id, ""));
  } catch (const TemplateError&) {
  }
  return out;
}

// Reports at most one error per template, since the first throws. A broken template that others
// nest shows up again for each of them. Behaviour types must be registered beforehand or they are
// reported as unknown.
std::vector<std::string> TemplateLibrary::validateAll() {
  std::vector<std::string> errors;
  for (const std::string& id : ids()) {
    try {
      instantiate(id);
    } catch (const TemplateError& e) {
      errors.push_back(e.what());
    }
  }
  return errors;
}

}  // namespace eng
