/*
 * Checks the layout components against small hierarchies built in code, with sizes worked out by
 * hand. The fixture fixes the resolution and provides a canvas; the tests hang rects under it,
 * configure the components, mostly while their object is inactive, then activate it and read back
 * scales, cell sizes, widths or anchors. The split-row tests share a further fixture whose row has
 * to be built before it can be laid out. Screen size, hardware service and cached screen measures
 * are global state, so tests set them before use, and the service is removed after each test.
 */
#include <climits>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/core/Exceptions.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "framework/meta/ui/layout/AspectRatioTransform.h"
#include "framework/meta/ui/layout/CanvasElementEvents.h"
#include "framework/meta/ui/layout/GridLayoutGroupScaler.h"
#include "framework/meta/ui/layout/LayoutFinalizer.h"
#include "framework/meta/ui/layout/OrientationSpecificScaler.h"
#include "framework/meta/ui/layout/SafeAreaPadding.h"
#include "framework/meta/ui/layout/ScreenUtility.h"
#include "framework/meta/ui/layout/SplitLayoutGroup.h"
#include "framework/meta/ui/layout/TamselUICanvasSetup.h"
#include "tests/framework/meta/ui/TUITestSupport.h"
#include "tests/support/HardwareTesting.h"

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;
using Tamsel::UI::AspectRatioTransform;
using ClampMode = AspectRatioTransform::ClampMode;

class TUILayoutTest : public TUITesting::TUITest {
protected:
    void SetUp() override {
        TUITest::SetUp();
        // Set before the canvas exists, so that each test starts from the same landscape screen;
        // tests that need another size change it themselves.
        Engine::Screen::SetResolution(1280, 720);
        GameObject* root = GameObject::Create("Canvas");
        root->AddComponent<RectTransform>();
        m_Canvas = root->AddComponent<Engine::Canvas>();
    }
    void TearDown() override {
        // Some tests register a display and others depend on there being none, so the service must
        // not outlive its test. This also runs after tests that registered nothing.
        Tamsel::Core::CoreServices::Remove<Tamsel::Hardware::IHardwareService>();
        TUITest::TearDown();
    }

    // Without a parent the rect goes directly under the canvas. The size is written to sizeDelta,
    // which equals the rect's real size only while its two anchors coincide, as they do on a new
    // rect.
    RectTransform* AddRect(const std::string& name, Vector2 size, RectTransform* parent = nullptr) {
        GameObject* object = GameObject::Create(name, parent != nullptr ? parent->transform() : m_Canvas->transform());
        auto* rect = object->AddComponent<RectTransform>();
        rect->sizeDelta = size;
        return rect;
    }

    Engine::Canvas* m_Canvas = nullptr;
};

TEST_F(TUILayoutTest, TransformersCoverTheirAspectsAndInterpolate) {
    // An aspect is width over height times 1000, cut to a whole number: 16/9 is 1.7777 and gives
    // 1777, 4/3 gives 1333.
    const int wide = AspectRatioTransform::AspectValue(16.0f, 9.0f);
    // Halfway between the two limits, as (1333 + 1777) / 2 = 1555, so a scale running from 1 to 3
    // should come out at 2.
    const int middle = AspectRatioTransform::AspectValue(1.555f);
    EXPECT_EQ(wide, 1777);
    EXPECT_EQ(AspectRatioTransform::AspectValue(4.0f, 3.0f), 1333);
    struct Case {
        ClampMode mode;
        int aspect;
        bool applies;
        float scale;  // the root's scale after it, 1 when it did not apply
    };
    // ClampToRange takes 1333 but neither 1000 nor 1777. ClampToMinOnly has no upper limit and
    // AllAspects has no limits, yet the interpolation stays within its ends: 3000 still gives 3
    // and 1000 still gives 1. A scale of 1 can thus mean either the lower end or not applied,
    // which is why the result of Apply is checked too.
    const std::vector<Case> cases{
        {ClampMode::ClampToRange, wide, false, 1.0f},  // the maximum is excluded
        {ClampMode::ClampToMinOnly, wide, true, 3.0f}, {ClampMode::AllAspects, wide, true, 3.0f},
        {ClampMode::ClampToMaxOnly, wide, true, 3.0f}, {ClampMode::ClampToRange, 1333, true, 1.0f},
        {ClampMode::ClampToRange, middle, true, 2.0f}, {ClampMode::ClampToRange, 1000, false, 1.0f},
        {ClampMode::AllAspects, 1000, true, 1.0f},     {ClampMode::ClampToMinOnly, 3000, true, 3.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " at " + std::to_string(c.aspect));
        GameObject* object = GameObject::Create("Root");
        GameObject* shown = GameObject::Create("Shown");
        // Starts hidden, so that being active afterwards can only come from the activator.
        shown->SetActive(false);
        AspectRatioTransform::Transformer transformer({4.0f, 3.0f}, {16.0f, 9.0f});
        transformer._clampMode = c.mode;
        AspectRatioTransform::Transformable transformable;
        transformable._roots = {object->transform()};
        transformable._scale = true;
        // The first value belongs to the lower aspect and the second to the upper one, with a
        // straight line between: at ratio 0.5 the scale is 1 + 0.5 × 2 = 2.
        transformable._scaleRange = {1.0f, 3.0f};
        // push_back stores a copy, so the transformable must be filled in before this line; later
        // changes to the local would not reach the transformer. The same holds for the activator
        // below.
        transformer._transformables.push_back(transformable);
        AspectRatioTransform::Activator activator;
        activator._roots = {shown};
        transformer._activators.push_back(activator);
        EXPECT_EQ(transformer.Apply(c.aspect), c.applies);
        // The tolerance covers one step of the whole-number aspect, which moves the scale by 2 /
        // 444, about 0.0045.
        EXPECT_NEAR(object->transform()->localScale().x, c.scale, 0.01f);
        EXPECT_EQ(shown->activeSelf(), c.applies);
    }
}

