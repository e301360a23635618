/*
 * Loads scenes written as JSON and checks the objects they build, the errors broken ones give and
 * the moment a scene change takes effect. Most tests pass a scene's text to the fixture's Load and
 * then look at world or LastError(); the last two build an Engine of their own over a temporary
 * content folder, because they need real scene files. Panel is the component the scenes fill in,
 * with one field for each kind of value under test, and it has to be registered before a scene
 * names it.
 */
#include "engine/Engine.h"
#include "engine/io/SceneLoader.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/run/Behaviour.h"
#include "tests/support/TestWorld.h"

namespace {

// The scenes know this type as ScenePanel, the name it is registered under, and not by its class
// name.
class Panel : public eng::Behaviour {
 public:
  int count = 0;
  std::string title;
  eng::ObjectRef other;
  std::vector<eng::ObjectRef> items;
  eng::Ref<eng::SpriteRenderer> art;
  bool awake = false;
  // Records what is bound at this moment. With items filled, awake turns true only if other
  // already points at an object; a panel without items gets true as well.
  void Awake() override { awake = other != nullptr || items.empty(); }
  // Ties the keys of a scene's component entry to the members. A key that is not listed here is
  // refused, as the unknown_field case shows.
  static void Describe(eng::TypeBuilder<Panel>& t) {
    t.Field("count", &Panel::count)
        .Field("title", &Panel::title)
        .Field("other", &Panel::other)
        .Field("items", &Panel::items)
        .Field("art", &Panel::art);
  }
};

class SceneLoaderTest : public test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    eng::TypeRegistry::Instance().Register<Panel>("ScenePanel");
  }
};

TEST_F(SceneLoaderTest, BuildsObjectsFieldsReferencesAndTemplates) {
  // other and items name objects that come later in the text, so references can be bound only once
  // the whole tree is built. "#target" looks up an id, "Root/A" is a path, and the bare "C" finds
  // an object two levels down.
  ASSERT_TRUE(Load(R"({
    "templates": {"Item": {"name": "${label}", "position": ["${x}", 0], "active": false}},
    "objects": [
      {"name": "Root", "id": "root", "components": [
        {"type": "ScenePanel", "count": 3, "title": "Hi", "other": "#target", "items": ["Root/A", "Root/B", "C"]}],
       "children": [
        {"template": "Item", "params": {"label": "A", "x": 1}},
        {"template": "Item", "params": {"label": "B", "x": 2}, "active": true},
        {"name": "Box", "id": "target", "children": [{"name": "C"}]}
       ]}
    ]})"));
  eng::GameObject* root = world.Find("Root");
  ASSERT_NE(root, nullptr);
  auto* p = root->GetComponent<Panel>();
  EXPECT_EQ(p->count, 3);
  EXPECT_EQ(p->title, "Hi");
  EXPECT_TRUE(p->awake) << "references are bound before Awake";
  EXPECT_EQ(p->other, world.Find("Root/Box"));
  ASSERT_EQ(p->items.size(), 3u);
  EXPECT_EQ(p->items[1]->name, "B");
  EXPECT_EQ(p->items[2], world.Find("Root/Box/C"));
  // A gives no active key of its own, so the template's false holds.
  EXPECT_FALSE(world.Find("Root/A")->activeSelf());
  EXPECT_TRUE(world.Find("Root/B")->activeSelf()) << "the instance's own keys win over the template";
  // The placeholder "${x}" is a text in the template, but the parameter 2 takes its place as a
  // number.
  EXPECT_EQ(world.Find("Root/B")->transform().localPosition.x, 2);
}

// One broken scene: what becomes the test's name, and message is the part of the error that must
// appear.
struct BadCase {
  const char* what;
  const char* scene;
  const char* message;
};

// SceneLoaderTest is already a gtest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SceneErrorTest : public SceneLoaderTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(SceneErrorTest, NamesFileObjectPathAndFieldAndLoadsNothing) {
  EXPECT_FALSE(Load(GetParam().scene));
  EXPECT_NE(LastError().find(GetParam().message), std::string::npos) << LastError();
  // Several cases fail at a nested or late entry, so objects made before the fault was found must
  // be gone too.
  EXPECT_TRUE(world.roots().empty()) << "a broken scene leaves no objects behind";
}

