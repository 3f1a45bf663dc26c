/*
 * Loads the sample scene, renders it and checks the result in two ways. First, each named text
 * must leave enough pixels that differ from the background inside its renderer's projected bounds.
 * Then the centre of a character in each link is projected to the screen, and the lookup there
 * must return that link's index. One captured image serves all the pixel checks.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/FileUtil.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/text/MeshText.h"
#include "tests/engine/text/TextTestUtil.h"

using namespace Engine;

namespace {

class TextSampleSceneTest : public EngineTesting::EngineTest {};

/// Pixels inside the renderer's screen box that differ clearly from the background.
int InkInside(const Texture2D& shot, const Camera& camera, const Renderer& renderer, Color32 background) {
    // Projecting just the two extreme corners gives the whole screen box as long as the camera
    // looks straight along the z axis without rolling.
    const Bounds b = renderer.bounds();
    const Vector3 low = camera.WorldToScreenPoint(b.min()), high = camera.WorldToScreenPoint(b.max());
    int ink = 0;
    // The ranges are clamped to the image, so a text that lies wholly off screen yields zero
    // instead of reading out of bounds. The added 1 takes in the pixel that the upper edge falls
    // in.
    for (int y = std::max(0, static_cast<int>(low.y)); y < std::min(shot.height(), static_cast<int>(high.y) + 1); ++y)
        for (int x = std::max(0, static_cast<int>(low.x)); x < std::min(shot.width(), static_cast<int>(high.x) + 1);
             ++x) {
            const Color32 p = shot.PixelData()[static_cast<std::size_t>(y * shot.width() + x)];
            // The three channel differences are summed: a grey shift of 30 per channel gives
            // exactly 90 and does not count, while 31 gives 93 and does.
            if (std::abs(p.r - background.r) + std::abs(p.g - background.g) + std::abs(p.b - background.b) > 90) ++ink;
        }
    return ink;
}

}  // namespace

TEST_F(TextSampleSceneTest, TheSampleSceneDrawsEveryTextAndFindsItsLinks) {
    Screen::SetResolution(480, 360);
    SceneManager::LoadScene("TextSample");
    Frame();
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    auto shot = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(shot);
    // The picture is written out only when the variable is set and not empty; the checks run
    // either way.
    if (const char* out = std::getenv("RALLUX_TEXT_SAMPLE_PNG"); out && *out) {
        const auto png = shot->EncodeToPNG();
        FileUtil::WriteAllAtomic(out, std::string(png.begin(), png.end()));
    }
    const Color32 background(camera->backgroundColor);
    for (const char* name : {"Title", "LeftAnchored", "RightAnchored", "Japanese", "Paragraph", "Links"}) {
        SCOPED_TRACE(name);
        GameObject* go = GameObject::Find(name);
        ASSERT_NE(go, nullptr);
        const auto* renderer = go->GetComponent<MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_GT(InkInside(*shot, *camera, *renderer, background), 40) << "its glyphs are drawn";
    }

    const auto* links = GameObject::Find("Links")->GetComponent<MeshText>();
    const auto& info = links->textInfo();
    ASSERT_EQ(info.linkCount(), 2);
    // Uses the second character of each link, so both links in the scene need at least two.
    for (int link = 0; link < 2; ++link) {
        const auto& c =
            info.characterInfo[static_cast<std::size_t>(info.linkInfo[link].linkTextfirstCharacterIndex + 1)];
        const Vector3 screen =
            camera->WorldToScreenPoint(links->transform()->TransformPoint((c.bottomLeft + c.topRight) * 0.5f));
        EXPECT_EQ(links->FindIntersectingLink({screen.x, screen.y}, *camera), link) << info.linkInfo[link].linkId;
    }
}
