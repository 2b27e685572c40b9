/*
 * Checks how JSON text becomes live scene objects: field values, styles, shared assets, template
 * parameters and overrides, references by name, bound events, cloning and error messages. The
 * fixture's constructor writes the style, paint and template files before a test body runs, and
 * the tests then build objects from inline JSON that names these files by path without extension.
 * Buoy is the component that receives the data, and its fields cover a number, an enum,
 * references, a list, an asset, a map and an event.
 */
#include "engine/assets/RegisterAsset.h"
#include "engine/scene/RegisterComponent.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace driftline {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Paint : Asset {
    Color color;
    REFLECT(Paint, color)
};
REGISTER_ASSET(Paint)

struct GlossPaint : Paint {
    float gloss = 0;
    REFLECT_DERIVED(GlossPaint, Paint, gloss)
};
REGISTER_ASSET(GlossPaint)

struct Buoy : Component {
    enum class Kind { Port, Starboard };
    REFLECT_NESTED_ENUM(Kind, Port, Starboard)

    void SetKind(Kind newKind) { kind = newKind; }

    float size = 1;
    Kind kind = Kind::Port;
    Ref<Buoy> next;
    std::vector<Ref<SceneObject>> marks;
    AssetRef<Paint> paint;
    // Keeps the order in which the keys were read, so z stays ahead of a.
    OrderedMap<std::string, int> depths;
    BoundEvent<> onRing;
    REFLECT(Buoy, size, kind, next, marks, paint, depths, onRing)
};
// SetKind is listed so that JSON can bind it to an event by name; a name that is not known, such
// as Sink, is refused on loading.
REGISTER_COMPONENT(Buoy, SetKind)

class SceneDataTest : public EngineTest {
protected:
    SceneDataTest() {
        // A style can be a single value or a group of fields: testRed is used inside a value as
        // @testRed, testLarge through a component's style key.
        WriteAsset("styles/test.json", R"({"testRed": "#FF0000", "testLarge": {"size": 5, "kind": "Starboard"}})");
        // The type key picks the derived GlossPaint, so an AssetRef<Paint> field can end up
        // holding the subclass. The color pairs a style with an alpha, which gives (1, 0, 0, 0.5).
        WriteAsset("paints/red.json", R"({"type": "GlossPaint", "color": ["@testRed", 0.5], "gloss": 2})");
        // The parameter size is 2 unless an include passes another value in "with". Pair and Tail
        // name each other, so references have to work both down and up the tree. onRing lists the
        // target object, the operation and its argument.
        WriteAsset("pair.json", R"({"name": "Pair", "params": {"size": 2},
            "Buoy": {"size": "$size", "next": "Tail", "onRing": ["Tail", "SetKind", "Starboard"]},
            "children": [{"name": "Tail", "position": [0, 0, 3], "Buoy": {"next": "Pair"}}]})");
    }
};

TEST_F(SceneDataTest, ReadsFieldsStylesAndSharedAssets) {
    // The component's own size of 7 wins over the style's 5, while kind, which it leaves out,
    // still comes from the style.
    const Buoy& buoy = *Build(R"({"Buoy": {"style": "testLarge", "size": 7, "enabled": false, "paint": "paints/red",
                                           "depths": {"z": 1, "a": 2}}})")
                            .GetComponent<Buoy>();
    EXPECT_EQ(buoy.size, 7);
    EXPECT_EQ(buoy.kind, Buoy::Kind::Starboard);
    EXPECT_FALSE(buoy.IsEnabled());
    EXPECT_THAT(buoy.depths, ElementsAre(std::pair("z", 1), std::pair("a", 2)));
    EXPECT_EQ(buoy.paint->name, "red");
    EXPECT_EQ(buoy.paint->color, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(buoy.paint, Assets::Load<GlossPaint>("paints/red"));
}