TEST_F(TUILayoutTest, DegenerateAspectsGiveFiniteRatios) {
    // With equal limits the span is 0, and dividing by it would give NaN at 1777 and infinity at
    // 5000; the ratio is 0 in both cases.
    AspectRatioTransform::Transformer equal({16.0f, 9.0f}, {16.0f, 9.0f});
    EXPECT_EQ(equal.Ratio(1777), 0.0f);
    EXPECT_EQ(equal.Ratio(5000), 0.0f);
    // A zero height, a negative side and NaN have no usable aspect and share INT_MIN as their
    // marker.
    EXPECT_EQ(AspectRatioTransform::AspectValue(16.0f, 0.0f), INT_MIN);
    EXPECT_EQ(AspectRatioTransform::AspectValue(-4.0f, 3.0f), INT_MIN);
    EXPECT_EQ(AspectRatioTransform::AspectValue(NAN), INT_MIN);
    // The lower limit has no valid aspect. If INT_MIN stands in for it, the span up to 1777 no
    // longer fits into an int, so the ratio has to be worked out without overflow and still land
    // between 0 and 1.
    AspectRatioTransform::Transformer zero({0.0f, 0.0f}, {16.0f, 9.0f});
    for (int current : {INT_MIN, 0, 1777, INT_MAX}) {
        const float ratio = zero.Ratio(current);
        EXPECT_TRUE(std::isfinite(ratio) && ratio >= 0.0f && ratio <= 1.0f) << current;
    }
}

TEST_F(TUILayoutTest, RescaleTakesTheGuiCameraAspectAndNeedsTransformers) {
    GameObject* object = GameObject::Create("Fitted");
    auto* fitted = object->AddComponent<AspectRatioTransform>();
    // The aspect is passed in here; the call without an argument, which asks the GUI camera, is
    // checked in the last test.
    fitted->Rescale(1500);
    EXPECT_EQ(fitted->PreviousAspectRatio(), 0) << "nothing without transformers";
    // Transformers() hands out the component's own list, so adding to it takes effect on the next
    // Rescale.
    fitted->Transformers().emplace_back(Vector2{4.0f, 3.0f}, Vector2{16.0f, 9.0f});
    fitted->Rescale(1500);
    EXPECT_EQ(fitted->PreviousAspectRatio(), 1500);
}

