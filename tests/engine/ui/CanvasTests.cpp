/*
 * Checks how a canvas gets its scale, size, render mode and sorting order, and where its elements
 * land on the screen. The tests build a canvas for a given screen size, change its settings, run
 * Canvas::ForceUpdateCanvases and then compare root rectangles, world corners and pixel
 * rectangles. The forced update stands between the change and the size checks because no frame is
 * played here. The same blocker rectangle is measured under an overlay and under two kinds of
 * camera, so the overlay result serves as the reference for the others.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/ui/UITestUtil.h"

namespace {

using Engine::Canvas;
using Engine::CanvasScaler;
using Engine::GameObject;
using Engine::Rect;
using Engine::RectTransform;
using Engine::Vector2;

class CanvasTest : public UITesting::UITest {};

// Each case builds its own canvas and scaler, then checks two linked results: the scale factor,
// and a root size equal to the screen size divided by that factor. For the 1024 x 768 case with
// factor 2 the root is 512 x 384 units.
TEST_F(CanvasTest, ScalerModesSetTheScaleFactorAndTheRootSize) {
    struct Case {
        const char* name;
        int width, height;
        CanvasScaler::ScaleMode mode;
        CanvasScaler::ScreenMatchMode match;
        Vector2 reference;
        float expected;
    };
    // With a match of 0.5 the width ratio and the height ratio each count with exponent 0.5, which
    // is the square root of their product. For the phone that is sqrt(1.26875 * 1.0417), about
    // 1.15; for the tablet sqrt(0.5333 * 0.7111), about 0.616.
    const float wide = std::sqrt((2436.0f / 1920.0f) * (1125.0f / 1080.0f));
    const float classic = std::sqrt((1024.0f / 1920.0f) * (768.0f / 1080.0f));
    const Case cases[] = {
        {"phone, match 0.5 is the geometric mean",
         2436,
         1125,
         CanvasScaler::ScaleMode::ScaleWithScreenSize,
         CanvasScaler::ScreenMatchMode::MatchWidthOrHeight,
         {1920.0f, 1080.0f},
         wide},
        {"tablet, match 0.5",
         1024,
         768,
         CanvasScaler::ScaleMode::ScaleWithScreenSize,
         CanvasScaler::ScreenMatchMode::MatchWidthOrHeight,
         {1920.0f, 1080.0f},
         classic},
        {"expand takes the smaller ratio",
         2436,
         1125,
         CanvasScaler::ScaleMode::ScaleWithScreenSize,
         CanvasScaler::ScreenMatchMode::Expand,
         {1920.0f, 1080.0f},
         1125.0f / 1080.0f},
        {"shrink takes the larger ratio",
         2436,
         1125,
         CanvasScaler::ScaleMode::ScaleWithScreenSize,
         CanvasScaler::ScreenMatchMode::Shrink,
         {1920.0f, 1080.0f},
         2436.0f / 1920.0f},
        {"zero reference resolution: no size, not infinite",
         1024,
         768,
         CanvasScaler::ScaleMode::ScaleWithScreenSize,
         CanvasScaler::ScreenMatchMode::MatchWidthOrHeight,
         {0.0f, 768.0f},
         0.0f},
        {"constant pixel size",
         1024,
         768,
         CanvasScaler::ScaleMode::ConstantPixelSize,
         CanvasScaler::ScreenMatchMode::MatchWidthOrHeight,
         {800.0f, 600.0f},
         2.0f},
        {"constant physical size: 144 dpi in points",
         1024,
         768,
         CanvasScaler::ScaleMode::ConstantPhysicalSize,
         CanvasScaler::ScreenMatchMode::MatchWidthOrHeight,
         {800.0f, 600.0f},
         2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas* canvas = MakeCanvas(c.width, c.height, c.name);
        // The physical size case rests on this value: 144 dots per inch over 72 points per inch
        // gives the expected factor of 2.
        Engine::Screen::setDpi(144.0f);
        auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = c.mode;
        scaler->screenMatchMode = c.match;
        scaler->referenceResolution = c.reference;
        scaler->matchWidthOrHeight = 0.5f;
        // The constant pixel size case expects this 2 back unchanged, while the cases that scale
        // with the screen must come out at their own ratios in spite of it.
        scaler->scaleFactor = 2.0f;
        Canvas::ForceUpdateCanvases();
        EXPECT_NEAR(canvas->scaleFactor(), c.expected, 1e-4f);
        const Vector2 size = canvas->GetComponent<RectTransform>()->rect().size();
        // Checked before the size itself, so that a division by a zero scale shows up as such and
        // not as a mere mismatch.
        EXPECT_TRUE(std::isfinite(size.x) && std::isfinite(size.y));
        // The zero reference case expects a factor of 0, which can't be divided by; its root must
        // collapse to an empty rectangle instead.
        if (c.expected > 0.0f) {
            EXPECT_NEAR(size.x, static_cast<float>(c.width) / c.expected, 1e-2f);
            EXPECT_NEAR(size.y, static_cast<float>(c.height) / c.expected, 1e-2f);
        } else {
            EXPECT_EQ(size, Vector2(0.0f, 0.0f));
        }
        Engine::Object::DestroyImmediate(canvas->gameObject());
    }
}

// The root's rectangle is in canvas units while its world corners are in pixels: 1024 / 2 gives
// 512 units, and the scale of 2 brings corner 2 back to x = 1024.
TEST_F(CanvasTest, AnOverlayRootCoversTheScreenInPixels) {
    Canvas* canvas = MakeCanvas(1024, 768);
    canvas->setScaleFactor(2.0f);
    Canvas::ForceUpdateCanvases();
    RectTransform* root = canvas->GetComponent<RectTransform>();
    EXPECT_EQ(root->rect().size(), Vector2(512.0f, 384.0f));
    // Corner 0 is the lower left one and corner 2 the one diagonally across, so these two are
    // enough to fix the whole rectangle.
    const auto corners = root->GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 0.0f, 1e-3f);
    EXPECT_NEAR(corners[0].y, 0.0f, 1e-3f);
    EXPECT_NEAR(corners[2].x, 1024.0f, 1e-3f);
    EXPECT_NEAR(corners[2].y, 768.0f, 1e-3f);
    EXPECT_EQ(canvas->pixelRect(), Rect(0.0f, 0.0f, 1024.0f, 768.0f));

    Engine::ScopedLogCapture log;
    // The refused value must leave the earlier factor of 2 in place and log an error, hence the
    // capture opened just before.
    canvas->setScaleFactor(std::nanf(""));
    EXPECT_EQ(canvas->scaleFactor(), 2.0f) << "a NaN scale is refused";
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "scale factor"));
}

TEST_F(CanvasTest, NestedCanvasesTakeTheRootsModeAndScaleAndMaySortOnTheirOwn) {
    Canvas* root = MakeCanvas(800, 600);
    root->sortingOrder = 3;
    root->setScaleFactor(1.5f);
    RectTransform* panel = UITesting::AddRect(root->transform(), "Panel");
    Canvas* nested = panel->gameObject()->AddComponent<Canvas>();
    nested->renderMode = Engine::RenderMode::WorldSpace;  // ignored below a root
    EXPECT_FALSE(nested->isRootCanvas());
    EXPECT_EQ(nested->rootCanvas(), root);
    EXPECT_EQ(nested->EffectiveRenderMode(), Engine::RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(nested->scaleFactor(), 1.5f);
    // Until overrideSorting is set the nested canvas reports the root's order, 3; afterwards its
    // own 7 counts.
    EXPECT_EQ(nested->EffectiveSortingOrder(), 3);
    nested->overrideSorting = true;
    nested->sortingOrder = 7;
    EXPECT_EQ(nested->EffectiveSortingOrder(), 7);
    EXPECT_EQ(panel->rect().size(), Vector2(100.0f, 100.0f)) << "a nested canvas keeps its own rectangle";
}

/// The screen rectangle a touch blocker covers: corners 0 and 2 projected
/// with no camera for an overlay canvas and the canvas's camera otherwise.
Rect BlockerScreenRect(const Canvas& canvas, const RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    // A null camera means the corners are taken as screen pixels already, which holds for an
    // overlay canvas. The choice follows the renderMode that was set, not the effective one.
    const Engine::Camera* camera =
        canvas.renderMode == Engine::RenderMode::ScreenSpaceOverlay ? nullptr : canvas.worldCamera.get();
    const Vector2 a = Engine::RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
    const Vector2 b = Engine::RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
    return Rect(a.x, a.y, b.x - a.x, b.y - a.y);
}

TEST_F(CanvasTest, ABlockersScreenRectangleIsTheSameForAnOverlayAndACameraCanvas) {
    Canvas* canvas = MakeCanvas(800, 600);
    RectTransform* element = UITesting::AddRect(canvas->transform(), "Dialog", {200.0f, 100.0f});
    // The offset counts from the middle of the 800 x 600 canvas, so the element's centre is at
    // (500, 350). Taking off half of 200 x 100 puts its lower left corner at (400, 300).
    element->setAnchoredPosition({100.0f, 50.0f});
    Canvas::ForceUpdateCanvases();
    const Rect overlay = BlockerScreenRect(*canvas, *element);
    EXPECT_NEAR(overlay.x, 400.0f, 1e-3f);
    EXPECT_NEAR(overlay.y, 300.0f, 1e-3f);
    EXPECT_NEAR(overlay.width, 200.0f, 1e-3f);
    EXPECT_NEAR(overlay.height, 100.0f, 1e-3f);

    for (bool orthographic : {true, false}) {
        SCOPED_TRACE(orthographic ? "orthographic camera" : "perspective camera");
        auto* camera = GameObject::Create("TouchCamera")->AddComponent<Engine::Camera>();
        camera->orthographic = orthographic;
        // The camera stands away from the origin so that a result which ignores its position can't
        // pass by chance.
        camera->transform()->setPosition({3.0f, -2.0f, -5.0f});
        canvas->renderMode = Engine::RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = camera;
        canvas->planeDistance = 20.0f;
        Canvas::ForceUpdateCanvases();
        const Rect through = BlockerScreenRect(*canvas, *element);
        // The tolerance is ten times wider than for the overlay, since these numbers have gone
        // through a camera projection and back.
        EXPECT_NEAR(through.x, overlay.x, 1e-2f);
        EXPECT_NEAR(through.y, overlay.y, 1e-2f);
        EXPECT_NEAR(through.width, overlay.width, 1e-2f);
        EXPECT_NEAR(through.height, overlay.height, 1e-2f);
        EXPECT_EQ(canvas->pixelRect(), camera->pixelRect());
        // The canvas keeps its camera mode and its worldCamera field while the camera goes away.
        // The next round assigns a new camera, and after the last round the missing one is what
        // the final check is about.
        Engine::Object::DestroyImmediate(camera->gameObject());
    }
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(canvas->EffectiveRenderMode(), Engine::RenderMode::ScreenSpaceOverlay)
        << "a camera canvas without its camera is an overlay";
}

TEST_F(CanvasTest, ACameraCanvasWithAPartialViewportIsSizedByIt) {
    Canvas* canvas = MakeCanvas(800, 600);
    auto* camera = GameObject::Create("HalfCamera")->AddComponent<Engine::Camera>();
    // The viewport is given in fractions of the screen: x = 0.5 * 800 = 400, width 400 and the
    // full height of 600. With no scaler the root has as many units as the viewport has pixels.
    camera->rect = Rect(0.5f, 0.0f, 0.5f, 1.0f);
    canvas->renderMode = Engine::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(canvas->pixelRect(), Rect(400.0f, 0.0f, 400.0f, 600.0f));
    EXPECT_EQ(canvas->GetComponent<RectTransform>()->rect().size(), Vector2(400.0f, 600.0f));
}

}  // namespace
