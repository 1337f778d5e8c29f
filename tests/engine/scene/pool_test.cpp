/*
 * Spawns and despawns instances of one small template through a Pool, and checks which instance
 * comes back and in what state. A component on the template's child notes each pool hook along
 * with the object's path and activity at that moment. The fixture defines the template first,
 * since the pool is then built from text that refers to it.
 */
#include "engine/scene/pool.h"

#include "engine/core/fields.h"
#include "support/engine_test.h"

namespace test {
namespace {

using ::testing::ElementsAre;

class PoolWitness : public Component, public IPoolable {
public:
    void OnSpawned() override { Note("spawned"); }
    void OnDespawned() override { Note("despawned"); }

    std::vector<std::string> Notes;

private:
    void Note(std::string_view what) {
        // Path and activity are read during the hook, so the notes show whether it runs before or
        // after the instance is moved and switched.
        Notes.push_back(fmt::format("{} {} {}", what, Object().Path(), Object().IsActiveInHierarchy()));
    }
};
REGISTER_TYPE(PoolWitness);

class PoolTest : public EngineTest {
protected:
    PoolTest() {
        Define("spark", "{base: test/spark, children: {Glow: {components: {PoolWitness: {}}}}}");
        _spark = Assets::FindTemplate("spark");
        _pool = Make("components: {Pool: {Templates: [{Template: /spark, PreloadAmount: 1}]}}")->GetComponent<Pool>();
    }

    Ref<SceneObject> _spark;
    Ref<Pool> _pool;
    Ref<SceneObject> _board = SceneObject::Create("Board");
};

TEST_F(PoolTest, ReusesAnInstanceAndPutsItBackInTheTemplatesPlace) {
    // With PreloadAmount 1 the pool's object already has one instance as a child before anything
    // is spawned.
    const Ref<SceneObject> preloaded = _pool->Object().Child(0);
    const Ref<SceneObject> first = _pool->Spawn(_spark, _board);
    EXPECT_EQ(first, preloaded);
    EXPECT_NE(_pool->Spawn(_spark, _board), first);

    first->GetTransform().SetAnchoredPosition({500, 500});
    _pool->Despawn(*first);
    // The second call must change nothing: the notes below hold a single "despawned".
    _pool->Despawn(*first);
    EXPECT_FALSE(first->IsActiveInHierarchy());

    EXPECT_EQ(_pool->Spawn(_spark, _board), first);
    EXPECT_EQ(first->GetTransform().AnchoredPosition(), Vec2(10, 20));
    // Both hooks see the instance on the board and active, so "spawned" comes after it is placed
    // and "despawned" before it is put away.
    EXPECT_THAT(first->GetComponentInChildren<PoolWitness>()->Notes,
                ElementsAre("spawned Board/Spark/Glow true", "despawned Board/Spark/Glow true",
                            "spawned Board/Spark/Glow true"));
}

TEST_F(PoolTest, ADelayedDespawnDoesNotHitTheInstancesNextLoan) {
    const Ref<SceneObject> spark = _pool->Spawn(_spark);
    // This timer belongs to the first loan. The instance is returned early and lent again, and the
    // two seconds below run well past the timer without ending the new loan.
    _pool->DespawnAfter(*spark, 1);
    _pool->Despawn(*spark);
    ASSERT_EQ(_pool->Spawn(_spark), spark);
    RunSeconds(2);
    EXPECT_TRUE(_pool->IsSpawned(*spark));

    _pool->DespawnAfter(*spark, 1);
    RunSeconds(1.1);
    EXPECT_FALSE(_pool->IsSpawned(*spark));
}

TEST_F(PoolTest, SurvivesInstancesBeingDestroyedWithTheirParent) {
    // Leaves a despawn pending on an instance that goes with the board. The timer then runs out
    // with its instance gone, and DespawnAll and a new Spawn must cope with that too.
    _pool->DespawnAfter(*_pool->Spawn(_spark, _board), 0.5f);
    _board->Destroy();
    RunSeconds(1);
    _pool->DespawnAll();
    EXPECT_TRUE(_pool->Spawn(_spark)->IsActiveInHierarchy());
}

}  // namespace
}  // namespace test
