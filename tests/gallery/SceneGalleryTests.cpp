// The gallery: every scene of the app's catalogue as a person sees it. Each
// run starts in the scene as `rallux --scene NAME --screen 1280x720` does
// (through start-up) and, at a frame past start-up, the picture must be
// opaque and show more than one colour, and where the scene holds text, the
// text must cover a plausible area of the screen and stand out from what lies
// behind it (its pixels are the ones that change when the texts are hidden,
// and change in brightness by at least a quarter of the way from black to
// white: dark text on a dark panel changes pixels, but no one reads it), and
// no text may show a raw localisation key. From the scene itself: every shown
// text's glyphs stand at least 12 pixels tall on screen, no two texts cover
// each other, and every control a finger can tap carries a label or an icon.
// A scene added under Scenes/ joins the gallery by itself. The pictures are
// written, one a scene, with a contact sheet of them all, into the folder
// RALLUX_GALLERY_DIR names, else "gallery" beside the test (in the build
// tree); RALLUX_GALLERY_SCENES (names with commas) takes only those scenes.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/runner/HeadlessRunner.h"
#include "app/runner/SceneCatalog.h"
#include "app/runner/ScreenControls.h"
#include "app/runner/ScreenShot.h"
#include "engine/Application.h"
#include "engine/FileUtil.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/text/MeshText.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasMeshText.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "framework/flow_ui/scrolling/ScrollTouchController.h"
#include "framework/flow_ui/sprites/SpriteData.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "game/framework/input/SwipeDetector.h"
#include "game/grid/files/StageData.h"
#include "game/menus/StadiumCloseUpPopupView.h"
#include "game/racing/RaceResults.h"
#include "game/track_selection/MapInfo.h"
#include "game/track_selection/MapScrollDataItem.h"
#include "game/track_selection/MapVisual.h"
#include "game/track_selection/StadiumCloseUpPopupUIManager.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/ScreenFingers.h"
#include "tests/support/TestPaths.h"

namespace {

namespace fs = std::filesystem;
using Tamsel::Racing::HeadlessRunner;
using Tamsel::Racing::RunExitCode;
using Tamsel::Racing::RunnerOptions;
using Tamsel::Racing::RunnerStep;
using Tamsel::Racing::ScreenControl;
using Tamsel::Racing::ScreenControls;

/// The frame the picture is taken at: a flow view is shown a few frames after
/// start-up, and popups have faded in some twenty frames later.
constexpr long kPictureFrame = Tamsel::Racing::HeadlessRunner::START_UP_FRAMES + 21;

/// The frame a scene's picture is taken at: later for the screens whose cards
/// come in one by one (the world-track stadium's rows fill over two seconds).
long PictureFrame(std::string_view scene) {
    static const std::map<std::string, long, std::less<>> later = {{"CommunityStadium", kPictureFrame + 120}};
    const auto found = later.find(scene);
    return found != later.end() ? found->second : kPictureFrame;
}
/// Pixels of other colours than the commonest that make a picture more than one colour.
constexpr std::size_t kLeastDetailPixels = 300;
/// Text pixels a scene's texts must cover at least (at 1280x720).
constexpr std::size_t kLeastTextPixels = 150;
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

/// The camera on the screen that draws the renderer's layer and sees any of
/// its box (a text slid off the screen with its panel is not on screen), the
/// last of them to draw when several do: a scene's own camera draws over the
/// persistent main camera, which shows the same texts as specks beneath it.
const Engine::Camera* CameraShowing(const Engine::Renderer& renderer) {
    const int layerBit = 1 << renderer.gameObject()->layer();
    const Engine::Camera* showing = nullptr;
    for (const Engine::Camera* camera : Engine::Camera::allCameras()) {
        if (!camera->isActiveAndEnabled() || camera->targetTexture != nullptr || (camera->cullingMask & layerBit) == 0)
            continue;
        if (Engine::GeometryUtility::TestPlanesAABB(Engine::GeometryUtility::CalculateFrustumPlanes(*camera),
                                                    renderer.bounds()))
            showing = camera;  // the cameras come in the order they draw
    }
    return showing;
}

/// A rectangle of the screen, in pixels from the bottom left.
struct ScreenBox {
    float x0 = std::numeric_limits<float>::max(), y0 = std::numeric_limits<float>::max();
    float x1 = std::numeric_limits<float>::lowest(), y1 = std::numeric_limits<float>::lowest();

    void Add(Engine::Vector2 p) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    void Add(const ScreenBox& b) {
        if (b.Empty()) return;
        Add(Engine::Vector2(b.x0, b.y0));
        Add(Engine::Vector2(b.x1, b.y1));
    }
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    float Width() const { return Empty() ? 0.0f : x1 - x0; }
    float Height() const { return Empty() ? 0.0f : y1 - y0; }
    float Area() const { return Width() * Height(); }
    bool Contains(Engine::Vector2 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
    ScreenBox Clipped(float width, float height) const {
        ScreenBox c = *this;
        c.x0 = std::max(c.x0, 0.0f), c.y0 = std::max(c.y0, 0.0f);
        c.x1 = std::min(c.x1, width), c.y1 = std::min(c.y1, height);
        return c;
    }
    static ScreenBox Overlap(const ScreenBox& a, const ScreenBox& b) {
        ScreenBox c;
        c.x0 = std::max(a.x0, b.x0), c.y0 = std::max(a.y0, b.y0);
        c.x1 = std::min(a.x1, b.x1), c.y1 = std::min(a.y1, b.y1);
        return c;
    }
};

/// The screen boxes of a text mesh's glyphs, four corners a glyph.
std::vector<ScreenBox> GlyphBoxes(const Engine::Mesh& mesh, const Engine::Matrix4x4& model,
                                  const std::function<Engine::Vector2(Engine::Vector3)>& toScreen) {
    std::vector<ScreenBox> boxes;
    const auto& vertices = mesh.vertices();
    for (std::size_t i = 0; i + 3 < vertices.size(); i += 4) {
        ScreenBox box;
        for (std::size_t k = i; k < i + 4; ++k) box.Add(toScreen(model.MultiplyPoint3x4(vertices[k])));
        if (!box.Empty()) boxes.push_back(box);
    }
    return boxes;
}

/// One text on screen: what it says, where it stands and how tall its glyphs are.
struct ShownText {
    std::string text;
    std::string path;
    Engine::GameObject* object = nullptr;
    ScreenBox box;             // around its glyphs, inside the screen
    float glyphHeight = 0.0f;  // of its tallest glyph, in pixels
};

/// The texts on screen: the renderers of the 3D texts and the canvas texts
/// that show a text, and the shown texts that are raw keys.
struct ShownTexts {
    std::vector<Engine::Renderer*> renderers;
    std::vector<Engine::Behaviour*> graphics;
    std::vector<std::string> rawKeys;
    std::vector<ShownText> shown;

