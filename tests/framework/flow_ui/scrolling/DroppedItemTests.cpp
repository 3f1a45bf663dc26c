// A dropped entry loaded by key: the collider copied from the loaded object,
// the movable controller it gets, and the two failures it logs; and the
// sample listener's lines.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "framework/flow_ui/scrolling/ScrollItemAssetManager.h"
#include "framework/flow_ui/scrolling/draggable/DroppedItem.h"
#include "framework/flow_ui/scrolling/draggable/TransformableController.h"
#include "tests/framework/flow_ui/scrolling/ScrollListFixture.h"

namespace {

using namespace ScrollTesting;
using Tamsel::UI::Scrollers::ScrollItemAssetManager;
using Tamsel::UI::Scrollers::Draggable::DraggableScrollItemControllerModuleExample;
using Tamsel::UI::Scrollers::Draggable::DroppedItem;
using Tamsel::UI::Scrollers::Draggable::TransformableController;

// Fixture for dropped items. A test first calls Loader to say what each key loads, then loads
// through a fresh item from Drop. A test that skips Loader has no asset manager ready, which the
// failure test relies on for its first half.
class DroppedItemTest : public ScrollListTest {
protected:
    /// An asset manager that hands out what `make` builds for a key.
    void Loader(std::function<Engine::GameObject*(const std::string&)> make) {
        auto* assets = ScrollItemAssetManager::Instance();
        // With the default loading off, the callback set on the next line decides what a key
        // yields, including nothing at all.
        assets->UseDefaultLoadDropItem = false;
        assets->OnLoadedDropItem = std::move(make);
    }
    // Each call makes a new object, so a collider copied by one load cannot be found on the item
    // of the next.
    DroppedItem* Drop() { return Engine::GameObject::Create("Dropped")->AddComponent<DroppedItem>(); }
};

// One loader serves four keys. The loaded object is scaled (2, 3, 1), so the expected numbers show
// which values take up the scale: the box sizes do, the offset and the centre do not.
TEST_F(DroppedItemTest, TheFirstColliderOfTheLoadedObjectIsCopied) {
    Loader([](const std::string& key) {
        Engine::GameObject* piece = Engine::GameObject::Create(key);
        piece->transform()->setLocalScale({2, 3, 1});
        // The collider sits on a child, not on the loaded object itself, so the load has to search
        // below the root to find it.
        Engine::GameObject* body = Engine::GameObject::Create("Body", piece->transform());
        // The key "bare" matches no branch and therefore loads an object without a collider.
        if (key == "polygon") {
            auto* polygon = body->AddComponent<Engine::PolygonCollider2D>();
            polygon->setPoints({{0, 0}, {10, 0}, {0, 10}});
            polygon->setOffset({1, 2});
        } else if (key == "box2d") {
            body->AddComponent<Engine::BoxCollider2D>()->setSize({10, 20});
        } else if (key == "box") {
            auto* box = body->AddComponent<Engine::BoxCollider>();
            box->setSize({10, 20, 30});
            box->setCenter({0, 5, 0});
        }
        return piece;
    });
    DroppedItem* polygon = Drop();
    ASSERT_TRUE(polygon->LoadDropItem("polygon"));
    const auto* copied = polygon->GetComponent<Engine::PolygonCollider2D>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->points().size(), 3u);
    // The offset keeps its y of 2; multiplied by the scale of 3 it would be 6.
    EXPECT_FLOAT_EQ(copied->offset().y, 2.0f);
    EXPECT_NE(polygon->GetComponentInChildren<TransformableController>(), nullptr);
    EXPECT_EQ(polygon->ItemId(), "polygon");

    DroppedItem* box2d = Drop();
    ASSERT_TRUE(box2d->LoadDropItem("box2d"));
    ASSERT_NE(box2d->GetComponent<Engine::BoxCollider2D>(), nullptr);
    // The size of 20 on y times the scale of 3 gives 60.
    EXPECT_FLOAT_EQ(box2d->GetComponent<Engine::BoxCollider2D>()->size().y, 60.0f) << "times the item's scale";

    DroppedItem* box = Drop();
    ASSERT_TRUE(box->LoadDropItem("box"));
    const auto* box3d = box->GetComponent<Engine::BoxCollider>();
    ASSERT_NE(box3d, nullptr);
    // 10 on x times the scale of 2 gives 20, while the centre below stays at 5 instead of becoming
    // 15.
    EXPECT_FLOAT_EQ(box3d->size().x, 20.0f);
    EXPECT_FLOAT_EQ(box3d->center().y, 5.0f);
    // The loaded object ends up as the item's single child, at 0 on its local x axis.
    EXPECT_EQ(box->transform()->childCount(), 1);
    EXPECT_FLOAT_EQ(box->transform()->GetChild(0)->localPosition().x, 0.0f);

    // The capture covers just the last load. A missing collider is logged as an error, yet the
    // load still returns true.
    Engine::ScopedLogCapture capture;
    EXPECT_TRUE(Drop()->LoadDropItem("bare"));
    EXPECT_TRUE(capture.log().Contains(Engine::LogType::Error, "DroppedItem has no Collider !"));
}

TEST_F(DroppedItemTest, NoAssetManagerOrNothingLoadedFails) {
    {
        // This block has to come before Loader is called, because Loader goes through the
        // manager's instance.
        Engine::ScopedLogCapture capture;
        EXPECT_FALSE(Drop()->LoadDropItem("any"));
        EXPECT_TRUE(capture.log().Contains(Engine::LogType::Error,
                                           "ScrollItemAssetManager must be implemented in the project as a "
                                           "SceneNode to support the ScrollItemController."));
    }
    Loader([](const std::string&) { return nullptr; });
    DroppedItem* dropped = Drop();
    // The reference is taken before the load: the failed load destroys the object, after which the
    // plain pointer may no longer be used, whereas the reference then reads as null.
    const Engine::Ref<Engine::GameObject> object = dropped->gameObject();
    EXPECT_FALSE(dropped->LoadDropItem("missing"));
    // The check waits for a frame, so a destruction put off to the end of the frame has taken
    // effect.
    Frame();
    EXPECT_EQ(object.get(), nullptr) << "a failed load destroys the dropped item";
}

// The sample component gets no text objects here, so its log lines are the one thing to check.
TEST_F(DroppedItemTest, TheSampleListenerLogsWithoutTextObjects) {
    auto* sample = Engine::GameObject::Create("Sample")->AddComponent<DraggableScrollItemControllerModuleExample>();
    Engine::GameObject* containerObject = Engine::GameObject::Create("Container");
    auto* container = containerObject->AddComponent<ItemContainer>();
    container->ItemID = "p3";
    Engine::ScopedLogCapture capture;
    sample->OnItemTouchBegin(container);
    // Both moves belong to the touch begun above and are sent without a container, which the
    // listener has to accept.
    sample->OnScrollTouchMove(nullptr);
    sample->OnScrollTouchMove(nullptr);
    EXPECT_TRUE(capture.log().Contains("****** DraggableScrollItemControllerModuleExample, OnItemTouchBegin: p3"));
    int moves = 0;
    // Contains cannot tell one line from two, so the entries are compared with the whole message
    // and each match adds 1.
    for (const auto& entry : capture.log().Entries())
        moves += entry.message == "****** DraggableScrollItemControllerModuleExample, OnScrollTouchMove.";
    EXPECT_EQ(moves, 1) << "only the first of a touch";
}

}  // namespace
