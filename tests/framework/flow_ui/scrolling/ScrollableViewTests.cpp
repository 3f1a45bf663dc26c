// The scrollable view (claiming, the drag start, speed cap, fling, edges,
// clip limits, density, the screen fit of its window), the toggle group and
// the internet toggle.
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/device/networking/TamselInternetReachability.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/scrolling/ScrollableView.h"
#include "framework/flow_ui/widgets/ToggleButtonGroup.h"
#include "framework/flow_ui/widgets/UIToggleButton.h"
#include "tests/framework/flow_ui/scrolling/ScrollListFixture.h"
#include "tests/support/HardwareTesting.h"

namespace {

using namespace ScrollTesting;
using Tamsel::UI::Components::ScrollableView;

// The tests call the view's touch methods directly with made-up events and use Frame() only to let
// game time pass. That gives them control over which moves share a time stamp, on which the speed
// results depend.
class ScrollableViewTest : public ScrollListTest {
protected:
    void SetUp() override {
        ScrollListTest::SetUp();
        // Needs the camera that the base SetUp provides. No test here hands the view a camera, so
        // it is tagged as the main one.
        camera->gameObject()->setTag("MainCamera");
    }
    void TearDown() override {
        // Runs after every test, also those that registered no hardware, so that a service put in
        // by one test does not reach the next.
        Tamsel::Core::CoreServices::Remove<Tamsel::Hardware::IHardwareService>();
        ScrollListTest::TearDown();
    }

    /// A vertical window of 200 at `at` over content of the given height.
    ScrollableView* MakeView(float contentHeight, Engine::Vector3 at = {}) {
        Engine::GameObject* go = Engine::GameObject::Create("View");
        // Kept inactive until the collider and ScrollingObject are set, so the view starts with
        // its window and content known.
        go->SetActive(false);
        go->transform()->setPosition(at);
        go->AddComponent<Engine::BoxCollider>()->setSize({200, 200, 1});
        // The content is a root object of its own, not a child of the view. It is created centred
        // on the window, and the view then moves it: content of 600 in a window of 200 ends up
        // centred 200 below, where both top edges meet.
        content = Engine::GameObject::Create("Content");
        content->transform()->setPosition(at);
        content->AddComponent<Engine::BoxCollider>()->setSize({200, contentHeight, 1});
        Engine::GameObject* picture = Engine::GameObject::Create("Picture", content->transform());
        renderer = picture->AddComponent<Engine::MeshRenderer>();
        // The material starts without a shader, so a clip shader found on it later must have been
        // put there by the view.
        renderer->setSharedMaterial(std::make_shared<Engine::Material>(std::shared_ptr<Engine::Shader>()));
        auto* view = go->AddComponent<ScrollableView>();
        view->ScrollingObject = content;
        go->SetActive(true);
        Frame();
        return view;
    }
    // Positions are in pixels. Only y varies, since the views made here scroll vertically.
    static Tamsel::Input::TouchEvent At(float y) {
        Tamsel::Input::TouchEvent e;
        e.Position = {400, y};
        return e;
    }
    // Grows as the finger moves up: the content follows the finger.
    float ContentY() const { return content->transform()->position().y; }

