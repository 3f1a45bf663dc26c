// The canvas touch blocker: a dialog on an overlay canvas (800 x 600
// pixels, a 200 x 100 panel in the middle) over world-space buttons seen by
// the touch camera. Taps inside the panel are eaten by the copy of its
// collider on the camera's blocker canvas; taps outside reach the buttons.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Exceptions.h"
#include "framework/flow_ui/buttons/CanvasTouchBlocker.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "tests/framework/flow_ui/buttons/ButtonTestScreen.h"

namespace {

using namespace ButtonTesting;
using Engine::Vector2;
using Tamsel::UI::CanvasTouchBlocker;

// Puts screen-space dialog panels over world-space buttons and checks which taps still reach the
// buttons. The fixture builds one dialog canvas, and Panel hangs blockers on it; a blocker mirrors
// its panel's collider onto a canvas belonging to a touch camera. The tests then read those copies
// and canvases directly, or tap and look at the button log, where silence means the touch was
// eaten. Cameras count for blocking once the touch manager has them, so several tests add or
// remove cameras around the making of a panel.
class CanvasTouchBlockerTest : public ButtonScreenTest {
protected:
    void SetUp() override {
        ButtonScreenTest::SetUp();
        Engine::GameObject* root = Engine::GameObject::Create("Dialog Canvas");
        root->AddComponent<Engine::RectTransform>();
        dialogCanvas = root->AddComponent<Engine::Canvas>();
    }

    /// A panel of the dialog, `size` pixels, `offset` from the screen's middle.
    CanvasTouchBlocker* Panel(const std::string& name, Vector2 size = {200, 100}, Vector2 offset = {0, 0},
                              bool withCollider = true) {
        Engine::GameObject* go = Engine::GameObject::Create(name, dialogCanvas->transform());
        auto* rect = go->AddComponent<Engine::RectTransform>();
        rect->sizeDelta = size;
        rect->setAnchoredPosition(offset);
        // The collider goes on before the blocker, because some tests read the blocker's copies
        // straight after Panel returns, without a frame in between.
        if (withCollider) go->AddComponent<Engine::BoxCollider2D>();
        return go->AddComponent<CanvasTouchBlocker>();
    }

    /// The copies of every blocker's collider that live on the canvas.
    static int CopiesOn(const Engine::Canvas* canvas) {
        // Looks at direct children of the canvas and counts those carrying a 2D box collider, so
        // leftovers of an earlier enable would raise the count.
        int count = 0;
        for (int i = 0; i < canvas->transform()->childCount(); ++i)
            if (canvas->transform()->GetChild(i)->gameObject()->GetComponent<Engine::BoxCollider2D>()) ++count;
        return count;
    }