TEST_F(TUILayoutTest, AGridOfFixedColumnsFollowsItsParentsWidth) {
    struct Case {
        float parentWidth;
        int columns;
        float side;
    };
    // The sides fit width / columns less half a spacing for each column: 900 / 3 - 3 × 10 / 2 =
    // 285 and 600 / 2 - 2 × 10 / 2 = 290. For a width of 20 this would be negative, so like the
    // empty and negative widths it ends at 0.
    const std::vector<Case> cases{
        {900.0f, 3, 285.0f}, {600.0f, 2, 290.0f}, {0.0f, 3, 0.0f}, {-50.0f, 3, 0.0f}, {20.0f, 3, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.parentWidth) + " / " + std::to_string(c.columns));
        RectTransform* parent = AddRect("Parent", {c.parentWidth, 400.0f});
        RectTransform* gridRect = AddRect("Grid", {100.0f, 100.0f}, parent);
        // Kept inactive until grid and scaler are set up, so that the scaler first runs with its
        // parent known and with the authored sizes in place.
        gridRect->gameObject()->SetActive(false);
        auto* grid = gridRect->gameObject()->AddComponent<Engine::GridLayoutGroup>();
        grid->setConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
        grid->setConstraintCount(c.columns);
        grid->setCellSize({100.0f, 100.0f});
        grid->setSpacing({10.0f, 10.0f});
        auto* scaler = gridRect->gameObject()->AddComponent<Tamsel::UI::GridLayoutGroupScaler>();
        scaler->SetParentRectTransform(parent);
        gridRect->gameObject()->SetActive(true);
        EXPECT_FLOAT_EQ(grid->cellSize().x, c.side);
        EXPECT_FLOAT_EQ(grid->cellSize().y, c.side);
        EXPECT_TRUE(std::isfinite(grid->spacing().x));
        // A second update must not take the cells or spacing computed by the first as its input,
        // or the grid would drift with every call.
        scaler->UpdateCellSize();
        EXPECT_FLOAT_EQ(grid->cellSize().x, c.side) << "updating again gives the same cells";
        gridRect->gameObject()->SetActive(false);
        EXPECT_EQ(grid->cellSize(), (Vector2{100.0f, 100.0f})) << "disabling restores the authored cells";
        EXPECT_EQ(grid->spacing(), (Vector2{10.0f, 10.0f}));
    }
}

class SplitLayoutTest : public TUILayoutTest {
protected:
    // Has to run before Layout() or any use of the pointers below, which are null until then. The
    // two right children matter for the expected ratios.
    void Build(float parentWidth) {
        parent = AddRect("Parent", {parentWidth, 800.0f});
        RectTransform* row = AddRect("Split", {parentWidth, 100.0f}, parent);
        // Inactive until SetColumns has been called, so that the split group does not start
        // without its columns.
        row->gameObject()->SetActive(false);
        row->gameObject()->AddComponent<Engine::LayoutElement>();
        left = AddRect("Left", {10.0f, 10.0f}, row);
        right = AddRect("Right", {10.0f, 10.0f}, row);
        leftChild = AddRect("Picture", {10.0f, 10.0f}, left);
        rightChildren = {AddRect("Title", {10.0f, 10.0f}, right), AddRect("Body", {10.0f, 10.0f}, right)};
        split = row->gameObject()->AddComponent<Tamsel::UI::SplitLayoutGroup>();
        split->SetColumns(parent, left, right, {leftChild}, rightChildren);
        row->gameObject()->SetActive(true);
        // The local row hides the member of the same name, so the member needs this-> to be set.
        this->row = row;
    }
    // Lays the row out at once, so that the sizes can be read on the next line without waiting for
    // a canvas update.
    void Layout() { Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(row); }
    RectTransform* row = nullptr;
    RectTransform* parent = nullptr;
    RectTransform* left = nullptr;
    RectTransform* right = nullptr;
    RectTransform* leftChild = nullptr;
    std::vector<RectTransform*> rightChildren;
    Tamsel::UI::SplitLayoutGroup* split = nullptr;
};

TEST_F(SplitLayoutTest, ThreeQuartersGoToTheImageWhileBothSidesShow) {
    Build(1000.0f);
    // Without spacing the two sides add up to the full row: 750 + 250 = 1000.
    split->setSpacing(0.0f);
    Layout();
    EXPECT_FLOAT_EQ(split->WidthRatio(), 0.75f);
    EXPECT_FLOAT_EQ(left->rect().width, 750.0f);
    EXPECT_FLOAT_EQ(left->rect().height, 750.0f) << "a square image without a sprite";
    EXPECT_FLOAT_EQ(right->rect().width, 250.0f);
}

