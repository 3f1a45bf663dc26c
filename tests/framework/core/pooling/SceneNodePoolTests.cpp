#include "framework/core/pooling/SceneNodePool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/core/Exceptions.h"
#include "framework/core/pooling/PoolingTypes.h"
#include "framework/core/pooling/SceneNodePoolTag.h"
#include "framework/core/pooling/SceneNodePoolTest.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::GameObject;
using Tamsel::Patterns::Pooling::SceneNodePool;
using Tamsel::Patterns::Pooling::SceneNodePoolTag;

class SceneNodePoolTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::Patterns::Pooling::RegisterPoolingTypes();
        owner = GameObject::Create("Pools");
        owner->transform()->setPosition({10, 0, 0});
        pool = owner->AddComponent<SceneNodePool>();
    }

    GameObject* owner = nullptr;
    SceneNodePool* pool = nullptr;
};

TEST_F(SceneNodePoolTest, CopiesAreParkedUnderTheContainerAndHandedOutAtTheRoot) {
    GameObject* crate = GameObject::Create("Crate");
    crate->transform()->setPosition({5, 5, 5});
    pool->SetTemplate(crate);

    pool->Create();
    GameObject* container = pool->Container();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->name(), "SceneNodePool");
    EXPECT_EQ(container->transform()->parent(), owner->transform());
    ASSERT_EQ(container->transform()->childCount(), 1);
    GameObject* parked = container->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(parked->name(), "Crate");
    EXPECT_FALSE(parked->activeSelf());
    EXPECT_EQ(parked->transform()->localPosition(), Engine::Vector3::zero);  // made at the origin
    ASSERT_NE(parked->GetComponent<SceneNodePoolTag>(), nullptr);

    GameObject* copy = pool->Get();
    EXPECT_EQ(copy, parked);
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_EQ(copy->transform()->parent(), nullptr);
    EXPECT_EQ(pool->CountActive(), 1);

    // Code holding only the copy gives it back through its tag.
    copy->GetComponent<SceneNodePoolTag>()->Release();
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->transform()->parent(), container->transform());
    EXPECT_THROW(pool->Release(copy), Tamsel::InvalidOperationException);

    pool->SetTemplate(nullptr);
    pool->Fill(2);
    EXPECT_EQ(pool->Get()->name(), "SceneNode");
}

TEST_F(SceneNodePoolTest, TimedFillRunsOnRealTimeAndNeverLowersItsTarget) {
    Engine::Time::setTimeScale(0.0f);
    pool->TemporalFill(10, 0.1f);
    Frames(1, 0.06f);
    EXPECT_EQ(pool->CountAll(), 0);
    Frames(1, 0.06f);
    EXPECT_EQ(pool->CountAll(), 1);
    Frames(1, 5.0f);  // one copy a frame at most, however long the frame
    EXPECT_EQ(pool->CountAll(), 2);
    Frames(40, 0.1f);
    EXPECT_EQ(pool->CountAll(), 10);

    pool->TemporalFill(4, 0.1f);  // the target stays 10: one more copy, then it stops
    Frames(10, 0.1f);
    EXPECT_EQ(pool->CountAll(), 11);

    pool->TemporalFill(20, 0.1f);
    pool->TemporalFill(20, 0.0f);  // an interval of 0 stops at once
    Frames(10, 0.1f);
    EXPECT_EQ(pool->CountAll(), 11);
}

TEST_F(SceneNodePoolTest, ClearDestroysOnlyTheParkedCopies) {
    std::vector<GameObject*> out = pool->Get(5);
    ASSERT_EQ(out.size(), 5u);
    pool->Release(std::vector<GameObject*>{out[0], out[1], out[2]});
    int gets = 0;
    const int key = 0;
    pool->ActionOnGet().Add({&key, [&](const Engine::Ref<GameObject>&) { ++gets; }});

    const Engine::Ref<GameObject> parked = out[0];
    const Engine::Ref<GameObject> kept = out[3];
    pool->Clear();
    Frame();  // destruction takes effect at the end of the frame
    EXPECT_EQ(gets, 3);
    EXPECT_EQ(parked, nullptr);
    EXPECT_NE(kept, nullptr);
    EXPECT_EQ(pool->CountAll(), 5);
    EXPECT_EQ(pool->CountInactive(), 0);
    pool->Release(kept.get());
    EXPECT_EQ(pool->CountInactive(), 1);
}

TEST_F(SceneNodePoolTest, ContainerNameAndADestroyedPool) {
    pool->SetContainerName(std::string("ImagePool"));
    EXPECT_EQ(pool->ContainerName(), "ImagePool");
    pool->SetContainerName(std::nullopt);
    EXPECT_EQ(pool->ContainerName(), "ImagePool");

    GameObject* copy = pool->Get();
    Engine::Object::DestroyImmediate(owner);
    copy->GetComponent<SceneNodePoolTag>()->Release();  // the pool is gone: nothing happens
    EXPECT_TRUE(copy->activeSelf());
}

TEST_F(SceneNodePoolTest, TheDevelopmentComponentDrivesAPool) {
    GameObject* driver = GameObject::Create("Driver");
    auto* tester = driver->AddComponent<Tamsel::Patterns::Pooling::Tests::SceneNodePoolTest>();
    SceneNodePool* driven = tester->Pool();
    ASSERT_NE(driven, nullptr);
    EXPECT_EQ(driven->ContainerName(), "TestPool");
    tester->GetFive();
    EXPECT_EQ(tester->_instances.size(), 5u);
    const Engine::Vector3 scale = tester->_instances[0]->transform()->localScale();
    EXPECT_GE(scale.x, 0.5f);
    EXPECT_LE(scale.x, 2.0f);
    tester->ReturnFive();
    EXPECT_TRUE(tester->_instances.empty());
    EXPECT_EQ(driven->CountInactive(), 5);
}

}  // namespace