    Engine::Canvas* dialogCanvas = nullptr;
};

TEST_F(CanvasTouchBlockerTest, ATapInsideTheDialogIsEatenAndOneOutsideReachesTheButton) {
    MakeButton("Behind", {0, 0, 0});
    MakeButton("Aside", {4, 0, 0});
    CanvasTouchBlocker* blocker = Panel("Panel");
    // Frames run before the sizes are read, so that the canvas layout and the copy are up to date.
    Frames(2);
    ASSERT_EQ(blocker->ColliderCopies().size(), 1u);
    Engine::BoxCollider2D* copy = blocker->ColliderCopies().front();
    EXPECT_EQ(copy->size(), Vector2(200, 100)) << "the copy covers the panel's pixels on the blocker canvas";
    EXPECT_EQ(copy->offset(), Vector2(0, 0));
    EXPECT_EQ(blocker->gameObject()->GetComponent<Engine::BoxCollider2D>()->size(), Vector2(200, 100))
        << "the panel's own collider takes its rectangle's size";

    // The touch camera shows 60 pixels a unit, so this is pixel (400, 300), inside the panel's x
    // range of 300 to 500. The point (4, 0) tapped next is pixel (640, 300), well outside it.
    Tap(Pixel(0, 0));
    EXPECT_TRUE(log.empty()) << "claimed at priority 0 behind nothing";
    Tap(Pixel(4, 0));
    EXPECT_EQ(log, (Log{"Aside:down", "Aside:fire"}));
}

TEST_F(CanvasTouchBlockerTest, ABlockerEnabledBeforeItsCameraReachesTheManagerBlocksOnceItHas) {
    MakeButton("Behind", {0, 0, 0});
    // The camera is taken away before the panel is made, so the blocker wakes with no camera to
    // build a canvas for.
    manager->RemoveCamera(camera);
    CanvasTouchBlocker* blocker = Panel("Panel");
    Frames(2);
    EXPECT_TRUE(CanvasTouchBlocker::BlockerCanvases().empty());
    manager->AddCamera(camera);
    // No call is made on the blocker here: frames alone have to make it notice the new camera.
    Frames(2);
    EXPECT_EQ(CanvasTouchBlocker::BlockerCanvases().size(), 1u);
    EXPECT_EQ(blocker->ColliderCopies().size(), 1u);
    Tap(Pixel(0, 0));
    EXPECT_TRUE(log.empty());
}

TEST_F(CanvasTouchBlockerTest, TheCopyFollowsThePanelAcrossTheScreen) {
    MakeButton("Left", {-4, 0, 0});
    CanvasTouchBlocker* blocker = Panel("Panel");
    Frames(2);
    // This first tap proves the button can be reached while the panel is in the middle, so the
    // later silence is due to the move.
    Tap(Pixel(-4, 0));
    EXPECT_EQ(log, (Log{"Left:down", "Left:fire"}));
    // Moved over the button at pixel (160, 300): the copy moves with it.
    blocker->GetComponent<Engine::RectTransform>()->setAnchoredPosition({-240, 0});
    Frames(2);
    EXPECT_EQ(blocker->ColliderCopies().front()->offset(), Vector2(-240, 0));
    // The first tap left two entries, which would otherwise hide whether the second tap was eaten.
    log.clear();
    Tap(Pixel(-4, 0));
    EXPECT_TRUE(log.empty());
}

TEST_F(CanvasTouchBlockerTest, BlockersShareOneCanvasPerCameraAndOwnOneCopyEach) {
    CanvasTouchBlocker* a = Panel("A", {100, 100}, {-200, 0});
    CanvasTouchBlocker* b = Panel("B", {100, 100}, {200, 0});
    // Two panels but one canvas: the canvas belongs to the camera, the copies to the blockers.
    ASSERT_EQ(CanvasTouchBlocker::BlockerCanvases().size(), 1u);
    Engine::Canvas* shared = CanvasTouchBlocker::BlockerCanvases().front();
    EXPECT_EQ(shared->gameObject()->name(), "CanvasTouchBlocker");
    EXPECT_EQ(shared->transform()->parent(), camera->transform());
    EXPECT_EQ(shared->renderMode, Engine::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(shared->worldCamera.get(), camera);
    EXPECT_EQ(a->ColliderCopies().size(), 1u);
    EXPECT_EQ(b->ColliderCopies().size(), 1u);
    EXPECT_EQ(CopiesOn(shared), 2);

    // Going round twice would show copies piling up: with one left behind each time, the canvas
    // would end with four instead of two.
    for (int round = 0; round < 2; ++round) {
        a->setEnabled(false);
        // Read right after disabling with no frame between, so the blocker must let go of its
        // components and copies at once.
        EXPECT_TRUE(a->Blockers().empty()) << "its blocking components are unregistered";
        EXPECT_TRUE(a->ColliderCopies().empty());
        a->setEnabled(true);
        // The frame lets the round settle before the canvas's children are counted.
        Frame();
    }
    EXPECT_EQ(CopiesOn(shared), 2) << "one copy per blocker, however often it was enabled";
    EXPECT_EQ(CanvasTouchBlocker::BlockerCanvases().size(), 1u) << "the canvas stays";
    EXPECT_EQ(a->Blockers().size(), 1u);
    // Critical is the blocker's own priority, set apart from the Medium that MakeButton gives the
    // buttons.
    EXPECT_EQ(a->Blockers().front()->GetTouchHandler().Priority(), Tamsel::Input::TouchPriority::Critical);
}

TEST_F(CanvasTouchBlockerTest, EveryTouchCameraGetsItsOwnCanvasAndCopy) {
    Engine::GameObject* go = Engine::GameObject::Create("Second Camera");
    auto* second = go->AddComponent<Engine::Camera>();
    second->orthographic = true;
    manager->AddCamera(second);
    // This camera exists in the scene but is never handed to the touch manager, so a search over
    // all cameras would give three instead of two.
    Engine::GameObject::Create("Untouched Camera")->AddComponent<Engine::Camera>();
    std::vector<Engine::Camera*> cameras;
    ASSERT_TRUE(CanvasTouchBlocker::TryGetTouchManagerCameras(&cameras));
    EXPECT_EQ(cameras.size(), 2u) << "only the cameras the touch manager uses";
    CanvasTouchBlocker* blocker = Panel("Panel");
    // One blocker with two touch cameras gives two canvases, and one copy of its collider on each.
    EXPECT_EQ(CanvasTouchBlocker::BlockerCanvases().size(), 2u);
    EXPECT_EQ(blocker->ColliderCopies().size(), 2u);
}

TEST_F(CanvasTouchBlockerTest, APanelWithoutACollider2DMakesCanvasesButBlocksNothing) {
    MakeButton("Behind", {0, 0, 0});
    CanvasTouchBlocker* blocker = Panel("Panel", {200, 100}, {0, 0}, false);
    Frames(2);
    // The canvas depends on the camera, not on the panel's collider, so it is made even with
    // nothing to copy.
    EXPECT_EQ(CanvasTouchBlocker::BlockerCanvases().size(), 1u);
    EXPECT_TRUE(blocker->ColliderCopies().empty());
    EXPECT_TRUE(blocker->Blockers().empty());
    Tap(Pixel(0, 0));
    EXPECT_EQ(log, (Log{"Behind:down", "Behind:fire"}));
}

TEST_F(CanvasTouchBlockerTest, ScreenRectanglesAndArgumentErrors) {
    CanvasTouchBlocker* blocker = Panel("Panel", {200, 100}, {50, 20});
    const auto* rect = blocker->GetComponent<Engine::RectTransform>();
    Frame();  // the canvas update places the dialog over the screen
    // The middle is (400, 300). Adding the offset gives (450, 320), and taking off half the size
    // gives the corner (350, 270).
    EXPECT_EQ(CanvasTouchBlocker::GetScreenRect(dialogCanvas, rect), Engine::Rect(350, 270, 200, 100));

    // Turns a call into the name of the argument it rejected, so a call that throws nothing gives
    // a readable mismatch instead of passing unnoticed.
    auto paramOf = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const Tamsel::ArgumentNullException& e) {
            return e.ParamName();
        }
        return std::string("(no error)");
    };
    EXPECT_EQ(paramOf([] { CanvasTouchBlocker::TryGetTouchManagerCameras(nullptr); }), "result");
    EXPECT_EQ(paramOf([&] { CanvasTouchBlocker::GetScreenRect(nullptr, rect); }), "canvas");
    EXPECT_EQ(paramOf([&] { CanvasTouchBlocker::GetScreenRect(dialogCanvas, nullptr); }), "rectTransform");

    Engine::Object::DestroyImmediate(manager->gameObject());
    // The list starts with a camera in it, so the emptiness check below shows that a failed call
    // also clears what the caller passed in.
    std::vector<Engine::Camera*> cameras{camera};
    EXPECT_FALSE(CanvasTouchBlocker::TryGetTouchManagerCameras(&cameras)) << "no touch manager, no cameras";
    EXPECT_TRUE(cameras.empty());
}

}  // namespace
