/*
 * Draws canvases and compares single pixels with colours worked out by hand. The first two tests
 * instantiate shipped templates, a dialog and a masked list, while the other two build small
 * canvases from plain images to check sorting, clipping, fading, and drawing through a camera or
 * as world geometry. Positions are counted from the lower left corner, and canvas sizes match the
 * screen, so one canvas unit is one pixel except on the world canvas. Objects are set up first,
 * then a frame is rendered, and only after that are pixels read.
 */
#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawing.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/render/RenderTestUtil.h"
#include "tests/engine/ui/UITestUtil.h"

namespace {

using Engine::Canvas;
using Engine::Color;
using Engine::Color32;
using Engine::GameObject;
using Engine::Image;
using Engine::RectTransform;
using RenderTesting::SameColor;
using UITesting::ToColor32;

class CanvasDrawingTest : public UITesting::UITest {
protected:
    // The image starts centred in its parent, and callers shift it with an anchored position
    // measured from that centre. In a canvas 200 wide, an image 100 wide at -50 covers x from 0 to
    // 100.
    Image* AddImage(Engine::Transform* parent, const char* name, Color color, Engine::Vector2 size) {
        auto* image = UITesting::AddRect(parent, name, size)->gameObject()->AddComponent<Image>();
        image->setColor(color);
        return image;
    }
};

TEST_F(CanvasDrawingTest, ACaptureOfTheDialogTemplateShowsItsPanelsButtonsAndTexts) {
    Engine::Screen::SetResolution(1024, 768);
    GameObject* dialog = Engine::Instantiate(Engine::Content::LoadTemplate("Templates/UI/Canvas/Dialog"));
    ASSERT_NE(dialog, nullptr);
    // This call requests the capture; the frame that follows has to run before the file is opened.
    ASSERT_TRUE(Engine::ScreenCapture::CaptureScreenshot("dialog.png"));
    Frame();
    std::ifstream file(dataDir() / "dialog.png", std::ios::binary);
    ASSERT_TRUE(file) << "the capture was written";
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The initial 1 by 1 size is replaced when the image loads, which the size checks below
    // confirm.
    Engine::Texture2D capture(1, 1);
    ASSERT_TRUE(capture.LoadImage(bytes));
    ASSERT_EQ(capture.width(), 1024);
    ASSERT_EQ(capture.height(), 768);
    auto pixel = [&](int x, int y) { return Color32(capture.GetPixel(x, y)); };
    struct Probe {
        const char* what;
        int x, y;
        Color32 expected;
    };
    const Probe probes[] = {
        {"the half-transparent overlay over the black screen", 100, 100, ToColor32(0.1f, 0.2f, 0.3f)},
        {"the panel between the message and the buttons", 512, 300, ToColor32(0.9f, 0.9f, 0.9f)},
        {"the title band at the top of the panel, left of its text", 260, 530, ToColor32(0.1f, 0.3f, 0.7f)},
        {"the cancel button, left of centre, below its label", 400, 215, ToColor32(0.8f, 0.2f, 0.2f)},
        {"the confirm button, right of centre, below its label", 624, 215, ToColor32(0.2f, 0.7f, 0.3f)},
        {"the gap between the buttons", 512, 248, ToColor32(0.9f, 0.9f, 0.9f)},
        {"below the buttons, inside the padding", 400, 195, ToColor32(0.9f, 0.9f, 0.9f)},
        {"just outside the panel", 205, 400, ToColor32(0.1f, 0.2f, 0.3f)},
    };
    // Each channel may be off by 2, which leaves room for rounding in blending and conversion.
    for (const Probe& p : probes) EXPECT_TRUE(SameColor(pixel(p.x, p.y), p.expected, 2)) << p.what;

    // The texts: white glyphs on the title band and the buttons, dark ones on the panel.
    struct TextArea {
        const char* what;
        // The upper limits are exclusive in the loops below.
        int x0, y0, x1, y1;
        bool white;
        int minimum;  // pixels of the text's colour at least
    };
    const TextArea texts[] = {
        {"the title", 236, 500, 788, 560, true, 800},
        {"the message, on two lines", 236, 304, 788, 484, false, 1200},
        {"the cancel label", 300, 208, 500, 288, true, 150},
        {"the confirm label", 524, 208, 724, 288, true, 200},
    };
    for (const TextArea& area : texts) {
        // Both extremes start out of range, so the first hit sets top and bottom together.
        int count = 0, top = -1, bottom = 1 << 20;
        for (int y = area.y0; y < area.y1; ++y)
            for (int x = area.x0; x < area.x1; ++x) {
                const Color32 c = pixel(x, y);
                // The panel's grey is about 230 per channel, too dark for white and too bright for
                // dark. The title band, at about 26 red and 77 green, would pass the dark test, so
                // the message's area has to stay clear of it.
                const bool hit = area.white ? (c.r > 235 && c.g > 235 && c.b > 235) : (c.r < 90 && c.g < 90);
                if (!hit) continue;
                ++count;
                top = std::max(top, y);
                bottom = std::min(bottom, y);
            }
        EXPECT_GE(count, area.minimum) << area.what;
        // Without a hit the extremes still hold their starting values, and their middle would mean
        // nothing.
        if (count > 0) {
            EXPECT_NEAR((top + bottom) / 2, (area.y0 + area.y1) / 2, 12) << area.what << " is centred vertically";
        }
    }
}

TEST_F(CanvasDrawingTest, AMaskedListShowsOnlyWhatLiesInItsViewport) {
    Canvas* canvas = MakeCanvas(1024, 768);
    GameObject* list =
        Engine::Instantiate(Engine::Content::LoadTemplate("Templates/UI/Canvas/VerticalList"), canvas->transform());
    ASSERT_NE(list, nullptr);
    RenderFrame();
    // The list covers 312..712 x 84..684; its viewport is 10 units inside.
    EXPECT_TRUE(SameColor(ScreenPixel(512, 620), ToColor32(0.85f, 0.35f, 0.35f), 2)) << "the first item";
    EXPECT_TRUE(SameColor(ScreenPixel(512, 540), ToColor32(0.35f, 0.75f, 0.4f), 2)) << "the second item";
    // The viewport covers y from 94 to 674, so a point at 100 still shows the item, while 88 lies
    // in the 10 unit frame below it.
    EXPECT_TRUE(SameColor(ScreenPixel(512, 100), ToColor32(0.85f, 0.35f, 0.35f), 2)) << "the seventh, cut";
    EXPECT_TRUE(SameColor(ScreenPixel(512, 88), ToColor32(0.15f, 0.15f, 0.15f), 2))
        << "below the viewport the background shows, not the seventh item";
    // The list ends at y 84, so a point at 40 shows the cleared screen.
    EXPECT_TRUE(SameColor(ScreenPixel(512, 40), ToColor32(0.0f, 0.0f, 0.0f), 2)) << "nothing outside the list";
    // The list starts at x 312 and its viewport at 322, so 316 falls on the frame at the left.
    EXPECT_TRUE(SameColor(ScreenPixel(316, 400), ToColor32(0.15f, 0.15f, 0.15f), 2)) << "the list's frame";
    EXPECT_TRUE(SameColor(ScreenPixel(512, 582), ToColor32(0.15f, 0.15f, 0.15f), 2))
        << "between two items: the mask's own white graphic is hidden";
}

TEST_F(CanvasDrawingTest, CanvasesDrawBySortingOrderWithGroupsAndRectangularMasks) {
    Canvas* low = MakeCanvas(200, 100, "Low");
    Canvas* high = MakeCanvas(200, 100, "High");
    // The higher number draws later, so the red image covers the left half of the blue one.
    high->sortingOrder = 5;
    low->sortingOrder = 1;
    AddImage(high->transform(), "Left", Color::red, {100.0f, 100.0f})
        ->rectTransform()
        ->setAnchoredPosition({-50.0f, 0.0f});
    AddImage(low->transform(), "Full", Color::blue, {200.0f, 100.0f});
    // A nested canvas below the low one, sorted above everything.
    RectTransform* badge = UITesting::AddRect(low->transform(), "Badge", {20.0f, 20.0f});
    badge->setAnchoredPosition({-50.0f, 0.0f});
    Canvas* nested = badge->gameObject()->AddComponent<Canvas>();
    // Without the override the badge would be drawn along with its parent at order 1, and the red
    // image of order 5 would hide it.
    nested->overrideSorting = true;
    nested->sortingOrder = 9;
    AddImage(badge->transform(), "Dot", Color::green, {20.0f, 20.0f});
    // A faded, clipped strip on the right.
    RectTransform* clip = UITesting::AddRect(low->transform(), "Clip", {40.0f, 100.0f});
    clip->setAnchoredPosition({50.0f, 0.0f});
    clip->gameObject()->AddComponent<Engine::RectMask2D>();
    clip->gameObject()->AddComponent<Engine::CanvasGroup>()->setAlpha(0.5f);
    // The strip is 200 wide and centred on x 150, so it would reach from 50 to 250; the mask cuts
    // it to 130 to 170. It is 20 high and covers y from 40 to 60.
    AddImage(clip->transform(), "Strip", Color::white, {200.0f, 20.0f});
    RenderFrame();

    EXPECT_TRUE(SameColor(ScreenPixel(20, 50), ToColor32(1.0f, 0.0f, 0.0f))) << "order 5 over order 1";
    EXPECT_TRUE(SameColor(ScreenPixel(50, 50), ToColor32(0.0f, 1.0f, 0.0f))) << "the overriding nested canvas on top";
    // Inside the mask's columns but below the strip, so the blue shows unchanged.
    EXPECT_TRUE(SameColor(ScreenPixel(160, 10), ToColor32(0.0f, 0.0f, 1.0f)));
    // The group's alpha of 0.5 mixes white with blue: red and green rise to 0.5 and blue stays at
    // 1.
    EXPECT_TRUE(SameColor(ScreenPixel(150, 50), ToColor32(0.5f, 0.5f, 1.0f), 2)) << "half white over blue";
    // The uncut strip would cover this point, and the red image ends at 100, so blue here shows
    // that the clipping worked.
    EXPECT_TRUE(SameColor(ScreenPixel(125, 50), ToColor32(0.0f, 0.0f, 1.0f))) << "clipped by the rectangular mask";
    // The low, the high and the nested canvas each count.
    EXPECT_GE(Engine::CanvasDrawing::stats().canvases, 3u);
}

TEST_F(CanvasDrawingTest, CameraCanvasesDrawThroughTheirCameraAndWorldCanvasesAsGeometry) {
    Engine::Screen::SetResolution(160, 120);
    auto* camera = GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    camera->clearFlags = Engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::black;
    camera->orthographic = true;
    // Half the height is 6 units, so 120 pixels span 12 units, or 10 pixels per unit, with the
    // world origin at pixel (80, 60).
    camera->orthographicSize = 6.0f;
    camera->targetTexture = std::make_shared<Engine::RenderTexture>(160, 120, 24);

    Canvas* screen = MakeCanvas(160, 120, "CameraCanvas");
    screen->renderMode = Engine::RenderMode::ScreenSpaceCamera;
    screen->worldCamera = camera;
    // The canvas plane lies 5 units in front of the camera, farther away than the world canvas at
    // z 2.
    screen->planeDistance = 5.0f;
    AddImage(screen->transform(), "LeftHalf", Color::red, {80.0f, 120.0f})
        ->rectTransform()
        ->setAnchoredPosition({-40.0f, 0.0f});

    Canvas* world = MakeCanvas(160, 120, "WorldCanvas");
    world->renderMode = Engine::RenderMode::WorldSpace;
    RectTransform* worldRoot = world->GetComponent<RectTransform>();
    // On a world canvas the size is in world units, so the 160 by 120 it was created with is
    // replaced by 4 by 4, which comes to 40 pixels a side.
    worldRoot->sizeDelta = {4.0f, 4.0f};
    world->transform()->setPosition({4.0f, 0.0f, 2.0f});  // in front of the camera canvas
    AddImage(world->transform(), "Board", Color::green, {4.0f, 4.0f});
    RenderFrame();

    // Reads the camera's target texture and not the screen; the buffer is stored row by row, 160
    // pixels each.
    auto pixel = [&](int x, int y) {
        return camera->targetTexture->ColorBuffer()[static_cast<std::size_t>(y) * 160 + static_cast<std::size_t>(x)];
    };
    EXPECT_TRUE(SameColor(pixel(20, 60), ToColor32(1.0f, 0.0f, 0.0f))) << "the camera canvas, left half";
    EXPECT_TRUE(SameColor(pixel(140, 100), ToColor32(0.0f, 0.0f, 0.0f))) << "the camera's background on the right";
    // The board spans world x 2..6 and y -2..2: pixels 100..140 x 40..80.
    EXPECT_TRUE(SameColor(pixel(120, 60), ToColor32(0.0f, 1.0f, 0.0f))) << "the world canvas";
    // Lies between the red half, which ends at x 80, and the board, which starts at 100, so the
    // background must show.
    EXPECT_TRUE(SameColor(pixel(95, 60), ToColor32(0.0f, 0.0f, 0.0f)));
}

}  // namespace