TEST_F(SplitLayoutTest, HidingEveryLeftChildGivesTheRightSideTheRowForGood) {
    Build(1000.0f);
    split->setSpacing(0.0f);
    leftChild->gameObject()->SetActive(false);
    Layout();
    // Two active right children over two squared is 2 / 4. The widths below do not follow this
    // ratio: while the left side has nothing to show it gets 0 and the right side the whole 1000.
    EXPECT_FLOAT_EQ(split->WidthRatio(), 2.0f / 4.0f) << "active right children ÷ right children squared";
    EXPECT_FLOAT_EQ(left->rect().width, 0.0f);
    EXPECT_FLOAT_EQ(right->rect().width, 1000.0f);
    leftChild->gameObject()->SetActive(true);
    Layout();
    // Showing the picture again does not bring back 0.75, so hiding the left side even once has a
    // lasting effect on the group.
    EXPECT_FLOAT_EQ(split->WidthRatio(), 0.5f) << "the ratio stays changed";
}

TEST_F(SplitLayoutTest, NoWidthGivesSizesOfZero) {
    Build(0.0f);
    // A spacing wider than the row would make the remaining width negative, and with both right
    // children hidden their active count is 0. Neither may lead to negative or non-finite sizes.
    split->setSpacing(20.0f);
    for (auto* child : rightChildren) child->gameObject()->SetActive(false);
    Layout();
    for (const RectTransform* rect : {left, right}) {
        EXPECT_TRUE(std::isfinite(rect->rect().width) && std::isfinite(rect->rect().height));
        EXPECT_EQ(rect->rect().width, 0.0f);
    }
}

TEST_F(TUILayoutTest, TheFinalizerFreezesTheLayoutOnceItCompletes) {
    RectTransform* column = AddRect("Column", {300.0f, 300.0f});
    column->gameObject()->SetActive(false);
    auto* group = column->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
    auto* fitter = column->gameObject()->AddComponent<Engine::ContentSizeFitter>();
    RectTransform* child = AddRect("Child", {50.0f, 50.0f}, column);
    auto* element = child->gameObject()->AddComponent<Engine::LayoutElement>();
    // Told to include children before the object becomes active; this is what later switches off
    // the LayoutElement on the child and not just the components on the column itself.
    column->gameObject()->AddComponent<Tamsel::UI::LayoutFinalizer>()->SetIncludeChildren(true);
    column->gameObject()->SetActive(true);
    int completed = 0;
    // Looked up only after activation, because the test does not add this component itself.
    auto* events = column->gameObject()->GetComponent<Tamsel::UI::CanvasElementEvents>();
    ASSERT_NE(events, nullptr) << "the finalizer adds the relay";
    events->LayoutCompleted.Add({&completed, [&completed] { ++completed; }});
    // Activation alone must not freeze anything, since the first layout pass still needs the group
    // and the fitter.
    EXPECT_TRUE(group->enabled());
    // Runs the layout pass immediately; its completion raises the event once and lets the
    // finalizer disable the layout components.
    Engine::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(group->enabled());
    EXPECT_FALSE(fitter->enabled());
    EXPECT_FALSE(element->enabled()) << "children too";
}