    bool empty() const { return renderers.empty() && graphics.empty(); }

    static ShownTexts Find() {
        ShownTexts texts;
        const float width = static_cast<float>(Engine::Screen::width());
        const float height = static_cast<float>(Engine::Screen::height());
        auto add = [&](const std::string& text, Engine::GameObject* object, const std::vector<ScreenBox>& glyphs) {
            ShownText shown{text, Tamsel::Racing::ScreenControls::PathOf(*object), object, {}, 0.0f};
            for (const ScreenBox& glyph : glyphs) {
                const ScreenBox inside = glyph.Clipped(width, height);
                if (inside.Empty()) continue;
                shown.box.Add(inside);
                shown.glyphHeight = std::max(shown.glyphHeight, glyph.Height());
            }
            if (!shown.box.Empty()) texts.shown.push_back(std::move(shown));
        };
        auto addRenderer = [&](auto* text) {
            if (text->text().empty()) return;
            auto* renderer = text->template GetComponent<Engine::Renderer>();
            if (renderer == nullptr || !renderer->enabled()) return;
            const Engine::Camera* camera = CameraShowing(*renderer);
            if (camera == nullptr) return;
            texts.renderers.push_back(renderer);
            if (LooksLikeKey(text->text())) texts.rawKeys.push_back(text->text());
            if (const std::shared_ptr<Engine::Mesh> mesh = renderer->MeshForCamera(*camera)) {
                const Engine::Matrix4x4 model = renderer->DrawsInWorldSpace()
                                                    ? Engine::Matrix4x4::identity
                                                    : renderer->transform()->localToWorldMatrix();
                add(text->text(), renderer->gameObject(), GlyphBoxes(*mesh, model, [camera](Engine::Vector3 p) {
                        const Engine::Vector3 screen = camera->WorldToScreenPoint(p);
                        return Engine::Vector2(screen.x, screen.y);
                    }));
            }
        };
        for (auto* text : Engine::FindObjectsOfType<Engine::TextMesh>()) addRenderer(text);
        for (auto* text : Engine::FindObjectsOfType<Engine::MeshText>()) addRenderer(text);
        auto addGraphic = [&](auto* graphic) {
            if (!graphic->isActiveAndEnabled() || graphic->text().empty()) return;
            texts.graphics.push_back(graphic);
            if (LooksLikeKey(graphic->text())) texts.rawKeys.push_back(graphic->text());
            const auto* canvasRenderer = graphic->template GetComponent<Engine::CanvasRenderer>();
            const Engine::Canvas* canvas = graphic->canvas();
            if (canvasRenderer == nullptr || !canvasRenderer->mesh() || canvas == nullptr) return;
            const Engine::Camera* camera = canvas->RenderCamera();
            add(graphic->text(), graphic->gameObject(),
                GlyphBoxes(*canvasRenderer->mesh(), graphic->transform()->localToWorldMatrix(),
                           [camera](Engine::Vector3 p) {
                               return Engine::RectTransformUtility::WorldToScreenPoint(camera, p);
                           }));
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

/// The least height, in pixels at 1280x720, of a shown text's tallest glyph;
/// a text of small letters alone (no capital, digit or ascender) stands as
/// tall as its x-height, about three quarters of that.
constexpr float kLeastGlyphHeight = 12.0f;
constexpr float kLeastSmallLetterHeight = 9.0f;

/// The height a text's tallest glyph must reach: none for a text of marks
/// alone ("--", "^"), whose glyphs say nothing of its size.
std::optional<float> LeastGlyphHeight(std::string_view text) {
    bool letters = false, tall = false;
    for (const char c : text) {
        const bool upper = c >= 'A' && c <= 'Z', digit = c >= '0' && c <= '9', lower = c >= 'a' && c <= 'z';
        const bool other = static_cast<unsigned char>(c) >= 0x80;  // beyond ASCII: taken as tall
        letters = letters || upper || digit || lower || other;
        tall = tall || upper || digit || other || std::string_view("bdfhijklt").find(c) != std::string_view::npos;
    }
    if (!letters) return std::nullopt;
    return tall ? kLeastGlyphHeight : kLeastSmallLetterHeight;
}
/// Two texts cover each other when the box they share is more than this share of the smaller one.
constexpr float kMostSharedBox = 0.2f;

/// Whether one object is the other or lies below it.
bool IsWithin(const Engine::GameObject* object, const Engine::GameObject* root) {
    for (const Engine::Transform* t = object != nullptr ? object->transform() : nullptr; t != nullptr; t = t->parent())
        if (t->gameObject() == root) return true;
    return false;
}

/// A region of a texture, in pixels from its bottom left.
struct TextureRegion {
    const Engine::Texture2D* texture = nullptr;
    float x = 0, y = 0, width = 0, height = 0;
};

/// Whether a region of a texture shows a picture: more than one colour where
/// it is opaque inside its rim (a placeholder's flat square, with or without
/// a darker rim, or a plain face is one colour there).
bool ShowsAPicture(const TextureRegion& region) {
    if (region.texture == nullptr || region.width < 1 || region.height < 1) return false;
    const Engine::Texture2D& texture = *region.texture;
    const float insetX = region.width * 0.15f, insetY = region.height * 0.15f;
    const int x0 = static_cast<int>(region.x + insetX), x1 = static_cast<int>(region.x + region.width - insetX);
    const int y0 = static_cast<int>(region.y + insetY), y1 = static_cast<int>(region.y + region.height - insetY);
    std::set<std::uint32_t> colours;
    const int step = std::max(1, std::max(x1 - x0, y1 - y0) / 48);
    for (int y = std::max(0, y0); y < std::min(y1, texture.height()); y += step)
        for (int x = std::max(0, x0); x < std::min(x1, texture.width()); x += step) {
            const Engine::Color32 c(texture.GetPixel(x, y));
            if (c.a < 128) continue;
            colours.insert((std::uint32_t(c.r >> 4) << 8) | (std::uint32_t(c.g >> 4) << 4) | (c.b >> 4));
            if (colours.size() > 1) return true;
        }
    return false;
}

TextureRegion RegionOf(const Engine::Sprite* sprite) {
    if (sprite == nullptr || !sprite->texture()) return {};
    const Engine::Rect rect = sprite->textureRect();
    return {sprite->texture().get(), rect.x, rect.y, rect.width, rect.height};
}

/// The region of its atlas's texture a world-space UI sprite draws, from its image's texture coordinates.
TextureRegion RegionOf(const Tamsel::Sprites::TamselSprite& sprite) {
    const Tamsel::Sprites::SpriteData* data = sprite.CurrentSpriteData();
    std::shared_ptr<Engine::Material> material = sprite.CurrentLoadedMaterial();
    if (!material)
        if (const auto* renderer = sprite.GetComponent<Engine::MeshRenderer>()) material = renderer->sharedMaterial();
    if (data == nullptr || data->Uvs.empty() || !material) return {};
    const auto texture = std::dynamic_pointer_cast<Engine::Texture2D>(material->mainTexture());
    if (!texture) return {};
    float u0 = 1, v0 = 1, u1 = 0, v1 = 0;
    for (const Engine::Vector2& uv : data->Uvs)
        u0 = std::min(u0, uv.x), v0 = std::min(v0, uv.y), u1 = std::max(u1, uv.x), v1 = std::max(v1, uv.y);
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    return {texture.get(), u0 * w, v0 * h, (u1 - u0) * w, (v1 - v0) * h};
}

/// Where a renderer draws on the screen: its box as the camera that shows
/// most of it sees it (an overlay's camera may draw the same layers).
ScreenBox ScreenBoxOf(const Engine::Renderer& renderer) {
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    const int layerBit = 1 << renderer.gameObject()->layer();
    const Engine::Bounds bounds = renderer.bounds();
    ScreenBox best;
    for (const Engine::Camera* camera : Engine::Camera::allCameras()) {
        if (!camera->isActiveAndEnabled() || camera->targetTexture != nullptr || (camera->cullingMask & layerBit) == 0)
            continue;
        if (!Engine::GeometryUtility::TestPlanesAABB(Engine::GeometryUtility::CalculateFrustumPlanes(*camera), bounds))
            continue;
        ScreenBox box;
        for (int i = 0; i < 8; ++i) {
            const Engine::Vector3 corner(i & 1 ? bounds.max().x : bounds.min().x,
                                         i & 2 ? bounds.max().y : bounds.min().y,
                                         i & 4 ? bounds.max().z : bounds.min().z);
            const Engine::Vector3 screen = camera->WorldToScreenPoint(corner);
            box.Add(Engine::Vector2(screen.x, screen.y));
        }
        if (box.Clipped(width, height).Area() > best.Clipped(width, height).Area() || best.Empty()) best = box;
    }
    return best;
}

/// Where a canvas graphic draws on the screen: its rectangle's corners.
ScreenBox ScreenBoxOf(const Engine::Graphic& graphic) {
    ScreenBox box;
    const Engine::RectTransform* rect = graphic.rectTransform();
    const Engine::Canvas* canvas = graphic.canvas();
    if (rect == nullptr || canvas == nullptr) return box;
    for (const Engine::Vector3& corner : rect->GetWorldCorners())
        box.Add(Engine::RectTransformUtility::WorldToScreenPoint(canvas->RenderCamera(), corner));
    return box;
}

/// Where a control lies on the screen: its rectangle, or its collider's box
/// seen by the first camera that draws its layer.
ScreenBox ControlBox(const Engine::GameObject& control) {
    ScreenBox box;
    if (const auto* rect = control.GetComponent<Engine::RectTransform>()) {
        const Engine::Graphic* graphic = control.GetComponent<Engine::Graphic>();
        const Engine::Canvas* canvas = graphic != nullptr ? graphic->canvas() : nullptr;
        const Engine::Camera* camera = canvas != nullptr ? canvas->RenderCamera() : nullptr;
        for (const Engine::Vector3& corner : rect->GetWorldCorners())
            box.Add(Engine::RectTransformUtility::WorldToScreenPoint(camera, corner));
    } else if (const auto* collider = control.GetComponent<Engine::Collider>()) {
        const Engine::Bounds bounds = collider->bounds();
        for (const Engine::Camera* camera : Engine::Camera::allCameras()) {
            if (!camera->isActiveAndEnabled() || camera->targetTexture != nullptr ||
                (camera->cullingMask & (1 << control.layer())) == 0)
                continue;
            for (int i = 0; i < 8; ++i) {
                const Engine::Vector3 corner(i & 1 ? bounds.max().x : bounds.min().x,
                                             i & 2 ? bounds.max().y : bounds.min().y,
                                             i & 4 ? bounds.max().z : bounds.min().z);
                const Engine::Vector3 screen = camera->WorldToScreenPoint(corner);
                box.Add(Engine::Vector2(screen.x, screen.y));
            }
            break;
        }
    }
    return box;
}

/// Whether a control is a tap-anywhere area (a screen-wide catcher that goes
/// on, skips or closes), which needs no label: its collider or rectangle
/// covers more than half the screen.
bool TapsAnywhere(const Engine::GameObject& control) {
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    return ControlBox(control).Clipped(width, height).Area() > 0.5f * width * height;
}

/// Whether a control is a list's scroll surface or a swipe area: a finger
/// drags what lies under it (the list's entries, which carry their own
/// labels), so it needs none of its own.
bool DragsWhatItCovers(const Engine::GameObject& control) {
    return control.GetComponent<Tamsel::UI::Scrollers::ScrollTouchController>() != nullptr ||
           control.GetComponent<Tamsel::Racing::VehicleSelection::SwipeDetector>() != nullptr;
}

/// Pixels a world thing must cover on screen to show itself (a crate at 1280 x 720 covers several hundred).
constexpr float kLeastWorldControlArea = 100.0f;

/// Whether a control is a thing of the 3D world that a finger taps as itself
/// (a crate, a character): a mesh of its own, not a sprite, drawn by a
/// perspective camera on a layer the GUI camera does not draw, and more
/// than a speck. A tray cell or a flat quad of the interface is no such thing.
bool ShowsItselfInTheWorld(const Engine::GameObject& control) {
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    for (const Engine::MeshRenderer* renderer : control.GetComponentsInChildren<Engine::MeshRenderer>()) {
        if (!renderer->enabled() || renderer->GetComponent<Tamsel::Sprites::TamselSprite>() != nullptr) continue;
        const int layerBit = 1 << renderer->gameObject()->layer();
        // The GUI camera's layers are the interface's: they hold no world things.
        const Engine::Camera* gui = Tamsel::Cameras::CameraManager::IsInstanceNull()
                                        ? nullptr
                                        : Tamsel::Cameras::CameraManager::Instance()->GUICamera();
        if (gui != nullptr && (gui->cullingMask & layerBit) != 0) continue;
        const auto cameras = Engine::Camera::allCameras();
        const Engine::Bounds bounds = renderer->bounds();
        for (const Engine::Camera* camera : cameras) {
            if (!camera->isActiveAndEnabled() || camera->targetTexture != nullptr || camera->orthographic ||
                (camera->cullingMask & layerBit) == 0 ||
                !Engine::GeometryUtility::TestPlanesAABB(Engine::GeometryUtility::CalculateFrustumPlanes(*camera),
                                                         bounds))
                continue;
            if (ScreenBoxOf(*renderer).Clipped(width, height).Area() >= kLeastWorldControlArea) return true;
        }
    }
    return false;
}

/// What a scene says about itself: texts too small, texts covering each
/// other, controls with neither label nor icon.
struct SceneFaults {
    std::vector<std::string> smallTexts;
    std::vector<std::string> coveringTexts;
    std::vector<std::string> bareControls;

    static SceneFaults Find(const ShownTexts& texts) {
        SceneFaults faults;
        const auto& shown = texts.shown;
        for (const ShownText& text : shown)
            if (const std::optional<float> least = LeastGlyphHeight(text.text); least && text.glyphHeight < *least)
                faults.smallTexts.push_back("\"" + text.text + "\" (" + text.path + ") " +
                                            std::to_string(static_cast<int>(std::lround(text.glyphHeight))) + " px");
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                const ShownText& a = shown[i];
                const ShownText& b = shown[j];
                const float shared = ScreenBox::Overlap(a.box, b.box).Area();
                if (shared <= kMostSharedBox * std::min(a.box.Area(), b.box.Area())) continue;
                // A text's own shadow or outline: the same words, nearly in the same place.
                const float dx = std::abs(a.box.x0 - b.box.x0), dy = std::abs(a.box.y0 - b.box.y0);
                if (a.text == b.text && dx < 0.25f * a.box.Height() + 2 && dy < 0.25f * a.box.Height() + 2) continue;
                faults.coveringTexts.push_back("\"" + a.text + "\" (" + a.path + ") and \"" + b.text + "\" (" + b.path +
                                               ")");
            }
        // The pictures drawn: shown sprites and canvas images.
        struct DrawnPicture {
            const Engine::GameObject* object;
            TextureRegion region;
            ScreenBox box;  // where it is drawn
        };
        std::vector<DrawnPicture> pictures;
        for (auto* sprite : Engine::FindObjectsOfType<Engine::SpriteRenderer>())
            if (sprite->enabled() && sprite->gameObject()->activeInHierarchy())
                pictures.push_back({sprite->gameObject(), RegionOf(sprite->sprite().get()), ScreenBoxOf(*sprite)});
        for (auto* image : Engine::FindObjectsOfType<Engine::Image>())
            if (image->isActiveAndEnabled())
                pictures.push_back({image->gameObject(), RegionOf(image->sprite().get()), ScreenBoxOf(*image)});
        for (auto* sprite : Engine::FindObjectsOfType<Tamsel::Sprites::TamselSprite>()) {
            const auto* renderer = sprite->GetComponent<Engine::MeshRenderer>();
            if (sprite->isActiveAndEnabled() && renderer != nullptr && renderer->enabled())
                pictures.push_back({sprite->gameObject(), RegionOf(*sprite), ScreenBoxOf(*renderer)});
        }
        for (const Tamsel::Racing::ScreenControl& control : Tamsel::Racing::ScreenControls::Find()) {
            const Engine::GameObject* object = control.object.get();
            if (object == nullptr || TapsAnywhere(*object) || DragsWhatItCovers(*object)) continue;
            // A text within the control, drawn on it, or just before it on its row or
            // just above it in its column (a switch or a slider with its name
            // to its left or over it), or before it anywhere in the row the two
            // share (a settings row: its name at the left, its switch at the right).
            const ScreenBox box = ControlBox(*object);
            const Engine::GameObject* row = object;
            for (int up = 0; up < 3 && row->ParentObject() != nullptr; ++up) row = row->ParentObject();
            const bool labelled = std::any_of(shown.begin(), shown.end(), [&](const ShownText& text) {
                if (IsWithin(text.object, object) || text.box.Contains(control.point)) return true;
                if (box.Empty() || text.box.Empty()) return false;
                // Drawn on the control by a part of the same thing (a card's name along its foot).
                if (IsWithin(text.object, row) &&
                    box.Contains(Engine::Vector2((text.box.x0 + text.box.x1) / 2, (text.box.y0 + text.box.y1) / 2)))
                    return true;
                const float gap = std::max(box.Height(), text.box.Height());
                const float middle = (text.box.y0 + text.box.y1) / 2;
                const float column = (text.box.x0 + text.box.x1) / 2;
                const bool onRow = middle >= box.y0 && middle <= box.y1 && text.box.x1 <= box.x0;
                const bool before = onRow && (box.x0 - text.box.x1 <= gap || IsWithin(text.object, row));
                const bool over =
                    column >= box.x0 && column <= box.x1 && text.box.y1 <= box.y0 && box.y0 - text.box.y1 <= gap;
                return before || over;
            });
            // A picture within the control, or one drawn on it: under its tap
            // point or centred on its box (an icon beside the button's collider
            // object, as the tray's tabs hold theirs).
            const bool icon = std::any_of(pictures.begin(), pictures.end(), [&](const DrawnPicture& picture) {
                const Engine::Vector2 centre((picture.box.x0 + picture.box.x1) / 2,
                                             (picture.box.y0 + picture.box.y1) / 2);
                return (IsWithin(picture.object, object) || picture.box.Contains(control.point) ||
                        (!picture.box.Empty() && box.Contains(centre))) &&
                       ShowsAPicture(picture.region);
            });
            if (!labelled && !icon && !ShowsItselfInTheWorld(*object)) faults.bareControls.push_back(control.path);
        }
        return faults;
    }
};

/// What each scene is about, by the names of the objects that show it: its
/// subject must be drawn mostly inside the view and more than a speck.
const std::map<std::string, std::vector<std::string>, std::less<>>& Subjects() {
    static const std::map<std::string, std::vector<std::string>, std::less<>> subjects = {
        {"RXMainMenu", {"VehicleAnchor"}},                   // the car of the day on its podium
        {"RXPuzzleScene", {"SnappingGridObjectContainer"}},  // the puzzle's track and its gaps
        {"TrackSample", {"Track", "Car"}},
        {"TrackToolsSample", {"Track", "Car"}},
    };
    return subjects;
}
/// The least share of a subject's box inside the screen, and of the screen its box must cover.
constexpr float kLeastSubjectInside = 0.5f;
constexpr float kLeastSubjectCover = 0.0005f;  // about 30 x 15 pixels at 1280 x 720

/// The subjects of a scene that are missing, draw nothing or lie out of view.
std::vector<std::string> SubjectFaults(const std::string& scene) {
    std::vector<std::string> faults;
    const auto subjects = Subjects().find(scene);
    if (subjects == Subjects().end()) return faults;
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    for (const std::string& name : subjects->second) {
        Engine::GameObject* object = Engine::GameObject::Find(name);
        if (object == nullptr) {
            faults.push_back(name + " is not in the scene");
            continue;
        }
        ScreenBox box;
        bool draws = false;
        for (const Engine::Renderer* renderer : object->GetComponentsInChildren<Engine::Renderer>()) {
            if (!renderer->enabled()) continue;
            draws = true;
            box.Add(ScreenBoxOf(*renderer));
        }
        const float inside = box.Clipped(width, height).Area();
        if (!draws)
            faults.push_back(name + " draws nothing");
        else if (box.Empty())
            faults.push_back(name + " is in no camera's view");
        else if (inside < kLeastSubjectInside * box.Area())
            faults.push_back(name + " lies mostly outside the view");
        else if (inside < kLeastSubjectCover * width * height)
            faults.push_back(name + " is a speck (" + std::to_string(static_cast<int>(inside)) + " px)");
    }
    return faults;
}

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

constexpr const char* kSmall = "texts under 12 px";
constexpr const char* kCovering = "texts covering each other";
constexpr const char* kBare = "controls with neither label nor icon";
constexpr const char* kSubject = "subjects out of view";

/// Scenes with faults of a kind that are known and not mended yet: what they
/// show is printed, not failed. A scene mended leaves this table.
const std::map<std::string, std::set<std::string>, std::less<>>& KnownFaults() {
    // The benchmark's spare tray cell.
    static const std::map<std::string, std::set<std::string>, std::less<>> known = {
        {"RXBenchmarkScene", {kBare}},
        {"TierInitialization", {kBare}},
    };
    return known;
}

/// Fails on a scene's faults of one kind, unless they are known, and on a
/// known kind of fault the scene no longer shows.
using FaultTable = std::map<std::string, std::set<std::string>, std::less<>>;

void Expect(const std::string& scene, const std::string& kind, const std::vector<std::string>& faults,
            const FaultTable& table = KnownFaults()) {
    const auto known = table.find(scene);
    const bool isKnown = known != table.end() && known->second.contains(kind);
    if (faults.empty()) {
        if (isKnown) ADD_FAILURE() << "no " << kind << " any more: take the scene off the known faults";
        return;
    }
    std::string list;
    for (const std::string& fault : faults) list += "\n    " + fault;
    if (isKnown) {
        std::cout << "[ gallery  ] " << scene << ": known " << kind << ":" << list << "\n";
        return;
    }
    ADD_FAILURE() << kind << ":" << list;
}

/// The scenes RALLUX_GALLERY_SCENES names (all when it is not set).
std::vector<std::string> ScenesAsked(const std::vector<std::string>& scenes) {
    const char* asked = std::getenv("RALLUX_GALLERY_SCENES");
    if (asked == nullptr || *asked == '\0') return scenes;
    std::set<std::string, std::less<>> names;
    std::stringstream list(asked);
    for (std::string name; std::getline(list, name, ',');)
        if (!name.empty()) names.insert(name);
    std::vector<std::string> out;
    for (const std::string& scene : scenes)
        if (names.contains(scene)) out.push_back(scene);
    return out;
}

class SceneGallery : public EngineTesting::EngineTest {};

TEST_F(SceneGallery, EverySceneShowsAnOpaquePictureWithItsTextReadable) {
    const std::vector<std::string> scenes = ScenesAsked(Tamsel::Racing::SceneCatalog::Read().Scenes());
    ASSERT_FALSE(scenes.empty());
    const char* dirVariable = std::getenv("RALLUX_GALLERY_DIR");
    const fs::path galleryDir =
        dirVariable != nullptr && *dirVariable != '\0' ? fs::path(dirVariable) : fs::current_path() / "gallery";
    std::error_code made;
    fs::create_directories(galleryDir, made);
    Tamsel::Racing::ContactSheet sheet(320, 6);
    const bool development = Engine::Application::isDevelopmentBuild();

    for (const std::string& scene : scenes) {
        SCOPED_TRACE("scene " + scene);
        // A release build's picture: the development overlays stay off.
        Engine::Application::setIsDevelopmentBuild(false);
        RunnerOptions options;
        options.scene = scene;
        const long pictureFrame = PictureFrame(scene);
        options.frames = pictureFrame;
        options.screen = {1280, 720};
        options.dataDir = (dataDir() / scene).string();
        options.resourcesDir = EngineTesting::ResourcesDir();
        std::ostringstream out;
        std::ostringstream log;
        HeadlessRunner runner(options, {&out, &log, false});
        SceneLook look;
        SceneFaults faults;
        std::vector<std::string> subjectFaults;
        Picture shown;
        std::vector<std::string> rawKeys;
        RunnerStep step;
        step.afterFrame = [&](long frame) {
            if (frame != pictureFrame) return RunExitCode::Ok;
            shown = TakePicture();
            sheet.Add(Tamsel::Racing::ScreenShot::Capture());
            const ShownTexts texts = ShownTexts::Find();
            rawKeys = texts.rawKeys;
            faults = SceneFaults::Find(texts);
            subjectFaults = SubjectFaults(scene);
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
        EXPECT_TRUE(Engine::FileUtil::WriteAllAtomic(
            galleryDir / (scene + ".png"),
            std::string_view(reinterpret_cast<const char*>(shown.png.data()), shown.png.size())));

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
        Expect(scene, kSmall, faults.smallTexts);
        Expect(scene, kCovering, faults.coveringTexts);
        Expect(scene, kBare, faults.bareControls);
        Expect(scene, kSubject, subjectFaults);
    }
    Engine::Application::setIsDevelopmentBuild(development);
    std::string error;
    EXPECT_TRUE(sheet.Write(galleryDir / "contact-sheet.png", error)) << error;
}

/// The close-up of a track of the player's own with a best time for its
/// laps, opened over the stadium by a tap on the track's card: its texts
/// stand clear of each other (the best time above the laps), each of its
/// buttons sits on a face with its label on it, and the one back button shown
/// is the close-up's (the stadium's is covered).
struct OwnTrackCloseUp {
    static constexpr const char* kTrackId = "00000000-0000-4000-8000-000000000166";
    enum class Phase { Stadium, CloseUp, Done };
    Phase phase = Phase::Stadium;
    long next = 0;
    bool pictured = false;
    Picture shown;
    SceneFaults faults;
    std::vector<std::string> faceless;  // the card's share button and the close-up's controls on no face
    std::vector<std::string> backs;     // the "BACK" texts shown, not hidden behind the close-up
    std::string bestTime;

    static void WriteTrack(const fs::path& dataDir) {
        fs::create_directories(dataDir / "SaveFiles");
        const nlohmann::json record = {{"StageId", kTrackId},     {"StageName", "Green_Loop"},
                                       {"IsEmpty", false},        {"HasDisconnectedStartTrack", false},
                                       {"IsWorldwideMap", false}, {"LapsCount", 1}};
        const nlohmann::json slots = {{"0", record.dump()}};
        EXPECT_TRUE(
            Engine::FileUtil::WriteAllAtomic(dataDir / "SaveFiles" / "StageDataManagerSaveFile.json", slots.dump()));
    }

    static bool Idle(const char* key) {
        return ScreenFingers::TopViewKey() == key && ScreenFingers::FlowIdle() && ScreenFingers::TouchesHandled();
    }

    /// The controls under `prefix` a tap reaches that no button face of their own lies under.
    static std::vector<std::string> Faceless(const std::vector<ScreenControl>& controls, std::string_view prefix) {
        std::vector<const Tamsel::Sprites::TamselSprite*> faces;
        for (auto* sprite : Engine::FindObjectsOfType<Tamsel::Sprites::TamselSprite>())
            if (const auto* renderer = sprite->GetComponent<Engine::MeshRenderer>();
                sprite->isActiveAndEnabled() && renderer != nullptr && renderer->enabled())
                faces.push_back(sprite);
        std::vector<std::string> out;
        for (const ScreenControl& control : controls) {
            if (!control.object || control.path.find(prefix) == std::string::npos || TapsAnywhere(*control.object))
                continue;
            const bool onFace = std::any_of(faces.begin(), faces.end(), [&](const Tamsel::Sprites::TamselSprite* face) {
                return IsWithin(face->gameObject(), control.object.get()) &&
                       ScreenBoxOf(*face->GetComponent<Engine::MeshRenderer>()).Contains(control.point);
            });
            if (!onFace) out.push_back(control.path);
        }
        return out;
    }

    RunExitCode AfterFrame(long frame) {
        using namespace Tamsel::Racing;
        if (frame < next || Tamsel::Flow::FlowManager::IsInstanceNull()) return RunExitCode::Ok;
        const Engine::Camera* gui = ScreenFingers::GuiCamera();
        if (phase == Phase::Stadium) {
            if (!Idle("STADIUM") || gui == nullptr) return RunExitCode::Ok;
            for (const MapScrollDataItem* item : Engine::FindObjectsOfType<MapScrollDataItem>()) {
                const bool top = item->TopMapInfo() != nullptr && item->TopMapInfo()->StageData() &&
                                 item->TopMapInfo()->StageData()->StageId == kTrackId;
                const MapInfo* info = top ? item->TopMapInfo() : item->BottomMapInfo();
                const MapVisual* visual = top ? item->m_TopMapVisual.get() : item->m_BottomMapVisual.get();
                if (info == nullptr || !info->StageData() || info->StageData()->StageId != kTrackId ||
                    visual == nullptr || visual->MapButton() == nullptr)
                    continue;
                // The card's share button on its face.
                for (const std::string& path : Faceless(ScreenControls::Find(), "/Body/Upload"))
                    faceless.push_back(path);
                // The player has raced the track: a best time for its one lap.
                auto results = std::make_shared<Races::RaceResults>();
                results->UpdateBestTimes(61.25f, 1);
                Races::RaceResults::SaveRecord(kTrackId, results);
                next = frame + ScreenFingers::TapObject(gui, visual->MapButton()->transform()) + 10;
                phase = Phase::CloseUp;
                break;
            }
            return RunExitCode::Ok;
        }
        if (phase != Phase::CloseUp || !Idle("STADIUM_CLOSE_UP_POPUP")) return RunExitCode::Ok;
        if (!pictured) {
            pictured = true;
            next = frame + 40;  // the panels have slid in and the backdrop faded in
            return RunExitCode::Ok;
        }
        shown = TakePicture();
        const ShownTexts texts = ShownTexts::Find();
        faults = SceneFaults::Find(texts);
        const auto controls = ScreenControls::Find();
        // The close-up's backdrop hides what lies behind it: a text the GUI camera sees beyond it is not shown.
        auto* popup = dynamic_cast<StadiumCloseUpPopupView*>(Tamsel::Flow::FlowManager::Instance()->CurrentView());
        const Engine::Renderer* backdrop = popup != nullptr && popup->UIManager() != nullptr
                                               ? popup->UIManager()->m_BackgroundRenderer.get()
                                               : nullptr;
        const ScreenBox backdropBox = backdrop != nullptr ? ScreenBoxOf(*backdrop) : ScreenBox{};
        auto depth = [gui](const Engine::GameObject* object) {
            return gui->WorldToScreenPoint(object->transform()->position()).z;
        };
        for (const ShownText& text : texts.shown) {
            if (text.text == "0:01.25" || text.text == "1:01.25") bestTime = text.text;
            if (text.text != "BACK") continue;
            const bool behind = backdrop != nullptr && backdrop->enabled() &&
                                ScreenBox::Overlap(backdropBox, text.box).Area() >= text.box.Area() &&
                                depth(text.object) > depth(backdrop->gameObject());
            if (!behind) backs.push_back(text.path);
        }
        for (const std::string& path : Faceless(controls, "StadiumCloseUpPopup/")) faceless.push_back(path);
        phase = Phase::Done;
        Engine::Application::Quit();
        return RunExitCode::Ok;
    }
};

TEST_F(SceneGallery, AnOwnTracksCloseUpShowsItsBestTimeClearOfItsLapsAndEachButtonOnAFaceWithItsLabel) {
    const fs::path data = dataDir() / "own-track-close-up";
    OwnTrackCloseUp::WriteTrack(data);
    const bool development = Engine::Application::isDevelopmentBuild();
    Engine::Application::setIsDevelopmentBuild(false);  // a release build's picture
    RunnerOptions options;
    options.scene = "STADIUM";
    options.frames = 60 * 30;
    options.screen = {1280, 720};
    options.dataDir = data.string();
    options.resourcesDir = EngineTesting::ResourcesDir();
    std::ostringstream out;
    std::ostringstream log;
    HeadlessRunner runner(options, {&out, &log, false});
    auto drive = std::make_shared<OwnTrackCloseUp>();
    RunnerStep step;
    step.afterFrame = [drive](long frame) { return drive->AfterFrame(frame); };
    runner.AddStep(step);
    EXPECT_EQ(runner.Run(), RunExitCode::Ok) << out.str() << log.str();
    Engine::Application::setIsDevelopmentBuild(development);
    ASSERT_EQ(drive->phase, OwnTrackCloseUp::Phase::Done) << out.str() << log.str();
    const char* dirVariable = std::getenv("RALLUX_GALLERY_DIR");
    const fs::path galleryDir =
        dirVariable != nullptr && *dirVariable != '\0' ? fs::path(dirVariable) : fs::current_path() / "gallery";
    std::error_code made;
    fs::create_directories(galleryDir, made);
    EXPECT_TRUE(Engine::FileUtil::WriteAllAtomic(
        galleryDir / "StadiumCloseUpPopup-own-track.png",
        std::string_view(reinterpret_cast<const char*>(drive->shown.png.data()), drive->shown.png.size())));

    EXPECT_EQ(drive->bestTime, "1:01.25") << "the best time for the track's one lap is shown";
    Expect("StadiumCloseUpPopup", kCovering, drive->faults.coveringTexts, {});
    Expect("StadiumCloseUpPopup", kBare, drive->faults.bareControls, {});
    Expect("StadiumCloseUpPopup", kSmall, drive->faults.smallTexts, {});
    Expect("StadiumCloseUpPopup", "controls on no button face", drive->faceless, {});
    ASSERT_EQ(drive->backs.size(), 1u) << ::testing::PrintToString(drive->backs);
    EXPECT_TRUE(drive->backs.front().starts_with("StadiumCloseUpPopup/")) << drive->backs.front();
}

/// A puzzle opened as a returning player opens it (the main menu's challenge
/// button, then the zone's puzzle button): once its intro has handed over to
/// the builder camera, the puzzle's track and its gaps are in view, the start
/// and the end piece among them.
TEST_F(SceneGallery, APuzzleOpensWithItsTrackAndItsGapsInView) {
    const fs::path data = dataDir() / "puzzle-opening";
    const bool development = Engine::Application::isDevelopmentBuild();
    Engine::Application::setIsDevelopmentBuild(false);
    {
        // A first launch to the end of start-up: the player returns.
        RunnerOptions first;
        first.dataDir = data.string();
        first.resourcesDir = EngineTesting::ResourcesDir();
        first.stage = "ClosedCircuit";
        first.players = 0;
        first.frames = 30;
        std::ostringstream out;
        std::ostringstream log;
        HeadlessRunner runner(first, {&out, &log, false});
        ASSERT_EQ(runner.Run(), RunExitCode::Ok) << out.str() << log.str();
    }
    constexpr long kOpenedFrame = 2300;  // the intro's pan, finish line and tray are over
    RunnerOptions options;
    options.dataDir = data.string();
    options.resourcesDir = EngineTesting::ResourcesDir();
    options.screen = {1280, 720};
    options.inputFile = (EngineTesting::SourceDir() / "tests/app/scripts/ChallengeAccepted.json").string();
    options.frames = kOpenedFrame;
    std::ostringstream out;
    std::ostringstream log;
    HeadlessRunner runner(options, {&out, &log, false});
    std::vector<std::string> faults;
    std::string view;
    Picture shown;
    RunnerStep step;
    step.afterFrame = [&](long frame) {
        if (frame != kOpenedFrame) return RunExitCode::Ok;
        view = ScreenFingers::TopViewKey();
        shown = TakePicture();
        faults = SubjectFaults("RXPuzzleScene");
        const float width = static_cast<float>(Engine::Screen::width());
        const float height = static_cast<float>(Engine::Screen::height());
        for (const char* name : {"RaceStartX1_5", "EndPiece"}) {
            const Engine::GameObject* piece = Engine::GameObject::Find(name);
            ScreenBox box;
            if (piece != nullptr)
                for (const Engine::Renderer* renderer : piece->GetComponentsInChildren<Engine::Renderer>())
                    if (renderer->enabled()) box.Add(ScreenBoxOf(*renderer));
            const Engine::Vector2 middle((box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2);
            if (box.Empty() || !ScreenBox{0, 0, width, height}.Contains(middle))
                faults.push_back(std::string(name) + " is out of view");
        }
        return RunExitCode::Ok;
    };
    runner.AddStep(step);
    EXPECT_EQ(runner.Run(), RunExitCode::Ok) << out.str() << log.str();
    Engine::Application::setIsDevelopmentBuild(development);
    ASSERT_EQ(view, "PUZZLE_SCENE") << out.str();
    const char* dirVariable = std::getenv("RALLUX_GALLERY_DIR");
    const fs::path galleryDir =
        dirVariable != nullptr && *dirVariable != '\0' ? fs::path(dirVariable) : fs::current_path() / "gallery";
    std::error_code made;
    fs::create_directories(galleryDir, made);
    EXPECT_TRUE(Engine::FileUtil::WriteAllAtomic(
        galleryDir / "RXPuzzleScene-opened.png",
        std::string_view(reinterpret_cast<const char*>(shown.png.data()), shown.png.size())));
    Expect("RXPuzzleScene", kSubject, faults, {});
}

/// The main screens run as the notch phone (its cutout on the left, its safe
/// area 96 pixels in from each side of 1920 x 1080).
const std::vector<std::string>& NotchScreens() {
    static const std::vector<std::string> screens = {"RXMainMenu",
                                                     "RXBuilderScene",
                                                     "RXPuzzleScene",
                                                     "ChallengeZone",
                                                     "Stadium",
                                                     "CommunityStadium",
                                                     "Garage",
                                                     "CarSelection",
                                                     "CarCustomization",
                                                     "CarShowroom",
                                                     "StadiumCloseUpPopup",
                                                     "EndlessRunnerScene",
                                                     "RaceChallengeCarSelection",
                                                     "EndlessRunnerPausePopup"};
    return screens;
}

constexpr const char* kUnderNotch = "texts or controls outside the safe area";

/// The notch phone's screens whose faults are known and not mended yet.
const FaultTable& KnownNotchFaults() {
    // The puzzle's tray tabs still sliding in.
    static const FaultTable known = {
        {"RXPuzzleScene", {kUnderNotch}},
    };
    return known;
}

/// The shown texts and the controls a tap reaches that reach outside the safe area.
std::vector<std::string> OutsideSafeArea(const ShownTexts& texts) {
    std::vector<std::string> faults;
    const Engine::Rect safe = Engine::Screen::safeArea();
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    auto outside = [&](const ScreenBox& box) {
        const ScreenBox shown = box.Clipped(width, height);
        constexpr float slack = 1.0f;
        return !shown.Empty() && (shown.x0 < safe.x - slack || shown.x1 > safe.x + safe.width + slack ||
                                  shown.y0 < safe.y - slack || shown.y1 > safe.y + safe.height + slack);
    };
    for (const ShownText& text : texts.shown)
        if (outside(text.box)) faults.push_back("\"" + text.text + "\" (" + text.path + ")");
    for (const Tamsel::Racing::ScreenControl& control : Tamsel::Racing::ScreenControls::Find()) {
        const Engine::GameObject* object = control.object.get();
        if (object == nullptr || TapsAnywhere(*object)) continue;
        // A scrolling list's items and its touch surface run on past the
        // screen's edges: what scrolls in is what the player drags there.
        if (control.path.find("/ItemContainer") != std::string::npos || control.path.ends_with("/Surface")) continue;
        if (outside(ControlBox(*object))) faults.push_back(control.path);
    }
    return faults;
}

TEST_F(SceneGallery, MainScreensKeepToTheNotchPhonesSafeAreaWithoutCoveringTexts) {
    const std::vector<std::string> scenes = ScenesAsked(NotchScreens());
    if (scenes.empty()) GTEST_SKIP() << "RALLUX_GALLERY_SCENES names none of the main screens";
    const bool development = Engine::Application::isDevelopmentBuild();
    for (const std::string& scene : scenes) {
        SCOPED_TRACE("scene " + scene + " as the notch phone");
        Engine::Application::setIsDevelopmentBuild(false);
        RunnerOptions options;
        options.scene = scene;
        options.frames = kPictureFrame;
        options.device = "android-phone-notch";
        options.dataDir = (dataDir() / ("notch-" + scene)).string();
        options.resourcesDir = EngineTesting::ResourcesDir();
        std::ostringstream out;
        std::ostringstream log;
        HeadlessRunner runner(options, {&out, &log, false});
        bool taken = false;
        SceneFaults faults;
        std::vector<std::string> outside;
        RunnerStep step;
        step.afterFrame = [&](long frame) {
            if (frame != kPictureFrame) return RunExitCode::Ok;
            Engine::RenderPipeline::RequestFrame();
            Engine::RenderPipeline::RunFrameStep();
            const ShownTexts texts = ShownTexts::Find();
            faults = SceneFaults::Find(texts);
            outside = OutsideSafeArea(texts);
            taken = true;
            return RunExitCode::Ok;
        };
        runner.AddStep(step);
        EXPECT_EQ(runner.Run(), RunExitCode::Ok) << out.str() << log.str();
        ASSERT_TRUE(taken) << out.str() << log.str();
        EXPECT_EQ(Engine::Screen::width(), 1920);
        std::cout << "[ notch    ] " << scene << ": " << outside.size() << " outside the safe area, "
                  << faults.coveringTexts.size() << " covering texts\n";
        Expect(scene, kCovering, faults.coveringTexts, KnownNotchFaults());
        Expect(scene, kUnderNotch, outside, KnownNotchFaults());
    }
    Engine::Application::setIsDevelopmentBuild(development);
}

}  // namespace