// An object is named by its path once its name is known and by its index until then, as in
// objects[0] or A/children[0]. In template_cycle no object uses T or U, so templates are checked
// for loops even when unused, and the error spells out the whole chain.
INSTANTIATE_TEST_SUITE_P(
    Errors, SceneErrorTest,
    ::testing::Values(
        BadCase{"not_json", "{ nope", "scenes/t.json: not valid JSON"},
        BadCase{"unknown_component", R"({"objects":[{"name":"A","components":[{"type":"Nope"}]}]})",
                "scenes/t.json: A: components: unknown component type \"Nope\""},
        BadCase{
            "field_of_wrong_type",
            R"({"objects":[{"name":"A","children":[{"name":"B","components":[{"type":"ScenePanel","count":"x"}]}]}]})",
            "scenes/t.json: A/B: ScenePanel.count: expected a whole number"},
        BadCase{"unknown_field", R"({"objects":[{"name":"A","components":[{"type":"ScenePanel","colour":1}]}]})",
                "scenes/t.json: A: ScenePanel.colour: no such field"},
        BadCase{"missing_id", R"({"objects":[{"name":"A","components":[{"type":"ScenePanel","other":"#missing"}]}]})",
                "A: ScenePanel.other: no object with id \"missing\""},
        BadCase{"reference_without_component",
                R"({"objects":[{"name":"A","components":[{"type":"ScenePanel","art":"A"}]}]})",
                "A: ScenePanel.art: object \"A\" has no SpriteRenderer"},
        BadCase{"missing_picture",
                R"({"objects":[{"name":"A","components":[{"type":"SpriteRenderer","sprite":"art/none.svg"}]}]})",
                "A: SpriteRenderer.sprite: picture file not found"},
        BadCase{"picture_outside_content",
                R"({"objects":[{"name":"A","components":[{"type":"SpriteRenderer","sprite":"../../etc/passwd"}]}]})",
                "stay inside the content folder"},
        BadCase{"missing_template", R"({"objects":[{"template":"T"}]})", "template: no template \"T\""},
        BadCase{"template_includes_itself", R"({"templates":{"T":{"template":"T"}},"objects":[{"template":"T"}]})",
                "scenes/t.json: templates: T: template \"T\" includes itself (T -> T)"},
        BadCase{"template_child_includes_itself",
                R"({"templates":{"T":{"name":"T","children":[{"template":"T"}]}},"objects":[{"template":"T"}]})",
                "template \"T\" includes itself (T -> T)"},
        BadCase{"template_cycle",
                R"({"templates":{"T":{"children":[{"name":"A","children":[{"template":"U"}]}]},"U":{"template":"T"}},
                    "objects":[{"name":"Root"}]})",
                "template \"T\" includes itself (T -> U -> T)"},
        BadCase{"name_not_text", R"({"objects":[{"name":5}]})", "scenes/t.json: objects[0]: name: expected a text"},
        BadCase{"child_name_not_text", R"({"objects":[{"name":"A","children":[{"name":[]}]}]})",
                "scenes/t.json: A/children[0]: name: expected a text"},
        BadCase{"child_not_an_object", R"({"objects":[{"name":"A","children":[7]}]})",
                "scenes/t.json: A/children[0]: expected an object"},
        BadCase{"id_not_text", R"({"objects":[{"name":"A","id":5}]})", "scenes/t.json: A: id: expected a text"},
        BadCase{"active_not_a_bool", R"({"objects":[{"name":"A","active":"yes"}]})",
                "scenes/t.json: A: active: expected true or false"},
        BadCase{"tag_not_text", R"({"objects":[{"name":"A","tag":1}]})", "scenes/t.json: A: tag: expected a text"},
        BadCase{"components_not_a_list", R"({"objects":[{"name":"A","components":5}]})",
                "scenes/t.json: A: components: expected a list"},
        BadCase{"component_not_an_object", R"({"objects":[{"name":"A","components":[5]}]})",
                "scenes/t.json: A: components[0]: expected {"},
        BadCase{"component_type_not_text", R"({"objects":[{"name":"A","components":[{"type":5}]}]})",
                "scenes/t.json: A: components[0].type: expected a component type name"},
        BadCase{"children_not_a_list", R"({"objects":[{"name":"A","children":{}}]})",
                "scenes/t.json: A: children: expected a list"},
        BadCase{"instance_component_not_an_object",
                R"({"templates":{"T":{}},"objects":[{"template":"T","components":[1]}]})",
                "scenes/t.json: objects[0]: components: expected {\"type\": ...} entries"},
        BadCase{"params_not_an_object", R"({"templates":{"T":{}},"objects":[{"template":"T","params":3}]})",
                "scenes/t.json: objects[0]: params: expected an object"},
        BadCase{"pixels_per_unit_not_a_number", R"({"pixelsPerUnit":"big","objects":[]})",
                "scenes/t.json: pixelsPerUnit: expected a number"}),
    [](const auto& info) { return std::string(info.param.what); });