    // This and the renderer belong to the view made last; another MakeView call replaces both.
    Engine::GameObject* content = nullptr;
    Engine::MeshRenderer* renderer = nullptr;
};

TEST_F(ScrollableViewTest, OnlyContentLargerThanTheWindowIsClaimedAndItStartsAtTheTop) {
    // 150 fits into the window of 200, so there is nothing to scroll and the touch is left
    // unclaimed.
    EXPECT_FALSE(MakeView(150)->OnTouchBegan(At(300)));
    ScrollableView* view = MakeView(600);
    EXPECT_TRUE(view->OnTouchBegan(At(300)));
    EXPECT_FLOAT_EQ(view->GetScrollingObjectTopOrLeft(), view->GetScrollViewTopOrLeft());
    const auto material = renderer->material();
    // The window is 200 high and centred on the origin, so its limits are 100 and -100 in world
    // units.
    EXPECT_FLOAT_EQ(material->GetFloat("_PositionTop"), 100.0f);
    EXPECT_FLOAT_EQ(material->GetFloat("_PositionBottom"), -100.0f);
    ASSERT_NE(material->shader(), nullptr) << "the clipping shader is registered at start-up";
    EXPECT_EQ(material->shader(), Engine::Shader::Find(ScrollableView::VERTICAL_CLIP_SHADER));
}

TEST_F(ScrollableViewTest, TheClipShadersHideWhatLiesBeyondTheLimitsTheViewWrites) {
    struct Case {
        std::string_view shader;
        Engine::Vector3 at;
        bool visible;
    };
    // Limits 100 and -100: top and bottom for the height shaders, left
    // (-100) and right (100) for the width shaders.
    for (const Case& c : {Case{ScrollableView::VERTICAL_CLIP_SHADER, {0, 50, 0}, true},
                          Case{ScrollableView::VERTICAL_CLIP_SHADER, {0, 150, 0}, false},
                          Case{ScrollableView::VERTICAL_TEXT_CLIP_SHADER, {0, -150, 0}, false},
                          Case{ScrollableView::HORIZONTAL_CLIP_SHADER, {50, 500, 0}, true},
                          Case{ScrollableView::HORIZONTAL_CLIP_SHADER, {-150, 0, 0}, false},
                          Case{ScrollableView::HORIZONTAL_TEXT_CLIP_SHADER, {150, 0, 0}, false}}) {
        SCOPED_TRACE(std::string(c.shader) + " " + std::to_string(c.at.x) + "," + std::to_string(c.at.y));
        const auto shader = Engine::Shader::Find(c.shader);
        ASSERT_NE(shader, nullptr);
        Engine::Material material(shader);
        const bool horizontal = c.shader == ScrollableView::HORIZONTAL_CLIP_SHADER ||
                                c.shader == ScrollableView::HORIZONTAL_TEXT_CLIP_SHADER;
        // The same two properties serve both directions. For the width shaders "_PositionTop"
        // holds the left limit and "_PositionBottom" the right one, which is why the signs swap.
        material.SetFloat("_PositionTop", horizontal ? -100.0f : 100.0f);
        material.SetFloat("_PositionBottom", horizontal ? 100.0f : -100.0f);
        Engine::FragmentInput input;
        input.material = &material;
        // The base colour is fully opaque, so an alpha of zero in the result comes from the
        // clipping.
        input.baseColor = Engine::Color(1, 1, 1, 1);
        input.worldPosition = c.at;
        // The horizontal case at {50, 500} must stay visible: it is far above the limits in
        // height, but the width shaders look at x alone.
        EXPECT_EQ(shader->program().fragment(input).a > 0.0f, c.visible);
        // Unset limits clip nothing.
        Engine::Material unset(shader);
        input.material = &unset;
        EXPECT_GT(shader->program().fragment(input).a, 0.0f);
    }
}

TEST_F(ScrollableViewTest, TenPixelsStartADragThatCancelsButtonsAndSpeedIsCapped) {
    ScrollableView* view = MakeView(600);
    Engine::GameObject* buttonObject = Engine::GameObject::Create("Button", content->transform());
    buttonObject->AddComponent<Engine::BoxCollider>()->setSize({50, 50, 1});
    auto* button = buttonObject->AddComponent<Tamsel::UI::UIButton>();
    int cancelled = 0;
    button->ButtonCancelResponse.Add(Tamsel::UI::UIButton::ResponseList::Handler([&] { ++cancelled; }));
    view->ButtonsToCancelOnMove.emplace_back(button);
    Frame();
    const float top = ContentY();
    view->OnTouchBegan(At(300));
    // Exactly 10 pixels from the start is not yet a drag; the 11th one below begins it.
    view->OnTouchMoved(At(310));
    EXPECT_FALSE(view->IsDragging());
    EXPECT_EQ(cancelled, 0);
    // This move crosses the limit, so it starts the drag and cancels the listed button once. Its
    // 11 pixels are not added to the content's position.
    view->OnTouchMoved(At(311));
    EXPECT_TRUE(view->IsDragging());
    EXPECT_EQ(cancelled, 1);
    EXPECT_FLOAT_EQ(ContentY(), top) << "the first movement is not applied";
    // Lets game time pass, so that the next move has a time span over which a speed can be taken.
    Frame();
    // Measured from the last move, 341 - 311 = 30. In a 60th of a second that is 1800 units a
    // second, far above the cap of 300.
    view->OnTouchMoved(At(341));
    EXPECT_FLOAT_EQ(ContentY(), top + 30.0f);
    EXPECT_FLOAT_EQ(view->DragSpeed(), 300.0f) << "30 in a 60th of a second, capped";
    view->OnTouchMoved(At(351));  // the same game time: no speed sample
    EXPECT_FLOAT_EQ(view->DragSpeed(), 300.0f);
    // The second move adds its 10 to the 30 before. Missing a speed sample does not keep the
    // content from following.
    EXPECT_FLOAT_EQ(ContentY(), top + 40.0f);
}

TEST_F(ScrollableViewTest, AFastReleaseFlingsAndSlowsToAStop) {
    struct Case {
        float pixelsPerFrame;
        bool flings;
    };
    for (const Case& c : {Case{0.8f, false}, Case{5.0f, true}}) {  // 48 and 300 units a second
        ScrollableView* view = MakeView(600);
        view->OnTouchBegan(At(300));
        // The 20 pixels only start the drag and are not applied; the move after the frame supplies
        // the speed for the release.
        view->OnTouchMoved(At(320));
        Frame();
        view->OnTouchMoved(At(320 + c.pixelsPerFrame));
        // Released at the place of the last move, so the release adds no travel of its own.
        view->OnTouchEnded(At(320 + c.pixelsPerFrame));
        EXPECT_EQ(view->IsAutoMoving(), c.flings) << c.pixelsPerFrame;
        if (!c.flings) continue;
        const float released = ContentY();
        // From 300 a second, slowing by 400 a second each second, the stop comes after 0.75
        // seconds, about 45 frames. The limit of 120 keeps a fling that does not stop from hanging
        // the test.
        for (int frame = 0; frame < 120 && view->IsAutoMoving(); ++frame) Frame();
        EXPECT_FALSE(view->IsAutoMoving());
        EXPECT_FLOAT_EQ(view->DragSpeed(), 0.0f);
        // 300^2 / (2 * 400) = 112.5, give or take a frame's travel.
        EXPECT_NEAR(ContentY() - released, 112.5f, 6.0f);
    }
}

TEST_F(ScrollableViewTest, ContentDraggedPastAnEdgeSnapsBack) {
    ScrollableView* view = MakeView(600);
    // The content already starts at the top, so a negative delta would open a gap above it; it is
    // put back to the edge instead.
    view->MoveWithDelta(-50.0f);
    EXPECT_FLOAT_EQ(view->GetScrollingObjectTopOrLeft(), view->GetScrollViewTopOrLeft()) << "top edge";
    // Content of 600 in a window of 200 has 400 to scroll. A delta of 1000 overshoots that and
    // ends with both bottom edges together.
    view->MoveWithDelta(1000.0f);
    EXPECT_FLOAT_EQ(view->GetScrollingObjectBottomOrRight(), view->GetScrollViewBottomOrRight()) << "bottom edge";
}

TEST_F(ScrollableViewTest, AHighDensityDisplayHalvesTheFollowing) {
    HardwareTesting::RegisterGenericHardware(4.0f / 3.0f, 16.0f / 9.0f);
    Engine::Screen::setDpi(480.0f);
    ASSERT_TRUE(ScrollableView::IsRunning4XResolution());
    ScrollableView* view = MakeView(600);
    const float top = ContentY();
    view->OnTouchBegan(At(300));
    // Passes the drag limit with 30 pixels, which are not applied. The 20 pixels that follow the
    // frame move the content by 10.
    view->OnTouchMoved(At(330));
    Frame();
    view->OnTouchMoved(At(350));
    EXPECT_FLOAT_EQ(ContentY(), top + 10.0f);
    // The lower density switches the answer back, so it is worked out from the current dpi and not
    // kept from the first query.
    Engine::Screen::setDpi(160.0f);
    EXPECT_FALSE(ScrollableView::IsRunning4XResolution());
}

TEST_F(ScrollableViewTest, AWindowLeavingTheScreenIsShortenedOnThatSide) {
    struct Case {
        float y;         // the view's position; the screen spans -300 .. 300
        float keptEdge;  // the edge that stays
        bool keepsTop;
    };
    // At y = -220 a box of 200 spans -320 to -120, which is 20 below the screen. Cutting those 20
    // leaves a height of 180 and moves the centre up by 10, so the top stays at -120. The second
    // case mirrors this at the upper edge.
    for (const Case& c : {Case{-220.0f, -120.0f, true}, Case{220.0f, 120.0f, false}}) {
        Engine::GameObject* go = Engine::GameObject::Create("Window");
        go->transform()->setPosition({0, c.y, 0});
        auto* box = go->AddComponent<Engine::BoxCollider>();
        box->setSize({100, 200, 1});
        auto* view = go->AddComponent<ScrollableView>();
        view->ClipBoxToScreen();
        EXPECT_FLOAT_EQ(box->size().y, 180.0f) << c.y;
        // The box's own centre has to be counted in, because shortening one side shifts it away
        // from the object's position.
        const float top = c.y + box->center().y + box->size().y / 2.0f;
        const float bottom = c.y + box->center().y - box->size().y / 2.0f;
        EXPECT_FLOAT_EQ(c.keepsTop ? top : bottom, c.keptEdge);
        EXPECT_FLOAT_EQ(box->size().x, 100.0f) << "inside across";
    }
}

using ToggleGroupTest = ScrollListTest;

TEST_F(ToggleGroupTest, AFiredToggleIsTheOnlyOneOnAndTheGroupTellsItsId) {
    Engine::GameObject* root = Engine::GameObject::Create("Group");
    // Inactive until all toggles are listed and the observer is registered, so the group starts
    // with its full set.
    root->SetActive(false);
    auto* group = root->AddComponent<Tamsel::UI::Components::ToggleButtonGroup>();
    std::vector<Tamsel::UI::UIToggleButton*> toggles;
    for (int id = 1; id <= 3; ++id) {
        Engine::GameObject* go = Engine::GameObject::Create("Toggle" + std::to_string(id), root->transform());
        go->AddComponent<Engine::BoxCollider>()->setSize({50, 50, 1});
        auto* toggle = go->AddComponent<Tamsel::UI::UIToggleButton>();
        toggle->UIButtonID = id;
        toggles.push_back(toggle);
        group->ToggleButtons.emplace_back(toggle);
    }
    struct Heard : Tamsel::Patterns::Observer::IObserver {
        std::vector<int> Ids;
        void OnNotify(Tamsel::Patterns::Observer::ISubject*, const std::any& args) override {
            // The pointer form of any_cast gives null for a notification that holds anything but
            // an int, so such notifications are passed over without throwing.
            if (const int* id = std::any_cast<int>(&args)) Ids.push_back(*id);
        }
    } heard;
    group->RegisterObserver(&heard);
    root->SetActive(true);
    Frame();
    // Sets the state directly, without a press. It gives the group a toggle to switch off, and
    // must not be reported: the list of ids below holds one entry only.
    toggles[0]->SetButtonOn(true);
    toggles[1]->OnButtonFire();
    EXPECT_FALSE(toggles[0]->ButtonOn);
    EXPECT_TRUE(toggles[1]->ButtonOn);
    EXPECT_FALSE(toggles[2]->ButtonOn);
    // The group reports UIButtonID, here 2, and not the position in ToggleButtons, which would be
    // 1.
    EXPECT_EQ(heard.Ids, std::vector<int>{2});
}

TEST_F(ToggleGroupTest, TheInternetToggleFollowsReachability) {
    // The returned object is not needed; the call makes sure the instance exists before the toggle
    // is added.
    Tamsel::Networking::TamselInternetReachability::Instance();
    Engine::GameObject* go = Engine::GameObject::Create("Online Only");
    go->AddComponent<Tamsel::UI::Components::ToggleInternet>();
    auto& changed = Tamsel::Networking::TamselInternetReachability::ReachabilityChanged();
    // The event is raised by hand, so the result does not depend on the network of the machine
    // running the test.
    changed.Invoke(false);
    EXPECT_FALSE(go->activeSelf());
    changed.Invoke(true);
    EXPECT_TRUE(go->activeSelf()) << "the subscription survives deactivation";
    // The event is static and outlives the object, so the toggle has to take its subscription back
    // when it is destroyed. The last Invoke has no expectation; it passes by getting through.
    Engine::Object::DestroyImmediate(go);
    changed.Invoke(false);  // a destroyed toggle no longer listens
}

}  // namespace
