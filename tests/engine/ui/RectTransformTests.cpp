/*
 * Checks the geometry of RectTransform: size, corners, offsets, pivots and the conversion between
 * screen and local points. Some tests work under a root canvas made by BuildCanvas, others use
 * rectangles without a canvas. In both, the size of a rectangle with a parent is its anchor span
 * times the parent's size plus the size delta, and many expected numbers follow from that sum. The
 * screen resolution is set first wherever a canvas size matters, since a root canvas follows the
 * screen on an axis without a reference size.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Instantiate.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIBehaviour.h"
#include "tests/engine/ui/UITestUtil.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::Canvas;
using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class RectTransformTest : public EngineTesting::EngineTest {
protected:
    /// A root canvas of 800 x 600 with one element below it.
    void BuildCanvas() {
        root = GameObject::Create("Canvas");
        canvas = root->AddComponent<Canvas>();
        rootRect = root->AddComponent<RectTransform>();
        GameObject* child = GameObject::Create("Panel", root->transform());
        panel = child->AddComponent<RectTransform>();
    }
    // These four stay null in tests that do not call BuildCanvas.
    GameObject* root = nullptr;
    Canvas* canvas = nullptr;
    RectTransform* rootRect = nullptr;
    RectTransform* panel = nullptr;
};

TEST_F(RectTransformTest, ARootCanvasIsSizedByTheScreenOrItsReferenceSize) {
    Engine::Screen::SetResolution(800, 600);
    BuildCanvas();
    EXPECT_EQ(rootRect->rect().size(), (Vector2{800.0f, 600.0f})) << "sized by the screen, not the size delta";
    EXPECT_EQ(rootRect->rect().position(), (Vector2{-400.0f, -300.0f})) << "pivot at the centre";

    canvas->referenceSize = {1024.0f, 0.0f};
    EXPECT_EQ(rootRect->rect().size(), (Vector2{1024.0f, 600.0f})) << "a zero axis still follows the screen";

    // Stretched anchors take the canvas's span; the size delta adds to it.
    panel->anchorMin = {0.0f, 0.0f};
    panel->anchorMax = {0.5f, 1.0f};
    // Half of 1024 is 512, less 24 gives 488; the full height of 600 is unchanged.
    panel->sizeDelta = {-24.0f, 0.0f};
    EXPECT_EQ(panel->rect().size(), (Vector2{488.0f, 600.0f}));

    // Without a canvas a root rectangle is only its size delta.
    RectTransform* loose = GameObject::Create("Loose")->AddComponent<RectTransform>();
    // With no parent there is no span to stretch over, so the default size delta of 100 x 100 is
    // the whole size although the anchors differ.
    loose->anchorMax = {1.0f, 1.0f};
    EXPECT_EQ(loose->rect().size(), (Vector2{100.0f, 100.0f}));
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsKeepsTheAnchors) {
    Engine::Screen::SetResolution(800, 600);
    BuildCanvas();
    struct Case {
        Vector2 anchorMin, anchorMax;
        float width, height;
        Vector2 sizeDelta;
    };
    // The delta is the wanted size minus anchor span times canvas size: 700 - 800 = -100 and 650 -
    // 600 = 50, or 0 - 0.5 * 800 = -400 where the anchors are half the width apart.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, 120.0f, 40.0f, {120.0f, 40.0f}},    // anchored at a point: delta is the size
        {{0.0f, 0.0f}, {1.0f, 1.0f}, 700.0f, 650.0f, {-100.0f, 50.0f}},  // stretched: delta is size minus span
        {{0.25f, 0.0f}, {0.75f, 0.0f}, 0.0f, 10.0f, {-400.0f, 10.0f}},   // stretched on one axis only
    };
    for (const Case& c : cases) {
        panel->anchorMin = c.anchorMin;
        panel->anchorMax = c.anchorMax;
        // The anchors have to be in place first, since the delta is worked out against their span
        // at the time of the call.
        panel->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, c.width);
        panel->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, c.height);
        EXPECT_EQ(panel->sizeDelta, c.sizeDelta);
        EXPECT_EQ(panel->rect().size(), (Vector2{c.width, c.height}));
        EXPECT_EQ(panel->anchorMin, c.anchorMin);
        EXPECT_EQ(panel->anchorMax, c.anchorMax);
    }
}

TEST_F(RectTransformTest, CornersFollowThePivotAndTheTransform) {
    Engine::Screen::SetResolution(800, 600);
    BuildCanvas();
    panel->sizeDelta = {100.0f, 50.0f};
    // A pivot at the upper left puts the local origin there, so the rectangle runs right to 100
    // and down to -50. Corners are listed from lower left, clockwise.
    panel->pivot = {0.0f, 1.0f};
    const auto local = panel->GetLocalCorners();
    ExpectNear(local[0], {0.0f, -50.0f, 0.0f});
    ExpectNear(local[1], {0.0f, 0.0f, 0.0f});
    ExpectNear(local[2], {100.0f, 0.0f, 0.0f});
    ExpectNear(local[3], {100.0f, -50.0f, 0.0f});

    root->transform()->setPosition({10.0f, 20.0f, 0.0f});
    panel->transform()->setLocalScale({2.0f, 2.0f, 1.0f});
    panel->transform()->setLocalPosition({5.0f, 0.0f, 0.0f});
    const auto world = panel->GetWorldCorners();
    // The panel's origin is at (10 + 5, 20). Its corner (0, -50) doubles to (0, -100) and lands at
    // (15, -80); (100, 0) doubles to (200, 0) and lands at (215, 20).
    ExpectNear(world[0], {15.0f, -80.0f, 0.0f});
    ExpectNear(world[2], {215.0f, 20.0f, 0.0f});
}

TEST_F(RectTransformTest, ElementsKnowWhetherTheyAreUnderACanvas) {
    BuildCanvas();
    GameObject* deep = GameObject::Create("Deep", panel->transform());
    deep->SetActive(false);
    RectTransform* deepRect = deep->AddComponent<RectTransform>();
    EXPECT_EQ(Canvas::Of(*deepRect), canvas) << "found through inactive objects too";
    EXPECT_TRUE(Canvas::IsUnderCanvas(*rootRect));
    RectTransform* loose = GameObject::Create("Loose")->AddComponent<RectTransform>();
    EXPECT_FALSE(Canvas::IsUnderCanvas(*loose));
}

TEST_F(RectTransformTest, CopiesKeepTheCanvasAndRectangleFields) {
    Engine::Screen::SetResolution(800, 600);
    BuildCanvas();
    canvas->referenceSize = {640.0f, 480.0f};
    panel->anchorMin = {0.0f, 0.25f};
    panel->anchorMax = {1.0f, 0.75f};
    panel->sizeDelta = {-40.0f, 0.0f};
    GameObject* copy = Engine::Instantiate(root);
    ASSERT_NE(copy->GetComponent<Canvas>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Canvas>()->referenceSize, (Vector2{640.0f, 480.0f}));
    const RectTransform* copiedPanel = copy->transform()->GetChild(0)->gameObject()->GetComponent<RectTransform>();
    ASSERT_NE(copiedPanel, nullptr);
    // 640 - 40 = 600 and half of 480 is 240. Had the reference size been lost, the 800 x 600
    // screen would give 760 x 300.
    EXPECT_EQ(copiedPanel->rect().size(), (Vector2{600.0f, 240.0f}));
}

/// Counts the size changes its rectangle reports.
class DimensionsProbe final : public Engine::UIBehaviour {
public:
    int changes = 0;
    void OnRectTransformDimensionsChange() override { ++changes; }
};

void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

TEST_F(RectTransformTest, StretchedAnchorsWithOffsetsFollowAParentResize) {
    RectTransform* parent = GameObject::Create("Parent")->AddComponent<RectTransform>();
    parent->sizeDelta = {400.0f, 300.0f};
    RectTransform* stretched = UITesting::AddRect(parent->transform(), "Stretched");
    stretched->anchorMin = {0.0f, 0.0f};
    stretched->anchorMax = {1.0f, 1.0f};
    // Offsets are measured from the anchors: the lower-left corner moves in by (10, 20) and the
    // upper-right one by (30, 40), leaving 400 - 40 by 300 - 60.
    stretched->setOffsetMin({10.0f, 20.0f});
    stretched->setOffsetMax({-30.0f, -40.0f});
    // The probe joins after the anchors and offsets are set, so the change it counts is the one
    // from the parent's resize.
    auto* probe = stretched->gameObject()->AddComponent<DimensionsProbe>();
    RectTransform* corner = UITesting::AddRect(parent->transform(), "TopLeft", {40.0f, 40.0f});
    corner->anchorMin = corner->anchorMax = {0.0f, 1.0f};
    corner->setAnchoredPosition({50.0f, -50.0f});
    ExpectNear(stretched->rect().size(), {360.0f, 240.0f}, "the offsets inset the parent's rectangle");

    parent->sizeDelta = {800.0f, 600.0f};
    parent->ForceUpdateRectTransforms();
    ExpectNear(stretched->rect().size(), {760.0f, 540.0f}, "the stretched size follows the parent");
    ExpectNear(stretched->offsetMin(), {10.0f, 20.0f}, "offsets are kept");
    ExpectNear(stretched->offsetMax(), {-30.0f, -40.0f}, "offsets are kept");
    const auto parentCorners = parent->GetWorldCorners();
    const auto stretchedCorners = stretched->GetWorldCorners();
    ExpectNear(stretchedCorners[0], parentCorners[0] + Vector3(10.0f, 20.0f, 0.0f));
    ExpectNear(stretchedCorners[2], parentCorners[2] + Vector3(-30.0f, -40.0f, 0.0f));
    EXPECT_EQ(probe->changes, 1) << "one size change, told once";
    ExpectNear(corner->anchoredPosition(), {50.0f, -50.0f}, "the anchored position is what a rectangle keeps");
    // Corner 1 is the parent's upper left, where both anchors of this rectangle sit, so its pivot
    // stays 50 right of and 50 below it.
    ExpectNear(corner->transform()->position(), parentCorners[1] + Vector3(50.0f, -50.0f, 0.0f));
}

TEST_F(RectTransformTest, APivotChangeKeepsTheRectangle) {
    RectTransform* parent = GameObject::Create("Parent")->AddComponent<RectTransform>();
    parent->sizeDelta = {400.0f, 300.0f};
    RectTransform* fill = UITesting::AddRect(parent->transform(), "Fill");
    UITesting::Stretch(fill);
    const auto before = fill->GetWorldCorners();
    fill->pivot = {0.0f, 1.0f};
    const auto after = fill->GetWorldCorners();
    for (int i = 0; i < 4; ++i) ExpectNear(after[static_cast<std::size_t>(i)], before[static_cast<std::size_t>(i)]);
    // The corners stay put while the pivot moves to the upper left, so in local terms the
    // rectangle now reaches down from 0 to -300.
    EXPECT_EQ(fill->rect(), Engine::Rect(0.0f, -300.0f, 400.0f, 300.0f)) << "the local rectangle starts at the pivot";

    // Anchored at a point, the size stays and the pivot is where the position is measured.
    RectTransform* box = UITesting::AddRect(parent->transform(), "Box", {100.0f, 50.0f});
    box->setAnchoredPosition({20.0f, 10.0f});
    // Here the rectangle does move: its lower-left corner was at (20 - 50, 10 - 25) = (-30, -15)
    // and goes to (20, 10), where the pivot is held.
    box->pivot = {0.0f, 0.0f};
    ExpectNear(box->rect().size(), {100.0f, 50.0f}, "size kept");
    ExpectNear(box->anchoredPosition(), {20.0f, 10.0f}, "anchored position kept");
    ExpectNear(box->GetWorldCorners()[0], parent->transform()->position() + Vector3(20.0f, 10.0f, 0.0f));
}

TEST_F(RectTransformTest, WorldCornersOfARotatedRectangle) {
    RectTransform* rect = GameObject::Create("Rotated")->AddComponent<RectTransform>();
    rect->sizeDelta = {200.0f, 100.0f};
    // A quarter turn maps (x, y) to (-y, x): (-100, -50) becomes (50, -100), and adding the
    // position gives (60, -80). Indices stay with the rectangle's own corners, so corner 0 is now
    // at the lower right.
    rect->transform()->SetPositionAndRotation({10.0f, 20.0f, 0.0f}, Engine::Quaternion::Euler(0.0f, 0.0f, 90.0f));
    const auto corners = rect->GetWorldCorners();
    ExpectNear(corners[0], {60.0f, -80.0f, 0.0f});  // lower left (-100, -50) turned a quarter
    ExpectNear(corners[1], {-40.0f, -80.0f, 0.0f});
    ExpectNear(corners[2], {-40.0f, 120.0f, 0.0f});
    ExpectNear(corners[3], {60.0f, 120.0f, 0.0f});
}

TEST_F(RectTransformTest, InsetAndSizeFromEachParentEdge) {
    RectTransform* parent = GameObject::Create("Parent")->AddComponent<RectTransform>();
    parent->sizeDelta = {400.0f, 300.0f};
    RectTransform* child = UITesting::AddRect(parent->transform(), "Child");
    struct Case {
        RectTransform::Edge edge;
        Vector2 expectedMin;  // lower-left corner in the parent's space (origin at its centre)
        Vector2 expectedSize;
    };
    // Along the edge's axis the child gets size 30 at inset 10, so against the right edge it
    // starts at 200 - 40 = 160; on the other axis it keeps its centred 100, from -50 to 50.
    const Case cases[] = {
        {RectTransform::Edge::Left, {-200.0f + 10.0f, -50.0f}, {30.0f, 100.0f}},
        {RectTransform::Edge::Right, {200.0f - 10.0f - 30.0f, -50.0f}, {30.0f, 100.0f}},
        {RectTransform::Edge::Top, {-50.0f, 150.0f - 10.0f - 30.0f}, {100.0f, 30.0f}},
        {RectTransform::Edge::Bottom, {-50.0f, -150.0f + 10.0f}, {100.0f, 30.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.edge));
        // Each call changes one axis of the shared child, so without this reset the width of 30
        // from the left edge would still be there for the top edge.
        child->anchorMin = child->anchorMax = {0.5f, 0.5f};
        child->sizeDelta = {100.0f, 100.0f};
        child->setAnchoredPosition({0.0f, 0.0f});
        child->SetInsetAndSizeFromParentEdge(c.edge, 10.0f, 30.0f);
        // The parent sits unrotated at the origin, so world coordinates are also the parent's.
        const Vector3 min = child->GetWorldCorners()[0];
        ExpectNear(Vector2(min.x, min.y), c.expectedMin, "corner");
        ExpectNear(child->rect().size(), c.expectedSize, "size");
    }
}

TEST_F(RectTransformTest, ScreenPointsMeetRectanglesOfOverlayAndCameraCanvases) {
    Engine::Screen::SetResolution(800, 600);
    BuildCanvas();
    panel->sizeDelta = {200.0f, 100.0f};
    panel->setAnchoredPosition({100.0f, 50.0f});
    Canvas::ForceUpdateCanvases();
    // The panel covers pixels 400..600 x 300..400 of the overlay.
    Vector2 local;
    ASSERT_TRUE(
        Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*panel, {450.0f, 320.0f}, nullptr, local));
    // The panel's centre is at pixel (400 + 100, 300 + 50) = (500, 350), so (450, 320) lies at
    // (-50, -30) from it.
    ExpectNear(local, {-50.0f, -30.0f}, "local point of the overlay");
    EXPECT_TRUE(Engine::RectTransformUtility::RectangleContainsScreenPoint(*panel, {599.0f, 399.0f}));
    EXPECT_FALSE(Engine::RectTransformUtility::RectangleContainsScreenPoint(*panel, {601.0f, 350.0f}));
    ExpectNear(Engine::RectTransformUtility::WorldToScreenPoint(nullptr, {12.0f, 34.0f, 5.0f}), {12.0f, 34.0f},
               "overlay world space is screen space");

    // The same through a camera: the canvas fills the camera's view at its plane distance.
    auto* camera = GameObject::Create("UICamera")->AddComponent<Engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5.0f;
    canvas->renderMode = Engine::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    canvas->planeDistance = 10.0f;
    Canvas::ForceUpdateCanvases();
    ASSERT_TRUE(
        Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*panel, {450.0f, 320.0f}, camera, local));
    // The same pixel gives the same local point as on the overlay, so local units do not depend on
    // the camera's view size.
    ExpectNear(local, {-50.0f, -30.0f}, "local point through the camera");
    ExpectNear(Engine::RectTransformUtility::WorldToScreenPoint(camera, panel->GetWorldCorners()[2]), {600.0f, 400.0f},
               "world to screen of a canvas point");
}

}  // namespace