// A chain of `levels` objects, each the only child of the one before.
std::string NestedScene(int levels) {
  std::string text = R"({"objects":[)";
  // Each level opens an object and a list, so the text nests twice as deep as the objects do. The
  // innermost object ends up with an empty children list.
  for (int i = 0; i < levels; ++i) text += R"({"name":"L","children":[)";
  for (int i = 0; i < levels; ++i) text += "]}";
  return text + "]}";
}

TEST_F(SceneLoaderTest, DeepNestingIsRefusedWithADepthLimitAndRealDepthsLoad) {
  ASSERT_TRUE(Load(NestedScene(40)));
  // Clears away the one root of the scene that loaded, so the final check of roots() speaks for
  // the refused scenes alone.
  world.DiscardDetached(world.roots().front());
  // 100 objects make about 200 levels of JSON. That is within the text's limit of 256, so the
  // limit of 64 on objects is the one that answers.
  EXPECT_FALSE(Load(NestedScene(100)));
  EXPECT_NE(LastError().find("children: objects nest deeper than 64 levels"), std::string::npos) << LastError();
  // Here the text itself nests some 200000 levels deep, and the JSON limit answers before any
  // object is counted.
  EXPECT_FALSE(Load(NestedScene(100000)));
  EXPECT_NE(LastError().find("scenes/t.json: nests deeper than 256 levels"), std::string::npos) << LastError();
  EXPECT_TRUE(world.roots().empty());
}

TEST_F(SceneLoaderTest, SceneNamesArePlainNames) {
  test::TempDir content;
  std::filesystem::create_directories(content / "scenes/sub");
  // Both files hold valid scenes at places the names below lead to, so a refusal comes from the
  // name and not from an absent file.
  std::ofstream(content / "evil.json") << R"({"objects":[{"name":"Evil"}]})";
  std::ofstream(content / "scenes/sub/inner.json") << R"({"objects":[{"name":"Inner"}]})";
  eng::Engine w(content.str());
  for (const char* name : {"../evil", "sub/inner", "", "..", "a b", "/etc/passwd"}) {
    // Without this the message logged for one name would satisfy the check for the next.
    eng::Log::Clear();
    EXPECT_FALSE(w.LoadSceneNow(name)) << name;
    EXPECT_TRUE(eng::Log::Contains("a scene name is a plain name")) << name;
  }
  EXPECT_TRUE(w.roots().empty());
}


// Follows one engine through two scene changes. LoadSceneNow opens a scene on the spot, while
// LoadScene only asks for one and leaves the switch to the next Step. The second change names a
// scene with no file and must leave everything as it was.
TEST_F(SceneLoaderTest, LoadSceneTakesEffectAtEndOfFrameAndKeepsSurvivors) {
  test::TempDir content;
  std::filesystem::create_directories(content / "scenes");
  std::ofstream(content / "scenes/one.json") << R"({"objects":[{"name":"Keep"},{"name":"Gone"}]})";
  std::ofstream(content / "scenes/two.json") << R"({"objects":[{"name":"New"}]})";
  eng::Engine w(content.str());
  ASSERT_TRUE(w.LoadSceneNow("one"));
  // Keep is not in the second scene, so finding it after the switch proves that it survived.
  w.DontDestroyOnLoad(w.Find("Keep"));
  w.LoadScene("two");
  // The request alone must not remove anything: the old objects stay until the frame ends.
  EXPECT_NE(w.Find("Gone"), nullptr);
  w.Step(1.f / 60);
  EXPECT_EQ(w.sceneName(), "two");
  EXPECT_EQ(w.Find("Gone"), nullptr);
  EXPECT_NE(w.Find("Keep"), nullptr);
  EXPECT_NE(w.Find("New"), nullptr);
  // The failure comes to light only inside Step, so the open scene may not be torn down before the
  // new one is known to load.
  w.LoadScene("missing");
  w.Step(1.f / 60);
  EXPECT_EQ(w.sceneName(), "two") << "a scene that cannot load leaves the open one running";
  EXPECT_NE(w.Find("New"), nullptr);
}

}  // namespace