TEST_F(TUILayoutTest, ASquareDisplayCountsAsLandscape) {
    auto display = HardwareTesting::RegisterGenericHardware(0.1f, 10.0f);
    struct Case {
        int width, height;
        float scale;
    };
    // 1000 by 1000 takes the landscape scale of 2 just as 1280 by 720 does, while 720 by 1280 has
    // no scale set for it and stays at 1.
    for (const Case& c : {Case{1000, 1000, 2.0f}, Case{1280, 720, 2.0f}, Case{720, 1280, 1.0f}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Engine::Screen::SetResolution(c.width, c.height);
        // The display has to take up the new resolution before the scaler is activated, or the
        // scaler could read the previous row's orientation.
        HardwareTesting::Settle(*display);
        GameObject* object = GameObject::Create("Scaled");
        object->SetActive(false);
        object->AddComponent<Tamsel::UI::OrientationSpecificScaler>()->SetScale(
            Tamsel::UI::OrientationSpecificScaler::Orientation::Landscape, {2.0f, 2.0f, 2.0f});
        object->SetActive(true);
        EXPECT_FLOAT_EQ(object->transform()->localScale().x, c.scale);
    }
    EXPECT_FALSE(Tamsel::UI::OrientationSpecificScaler::IsEqualToScreenOrientation(
                     Tamsel::UI::OrientationSpecificScaler::Orientation::Landscape) &&
                 Engine::Screen::width() == Engine::Screen::height());
    GameObject* object = GameObject::Create("Scaled");
    auto* scaler = object->AddComponent<Tamsel::UI::OrientationSpecificScaler>();
    // A null argument is rejected with an exception here, whereas SafeAreaPadding::ApplySafeArea
    // in the next test accepts null and does nothing.
    EXPECT_THROW(scaler->OnAspectRatioChanged(nullptr), Tamsel::ArgumentNullException);
}

TEST_F(TUILayoutTest, SafeAreaPaddingAnchorsToTheSafeArea) {
    RectTransform* rect = AddRect("Safe", {100.0f, 100.0f});
    // No hardware service is registered yet, so the rect keeps the centred anchors of a new rect.
    // The order matters: the same call after registering stretches it over the screen.
    Tamsel::UI::SafeAreaPadding::ApplySafeArea(rect);
    EXPECT_EQ(rect->anchorMin, (Vector2{0.5f, 0.5f})) << "nothing changes without a display";
    HardwareTesting::RegisterGenericHardware();
    Tamsel::UI::SafeAreaPadding::ApplySafeArea(rect);
    EXPECT_EQ(rect->anchorMin, (Vector2{0.0f, 0.0f}));
    EXPECT_EQ(rect->anchorMax, (Vector2{1.0f, 1.0f})) << "a desktop screen is safe all over";
    Tamsel::UI::SafeAreaPadding::ApplySafeArea(nullptr);
}

TEST_F(TUILayoutTest, TheGuiCameraGivesTheScreenItsSizeAndItsCanvases) {
    Engine::Screen::SetResolution(1600, 900);
    auto* cameras = Tamsel::Cameras::CameraManager::Instance();
    ASSERT_NE(cameras, nullptr);
    const Engine::Camera* gui = cameras->GUICamera();
    ASSERT_NE(gui, nullptr);
    // Drops measures kept from an earlier test, which would belong to another screen size; the
    // reset at the end does the same for the tests that follow.
    Tamsel::UI::ScreenUtility::Reset();
    // orthographicSize is half the visible height, hence the factor of 2; the width is that height
    // times the camera's aspect.
    EXPECT_FLOAT_EQ(Tamsel::UI::ScreenUtility::ScreenHeight(), 2.0f * gui->orthographicSize);
    EXPECT_FLOAT_EQ(Tamsel::UI::ScreenUtility::ScreenWidth(), 2.0f * gui->orthographicSize * gui->aspect());
    const float halfWidth = Tamsel::UI::ScreenUtility::HalfScreenWidth();
    // A point exactly on the edge counts as on screen, one unit further out does not, and a buffer
    // of 2 lets that point in again.
    EXPECT_TRUE(Tamsel::UI::ScreenUtility::IsPointOnScreen({halfWidth, 0.0f}));
    EXPECT_FALSE(Tamsel::UI::ScreenUtility::IsPointOnScreen({halfWidth + 1.0f, 0.0f}));
    EXPECT_TRUE(Tamsel::UI::ScreenUtility::IsPointOnScreen({halfWidth + 1.0f, 0.0f}, 2.0f)) << "the edge buffer";

    GameObject* object = GameObject::Create("Canvas");
    object->SetActive(false);
    object->AddComponent<RectTransform>();
    auto* canvas = object->AddComponent<Engine::Canvas>();
    object->AddComponent<Tamsel::UI::TamselUICanvasSetup>();
    object->SetActive(true);
    EXPECT_EQ(canvas->renderMode, Engine::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->worldCamera.get(), cameras->MainCamera()) << "the main camera unless set";

    GameObject* fittedObject = GameObject::Create("Fitted");
    auto* fitted = fittedObject->AddComponent<AspectRatioTransform>();
    fitted->Transformers().emplace_back(Vector2{4.0f, 3.0f}, Vector2{16.0f, 9.0f});
    // Without an argument the aspect comes from the GUI camera, converted to the same whole-number
    // form as the limits.
    fitted->Rescale();
    EXPECT_EQ(fitted->PreviousAspectRatio(), AspectRatioTransform::AspectValue(gui->aspect()));
    Tamsel::UI::ScreenUtility::Reset();
}

}  // namespace
