/*
 * Checks how JSON templates become node trees, and what is reported when they are malformed. The
 * fixture points a template library at the test template folder and registers a test behaviour, so
 * templates can name it as a component type. Valid templates are checked on the detached tree
 * first, then inside a loaded scene. Broken ones go in as inline text, or as files on disk that
 * are validated together, and the tests compare the resulting messages.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/animation.h"
#include "engine/components.h"
#include "engine/particles.h"
#include "engine/templates.h"
#include "engine_fixture.h"

namespace {
using namespace enginetest;
using eng::Node;

// A behaviour with an authored field.
struct Counter : eng::Behaviour {
  int value = 0;
  std::string typeName() const override { return "Counter"; }
  // A missing "start" gives 0, but a value of the wrong type is an error, as the "three" case
  // below expects.
  void configure(eng::TemplateArgs& a) override { value = a.getInt("start", 0); }
};

struct Templates : EngineFixture {
  eng::TemplateLibrary lib{std::string(OLV_TEST_DIR) + "/engine/templates"};
  void SetUp() override {
    EngineFixture::SetUp();
    // The registry is global, while this runs before each test, so the same name is added
    // repeatedly within one process.
    eng::BehaviourRegistry::global().add<Counter>("Counter");
  }
  // Gives the TemplateError message, or "" when the text builds without one. Other exception types
  // pass through and fail the test.
  std::string errorOf(const std::string& text) {
    try {
      lib.instantiateText(text, "t.json");
    } catch (const eng::TemplateError& e) {
      return e.what();
    }
    return "";
  }
};

TEST_F(Templates, BuildsNodesComponentsNestedTemplatesAndBehaviours) {
  auto tree = lib.instantiate("ui/DialogMove");
  ASSERT_TRUE(tree);
  EXPECT_EQ(tree->name(), "DialogDiChuyen");
  EXPECT_EQ(tree->rectSize(), (eng::Vec2{600, 120}));
  EXPECT_EQ(tree->anchor(), (eng::Vec2{0.5f, 0}));
  EXPECT_EQ(tree->get<Counter>()->value, 3);
  EXPECT_EQ(tree->sprite()->tint(), (eng::Color{255, 255, 255, 0xcc}));
  Node* yes = tree->findPath("/btnYes");
  ASSERT_NE(yes, nullptr);
  EXPECT_NE(yes->button(), nullptr);
  EXPECT_EQ(yes->rectSize(), (eng::Vec2{100, 100}));
  EXPECT_EQ(yes->position().x, -200);
  EXPECT_FALSE(tree->findPath("/btnNo")->activeSelf());
  eng::Label* title = tree->findPath("/title")->label();
  EXPECT_EQ(title->text(), "move");
  EXPECT_EQ(title->halign(), eng::HAlign::Left);
  EXPECT_TRUE(title->wrap());
  auto* spark = tree->findPath("/spark")->get<eng::ParticleEmitter>();
  EXPECT_EQ(spark->settings.burst, 5);
  EXPECT_EQ(spark->layer(), "canvas");

  // The animator wakes and plays once the tree is in a loaded scene.
  load([](eng::Scene& s) { addCanvas(s.root()); });
  // The move leaves tree empty, so the node is reached through dlg from here on.
  Node* dlg = engine->find("Canvas")->addChild(std::move(tree));
  frames(1);
  EXPECT_EQ(engine->find("DialogDiChuyen/btnYes")->get<eng::Animator>()->current(), "pulse");
  EXPECT_EQ(dlg->findPath("/btnYes"), engine->find("btnYes"));
}

// The art a scene will draw is known before it is built (the loading screen makes it): its own
// textures and those of every template it nests, once each, a template that nests itself too.
TEST_F(Templates, TexturesOfATemplateIncludeItsNestedTemplates) {
  EXPECT_EQ(lib.texturesOf("ui/DialogMove"), (std::set<std::string>{"ui/btn_round", "ui/panel"}));
  EXPECT_EQ(lib.texturesOf("ui/round_button"), (std::set<std::string>{"ui/btn_round"}));
  // Self-nesting must end the walk, and like the missing and unparsable templates below it yields
  // an empty set, not an exception.
  EXPECT_TRUE(lib.texturesOf("ui/loop").empty());
  EXPECT_TRUE(lib.texturesOf("ui/no_such").empty());
  EXPECT_TRUE(lib.texturesOf("ui/broken_json").empty());
}

TEST_F(Templates, BrokenTemplatesNameTheFileAndTheNodePath) {
  struct Case {
    const char* text;
    const char* expect;
  } cases[] = {
      {R"({"name": "A", "children": [{"name": "B", "components": [{"type": "Buton"}]}]})",
       "t.json: A/B: unknown component type 'Buton'"},
      {R"({"name": "A", "components": [{"type": "Sprite", "size": [1]}]})",
       "t.json: A: field 'size' must be [x, y]"},
      {R"({"name": "A", "components": [{"type": "Sprite", "textur": "x"}]})",
       "t.json: A: unknown field 'textur'"},
      {R"({"name": "A", "children": [{"name": "C", "components": [{"type": "Label", "color": "#12"}]}]})",
       "t.json: A/C: field 'color' must be"},
      {R"({"name": "A", "components": [{"type": "Sprite", "layer": "Top"}]})",
       "t.json: A: unknown sorting layer 'Top'"},
      {R"({"name": "A", "positon": [1, 2]})", "t.json: A: unknown field 'positon'"},
      {R"({"name": "A", "components": [{"type": "Counter", "start": "three"}]})",
       "t.json: A: field 'start' must be a whole number"},
      {R"({"name": "A", "children": [{"name": "D", "template": "ui/missing"}]})",
       "t.json: A/D: no template 'ui/missing'"},
      {R"({"name": "A", "children": [)", "t.json: bad JSON"},
  };
  for (const Case& c : cases) {
    std::string err = errorOf(c.text);
    // rfind with position 0 matches only at the start, so expect is a prefix: "t.json: bad JSON"
    // leaves the parser's own detail unchecked. An empty err gives npos and fails too.
    EXPECT_EQ(err.rfind(c.expect, 0), 0u) << "got: " << err << "\nfor: " << c.text;
  }
}

TEST_F(Templates, BrokenFilesAreReportedByValidateAll) {
  auto errors = lib.validateAll();
  // Fatal on a mismatch, because the lines below index both entries. Their order matters as well:
  // the unparsable file comes before the self-including one.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("ui/broken_json.json: bad JSON"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("includes itself"), std::string::npos) << errors[1];
}

TEST_F(Templates, UnknownSpriteIdsFailWhenTheIdListIsKnown) {
  // The list lives in this test's own lib, so other tests still accept any texture id.
  lib.setKnownTextures({"ui/btn_round"});
  std::string err =
      errorOf(R"({"name": "A", "components": [{"type": "Image", "texture": "ui/nope"}]})");
  EXPECT_EQ(err, "t.json: A: unknown sprite id 'ui/nope'");
}

}  // namespace
