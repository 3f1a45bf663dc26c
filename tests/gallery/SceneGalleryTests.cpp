// The gallery: every scene of the app's catalogue as a person sees it. Each
// run starts in the scene as `rallux --scene NAME` does (through start-up, at
// the default screen) and, at a frame past start-up, the picture must be
// opaque and show more than one colour, and where the scene holds text, the
// text must cover a plausible area of the screen and stand out from what lies
// behind it (its pixels are the ones that change when the texts are hidden,
// and change in brightness by at least a quarter of the way from black to
// white: dark text on a dark panel changes pixels, but no one reads it), and
// no text may show a raw localisation key. A scene added under Scenes/ joins
// the gallery by itself. With RALLUX_GALLERY_DIR set, the pictures are also
// written there as PNG files, one a scene.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/runner/HeadlessRunner.h"
#include "app/runner/SceneCatalog.h"
#include "engine/Application.h"
#include "engine/FileUtil.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/text/MeshText.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/CanvasMeshText.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/TestPaths.h"

namespace {

namespace fs = std::filesystem;
using Tamsel::Racing::HeadlessRunner;
using Tamsel::Racing::RunExitCode;
using Tamsel::Racing::RunnerOptions;
using Tamsel::Racing::RunnerStep;

/// The frame the picture is taken at: start-up takes about a dozen frames,
/// and a flow view is shown a few frames later.
constexpr long kPictureFrame = 45;
/// Pixels of other colours than the commonest that make a picture more than one colour.
constexpr std::size_t kLeastDetailPixels = 300;
/// Text pixels a scene's texts must cover at least.
constexpr std::size_t kLeastTextPixels = 300;
/// How far a text pixel's grey value (0 black, 1 white) must lie from the
/// same pixel without the text. The texts of the legible scenes have
/// thousands of pixels past 0.4; black text on a dialog's dark panel has
/// none past 0.19.
constexpr float kLeastTextContrast = 0.25f;

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Engine::Color32> pixels;
    std::vector<unsigned char> png;
};

/// Draws a frame now and takes the screen as a screenshot takes it.
Picture TakePicture() {
    Engine::RenderPipeline::RequestFrame();
    Engine::RenderPipeline::RunFrameStep();
    const auto shot = Engine::ScreenCapture::CaptureScreenshotAsTexture();
    return {shot->width(), shot->height(), shot->GetPixels32(), shot->EncodeToPNG()};
}

/// Whether a shown text is a localisation key rather than words: capitals,
/// digits and underscores, with an underscore ("SAVE_QUIT_POPUP").
bool LooksLikeKey(std::string_view text) {
    if (text.find('_') == std::string_view::npos) return false;
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; });
}

/// Whether a camera that draws the renderer's layer sees any of its box: a
/// text slid off the screen with its panel is not on screen.
bool OnScreen(const Engine::Renderer& renderer) {
    const int layerBit = 1 << renderer.gameObject()->layer();
    for (const Engine::Camera* camera : Engine::Camera::allCameras()) {
        if (!camera->isActiveAndEnabled() || (camera->cullingMask & layerBit) == 0) continue;
        if (Engine::GeometryUtility::TestPlanesAABB(Engine::GeometryUtility::CalculateFrustumPlanes(*camera),
                                                    renderer.bounds()))
            return true;
    }
    return false;
}

/// The texts on screen: the renderers of the 3D texts and the canvas texts
/// that show a text, and the shown texts that are raw keys.
struct ShownTexts {
    std::vector<Engine::Renderer*> renderers;
    std::vector<Engine::Behaviour*> graphics;
    std::vector<std::string> rawKeys;

    bool empty() const { return renderers.empty() && graphics.empty(); }

    static ShownTexts Find() {
        ShownTexts texts;
        auto addRenderer = [&](auto* text) {
            if (text->text().empty()) return;
            if (auto* renderer = text->template GetComponent<Engine::Renderer>();
                renderer != nullptr && renderer->enabled() && OnScreen(*renderer)) {
                texts.renderers.push_back(renderer);
                if (LooksLikeKey(text->text())) texts.rawKeys.push_back(text->text());
            }
        };
        for (auto* text : Engine::FindObjectsOfType<Engine::TextMesh>()) addRenderer(text);
        for (auto* text : Engine::FindObjectsOfType<Engine::MeshText>()) addRenderer(text);
        auto addGraphic = [&](auto* graphic) {
            if (!graphic->isActiveAndEnabled() || graphic->text().empty()) return;
            texts.graphics.push_back(graphic);
            if (LooksLikeKey(graphic->text())) texts.rawKeys.push_back(graphic->text());
        };
        for (auto* text : Engine::FindObjectsOfType<Engine::Text>()) addGraphic(text);
        for (auto* text : Engine::FindObjectsOfType<Engine::CanvasMeshText>()) addGraphic(text);
        return texts;
    }