TEST_F(SceneDataTest, EachIncludedTemplateRefersToItsOwnObjects) {
    SceneObject& root = Build(R"({"children": [
        {"template": "pair"},
        {"template": "pair", "with": {"size": 9}, "override": {"Tail": {"Buoy": {"size": 4}}}}]})");
    const std::vector<Buoy*> buoys = root.GetComponentsInChildren<Buoy>();
    ASSERT_EQ(buoys.size(), 4u);
    // The first include gives 2 from the parameter's default and 1 from the field's initializer.
    // The second gives 9 from "with" and 4 from "override", which picks Tail by name.
    EXPECT_THAT((std::array{buoys[0]->size, buoys[1]->size, buoys[2]->size, buoys[3]->size}), ElementsAre(2, 1, 9, 4));
    // Both includes contain a Pair and a Tail, so a search by name over the whole tree could tie
    // the second pair to the first.
    EXPECT_EQ(buoys[0]->next.Get(), buoys[1]);
    EXPECT_EQ(buoys[2]->next.Get(), buoys[3]);
    EXPECT_EQ(buoys[3]->next.Get(), buoys[2]);
}

TEST_F(SceneDataTest, ACloneRemapsInnerReferencesAndKeepsOuterOnes) {
    SceneObject& root =
        Build(R"({"name": "Sea", "children": [{"template": "pair", "Buoy": {"marks": ["Sea", "."]}}]})");
    SceneObject& copy = Clone(root.Child(0), nullptr, Pose{{1, 0, 0}, FromEuler(0, 90, 0)});
    const Buoy& buoy = *copy.GetComponent<Buoy>();
    // Sea lies outside the cloned branch, so the reference stays with the original; "." lies
    // inside it and moves to the copy.
    EXPECT_THAT(buoy.marks, ElementsAre(&root, &copy));
    // Tail sits at (0, 0, 3) under its parent. The turn of 90 degrees swings that onto the x axis,
    // and the pose adds 1, hence 4.
    EXPECT_THAT(buoy.next->Object().Position(), IsNear(Vector3(4, 0, 0), 1e-5f));

    // The target held by the event must be remapped as well: ringing the copy changes the copy's
    // Tail and leaves the original one at Port.
    buoy.onRing.Raise();
    EXPECT_EQ(buoy.next->kind, Buoy::Kind::Starboard);
    EXPECT_EQ(root.Find("Pair/Tail")->GetComponent<Buoy>()->kind, Buoy::Kind::Port);
}

TEST_F(SceneDataTest, BrokenDataNamesTheFileAndThePlace) {
    WriteAsset("loop.json", R"({"children": [{"template": "loop"}]})");
    // Each left side is spliced in as further members of an object named Top. The last row is not
    // valid JSON, so its message gives a line instead of a field path.
    const std::pair<const char*, const char*> cases[] = {
        {R"("Bouy": {})", "Top: Bouy: unknown component"},
        {R"("Buoy": {"sise": 1})", "Top: Buoy: sise: unknown field"},
        {R"("Buoy": {"size": "big"})", "size: a number is needed"},
        {R"("Buoy": {"kind": "Aft"})", "kind: unknown value"},
        {R"("Buoy": {"marks": [".", "Nowhere"]})", "marks[1]: there is no object \"Nowhere\""},
        {R"("Buoy": {"paint": "paints/none"})", "paint: unknown asset"},
        {R"("Buoy": {"onRing": [".", "Sink"]})", "onRing: unknown operation \"Sink\""},
        {R"("template": "pair", "with": {"sise": 1})", "with.sise: the template has no such parameter"},
        {R"("Buoy": {,})", "line 1"},
    };
    for (const auto& [members, message] : cases) {
        // The doubled braces are fmt's escape for literal ones; the single pair takes the row's
        // members.
        WriteAsset("scenes/broken.json", fmt::format(R"({{"objects": [{{"name": "Top", {}}}]}})", members));
        EXPECT_THAT([&] { LoadScene("broken"); },
                    ThrowsMessage<DataError>(AllOf(HasSubstr("scenes/broken.json"), HasSubstr(message))));
    }
    EXPECT_THAT([&] { Build(R"({"template": "loop"})"); }, ThrowsMessage<DataError>(HasSubstr("includes itself")));
}

}  // namespace
}  // namespace driftline
