/*
 * Checks three holders of templates: the static Pools, a switcher that shows one child instance at
 * a time, and a list of slot items looked up by data type. Template defines an asset and returns
 * its template object, so tests can compare results by identity.
 */
#include "game/world/pools/pools.h"

#include "game/world/pools/slot_item_templates.h"
#include "game/world/pools/template_switcher.h"
#include "support/engine_test.h"

namespace test {
namespace {

using namespace game;

// The type reported here is the key under which SlotItemTemplates files a template that carries
// this component.
template <class TData>
class ItemOf : public Component, public ISlotItemKind {
    std::type_index GetDataType() const override { return typeid(TData); }
};
using IntItem = ItemOf<int>;
using FloatItem = ItemOf<float>;
REGISTER_TYPE(IntItem);
REGISTER_TYPE(FloatItem);

class TemplatesTest : public EngineTest {
protected:
    Ref<SceneObject> Template(const std::string& name, const std::string& yaml = "{}") {
        Define(name, yaml);
        return Assets::FindTemplate(name);
    }
};

TEST_F(TemplatesTest, OnlyTheFirstTemplateOfAKindIsPreloaded) {
    Make("{base: world/pools, components: {Pools: {MergeAnim: {PreloadAmount: 3}}}}");
    const Ref<SceneObject> first = Template("first");
    // Null is ignored and does not count as the first template, so the next call still sets it.
    Pools::SetMergeAnimTemplate(nullptr);
    Pools::SetMergeAnimTemplate(first);
    Pools::SetMergeAnimTemplate(Template("second"));

    // Three and not six: the second template neither replaces the first nor preloads instances of
    // its own.
    EXPECT_EQ(Pools::MergeAnims().Object().ChildCount(), 3);
    EXPECT_EQ(Pools::MergeAnimTemplate(), first);
}

TEST_F(TemplatesTest, ASwitcherKeepsOneInstanceOfEachTemplate) {
    const Ref<SceneObject> a = Template("a");
    const Ref<SceneObject> b = Template("b", "children: {Deep: {components: {IntItem: {}}}}");
    const Ref<SceneObject> object = Make(R"(
        components: {TemplateSwitcher: {CurrentTemplate: /a, CurrentInstance: Start, ForcedInstanceName: Shown}}
        children: {Start: {base: a}})");
    TemplateSwitcher& switcher = *object->GetComponent<TemplateSwitcher>();
    const Ref<SceneObject> start = object->Find("Start");

    // The component is searched for below the new instance too, here on its child Deep.
    EXPECT_EQ(switcher.SetCurrentInstance<IntItem>(b), object->Find("Shown/Deep")->GetComponent<IntItem>());
    EXPECT_FALSE(start->IsActiveSelf());
    // Start was given as the current instance of a, so going back reuses it.
    EXPECT_EQ(switcher.SetCurrentInstance(a), start);
    EXPECT_TRUE(start->IsActiveSelf());
    EXPECT_FALSE(object->Find("Shown")->IsActiveSelf());

    start->DestroyNow();
    EXPECT_TRUE(switcher.SetCurrentInstance(a));
    // The hidden instance of b and a new one of a, made because the old one was destroyed.
    EXPECT_EQ(object->ChildCount(), 2);
}

TEST_F(TemplatesTest, ARegisteredSlotItemReplacesOnlyItsOwnKind) {
    Template("int", "components: {IntItem: {}}");
    const Ref<SceneObject> floats = Template("float", "components: {FloatItem: {}}");
    Define("items", "{type: SlotItemTemplates, Templates: [/int, /float]}");
    const auto items = Assets::Load<SlotItemTemplates>("items");
    // Inherits IntItem from its base, which makes it an item for int.
    const Ref<SceneObject> replacement = Template("other", "base: int");
    items->RegisterTemplate(replacement);

    EXPECT_EQ(items->GetTemplate(typeid(int)), replacement);
    EXPECT_EQ(items->GetTemplate(typeid(float)), floats);
    EXPECT_FALSE(items->GetTemplate(typeid(char)));
    // Without an ISlotItemKind component there is no type to file it under.
    EXPECT_THROW(items->RegisterTemplate(Template("plain")), std::invalid_argument);
}

}  // namespace
}  // namespace test