    void SetShown(bool shown) const {
        for (Engine::Renderer* renderer : renderers) renderer->setEnabled(shown);
        for (Engine::Behaviour* graphic : graphics) graphic->setEnabled(shown);
    }
};

bool SameColour(const Engine::Color32& a, const Engine::Color32& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

/// What the picture of one scene showed.
struct SceneLook {
    bool taken = false;
    std::size_t transparentPixels = 0;
    std::size_t detailPixels = 0;  // pixels not of the commonest colour
    bool holdsText = false;
    std::size_t changedPixels = 0;  // pixels that change when the texts are hidden
    std::size_t textPixels = 0;     // those of them that stand out from what lies behind
};

/// How far apart two pixels are in brightness, from 0 (the same) to 1 (black and white).
float Contrast(const Engine::Color32& a, const Engine::Color32& b) {
    return std::abs(Engine::Color(a).grayscale() - Engine::Color(b).grayscale());
}

SceneLook Look(const Picture& shown, const Picture& withoutText, bool holdsText) {
    SceneLook look;
    look.taken = true;
    look.holdsText = holdsText;
    std::map<std::uint32_t, std::size_t> colours;
    for (std::size_t i = 0; i < shown.pixels.size(); ++i) {
        const Engine::Color32& p = shown.pixels[i];
        if (p.a != 255) ++look.transparentPixels;
        ++colours[(std::uint32_t(p.r) << 16) | (std::uint32_t(p.g) << 8) | p.b];
        if (!holdsText || SameColour(p, withoutText.pixels[i])) continue;
        ++look.changedPixels;
        if (Contrast(p, withoutText.pixels[i]) >= kLeastTextContrast) ++look.textPixels;
    }
    std::size_t commonest = 0;
    for (const auto& [colour, count] : colours) commonest = std::max(commonest, count);
    look.detailPixels = shown.pixels.size() - commonest;
    return look;
}

class SceneGallery : public EngineTesting::EngineTest {};

TEST_F(SceneGallery, EverySceneShowsAnOpaquePictureWithItsTextReadable) {
    const std::vector<std::string> scenes = Tamsel::Racing::SceneCatalog::Read().Scenes();
    ASSERT_FALSE(scenes.empty());
    const char* galleryDir = std::getenv("RALLUX_GALLERY_DIR");
    const bool development = Engine::Application::isDevelopmentBuild();

    for (const std::string& scene : scenes) {
        SCOPED_TRACE("scene " + scene);
        // A release build's picture: the development overlays stay off.
        Engine::Application::setIsDevelopmentBuild(false);
        RunnerOptions options;
        options.scene = scene;
        options.frames = kPictureFrame;
        options.dataDir = (dataDir() / scene).string();
        options.resourcesDir = EngineTesting::ResourcesDir();
        std::ostringstream out;
        std::ostringstream log;
        HeadlessRunner runner(options, {&out, &log, false});
        SceneLook look;
        Picture shown;
        std::vector<std::string> rawKeys;
        RunnerStep step;
        step.afterFrame = [&](long frame) {
            if (frame != kPictureFrame) return RunExitCode::Ok;
            shown = TakePicture();
            const ShownTexts texts = ShownTexts::Find();
            rawKeys = texts.rawKeys;
            Picture withoutText;
            if (!texts.empty()) {
                texts.SetShown(false);
                withoutText = TakePicture();
                texts.SetShown(true);
            }
            look = Look(shown, withoutText, !texts.empty());
            return RunExitCode::Ok;
        };
        runner.AddStep(step);
        const RunExitCode code = runner.Run();
        EXPECT_EQ(code, RunExitCode::Ok) << out.str() << log.str();
        ASSERT_TRUE(look.taken) << out.str() << log.str();
        if (galleryDir != nullptr && *galleryDir != '\0') {
            EXPECT_TRUE(Engine::FileUtil::WriteAllAtomic(
                fs::path(galleryDir) / (scene + ".png"),
                std::string_view(reinterpret_cast<const char*>(shown.png.data()), shown.png.size())));
        }

        std::cout << "[ gallery  ] " << scene << ": " << look.detailPixels << " pixels of detail, "
                  << (look.holdsText ? std::to_string(look.textPixels) + " of text (" +
                                           std::to_string(look.changedPixels) + " that the texts change)"
                                     : std::string("no text"))
                  << "\n";
        EXPECT_EQ(look.transparentPixels, 0u) << "the picture has transparent holes";
        EXPECT_GE(look.detailPixels, kLeastDetailPixels) << "the picture is one colour";
        if (look.holdsText) {
            EXPECT_GE(look.textPixels, kLeastTextPixels)
                << "the texts are too small or too faint to read: " << look.changedPixels
                << " pixels change when they are hidden, " << look.textPixels << " of them by a contrast of at least "
                << kLeastTextContrast;
        }
        for (const std::string& key : rawKeys) ADD_FAILURE() << "a text shows its raw key " << key;
    }
    Engine::Application::setIsDevelopmentBuild(development);
}

}  // namespace
