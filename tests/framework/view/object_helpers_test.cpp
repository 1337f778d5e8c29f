/*
 * Checks searches by path and by component on a small tree in which two siblings share a name and
 * one of them is inactive, then helpers for vectors and strings on plain values.
 */
#include "framework/view/helpers/object_helpers.h"

#include "engine/scene/pool.h"
#include "framework/view/helpers/string_helpers.h"
#include "framework/view/helpers/vector_helpers.h"
#include "support/engine_test.h"

namespace test {
namespace {

using namespace framework;
using ::testing::ElementsAre;

class ObjectHelpersTest : public EngineTest {
protected:
    // The first "Child" has no children and the second, inactive one holds the leaf, so a search
    // that settles for the first match fails.
    Ref<SceneObject> _root = Make(R"(
        name: Root
        children:
          Empty: {name: Child}
          Child:
            active: false
            components: {Pool: {}}
            children: {Leaf: {components: {Pool: {}}}}
          Other:
            children: {Deep: {components: {Pool: {}}}})");
    Ref<SceneObject> _child = _root->Child(1);
    Ref<SceneObject> _leaf = _child->Child(0);
};

TEST_F(ObjectHelpersTest, APathSearchTriesEverySiblingOfThatNameActiveOrNot) {
    EXPECT_EQ(GetFullPath(*_leaf->GetComponent<Pool>()), "/Root/Child/Leaf/Pool");
    // Both kinds of slash separate names, even mixed.
    for (const std::string& path : {GetFullPath(*_leaf), std::string("\\Root\\Child/Leaf")}) {
        EXPECT_EQ(FindIncludingInactiveInAnyOpenedScene(path), _leaf) << path;
    }
    // A path has to begin at a root object and may not end in a missing or blank name.
    for (const char* path : {"", "/", "Child/Leaf", "Root/Child/Leaf/None", "Root/Child/"}) {
        EXPECT_FALSE(FindIncludingInactiveInAnyOpenedScene(path)) << path;
    }
}

TEST_F(ObjectHelpersTest, ComponentSearchesStopAtTheTopmostAndMindInactiveObjects) {
    const Ref<Pool> upper = _child->GetComponent<Pool>();
    // The leaf's pool is left out because it lies beneath another one.
    EXPECT_THAT(GetTopComponentsInChildren<Pool>(*_root),
                ElementsAre(upper, _root->Find("Other/Deep")->GetComponent<Pool>()));
    // The leaf has a pool of its own, which the exclusive search passes over.
    EXPECT_EQ(GetComponentInParentsExclusive<Pool>(_leaf->GetTransform()), upper);
    EXPECT_FALSE(GetComponentInParentsExclusive<Pool>(*upper));
    EXPECT_FALSE(GetComponentInParents<Pool>(_leaf, Inactive::Skip));

    std::vector<std::string> visited;
    RunOnChildrenRecursive(_root, [&](SceneObject& object) {
        visited.push_back(object.Name());
        object.SetActive(false);
    });
    // The inactive "Child" is skipped along with its leaf. The root was switched off before its
    // children were visited, so what counts is an object's own flag, not that of its parents.
    EXPECT_THAT(visited, ElementsAre("Root", "Child", "Other", "Deep"));
}

TEST(ValueHelpersTest, ChangeOnlyWhatTheyName) {
    EXPECT_EQ(WithXZ(Vec3(1, 2, 3), 7, 9), Vec3(7, 2, 9));
    EXPECT_EQ(WithY(Vec2(1, 2), 7), Vec2(1, 7));
    EXPECT_EQ(WithZ(Vec2(1, 2), 7), Vec3(1, 2, 7));
    EXPECT_EQ(WithYZAdd(Vec3(1, 2, 3), 10, 20), Vec3(1, 12, 23));
    EXPECT_EQ(WithXMultiply(Vec2(3, 2), 2), Vec2(6, 2));
    // The limits come in pairs, lowest and highest x, then z: -5 becomes -1, and 5 becomes 2.
    EXPECT_EQ(LimitXZ(Vec3(-5, 50, 5), -1, 1, 0, 2), Vec3(-1, 50, 2));
    EXPECT_EQ(LimitY(Vec3(-5, 50, 5), Vec2(0, 3)), Vec3(-5, 3, 5));
    EXPECT_EQ(ZX(Vec3(1, 2, 3)), Vec2(3, 1));
    // Arguments are direction, point, and a point on the line. The direction need not have length
    // 1: the point lies 4 along x from (1, 1, 0), hence x = 5.
    EXPECT_EQ(NearestPointOnLine({2, 0, 0}, {5, 9, 0}, {1, 1, 0}), Vec3(5, 1, 0));
    EXPECT_TRUE(Contains("Tavrin", "VRI", StringComparison::OrdinalIgnoreCase));
    EXPECT_FALSE(Contains("Tavrin", "VRI", StringComparison::Ordinal));
}

}  // namespace
}  // namespace test
