/*
 * Keeps the window's rectangle, font size, styles and background in one state that every GUIWindow
 * uses, while the flag for taken touches belongs to each window. Awake fills in the rectangle and
 * the background. A GUI pass then refreshes the styles, settles the touches by the pointer and
 * draws, and the contents callback works out the font size that the next pass starts from. An
 * application reset puts the shared state back to its defaults, so the rectangle is empty until a
 * window is set up again.
 */
#include "framework/crosspromo/ads/GUIWindow.h"

#include <algorithm>
#include <optional>

#include "engine/Application.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUISkin.h"
#include "engine/gui/GUIStyle.h"
#include "engine/input/Input.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/EventSystem.h"
#include "framework/flow_ui/input/TouchManager.h"

namespace Tamsel::Advertisement {

namespace {

struct GUIWindowShared {
    float fontSize = 16.0f;
    float windowW = 0.0f;
    float windowH = 0.0f;
    Engine::Rect windowRect;
    std::shared_ptr<Engine::Texture2D> background;
    Engine::Ref<Engine::EventSystem> eventSystem;  // found on the first draw
    bool eventSystemLooked = false;
    // The windows' own copies of the skin's button and label styles.
    std::optional<Engine::GUIStyle> button;
    std::optional<Engine::GUIStyle> label;
};

// The initialiser of s_Hooked runs on the first call alone, so the reset hook is registered once,
// however often the state is asked for.
GUIWindowShared& Shared() {
    static GUIWindowShared s_Shared;
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Advertisement.GUIWindow", [] { s_Shared = GUIWindowShared(); });
        return true;
    }();
    (void)s_Hooked;
    return s_Shared;
}

/// The pointer as the GUI pass samples it (the mouse on a desktop, else the
/// first touch), in GUI pixels from the top left; off the screen without one.
Engine::Vector2 Pointer() {
    // Input positions count up from the bottom edge and GUI positions down from the top: on a
    // screen 1080 high, a mouse y of 1000 becomes 80.
    const auto height = static_cast<float>(Engine::Screen::height());
    if (Engine::Input::isDesktop()) {
        const Engine::Vector3 mouse = Engine::Input::mousePosition();
        return {mouse.x, height - mouse.y};
    }
    if (Engine::Input::touchCount() > 0) {
        const Engine::Touch touch = Engine::Input::GetTouch(0);
        return {touch.position.x, height - touch.position.y};
    }
    // This point lies outside the rectangle that SetUpWindow makes, so lifting the last finger
    // gives the touches back.
    return {-1.0f, -1.0f};
}

}  // namespace

void GUIWindow::SetUpWindow() {
    GUIWindowShared& shared = Shared();
    const auto width = static_cast<float>(Engine::Screen::width());
    const auto height = static_cast<float>(Engine::Screen::height());
    // A 1300 by 1950 screen gives a window of 1000 by 1500 at x 150, y 100. Each Awake runs this
    // again, which recentres the window for all instances.
    shared.windowW = width / 1.3f;
    shared.windowH = height / 1.3f;
    shared.windowRect = {(width - shared.windowW) / 2.0f, 100.0f, shared.windowW, shared.windowH};
    // One texel is enough, since it is stretched over the whole window; the alpha of 0.7 lets the
    // game show through.
    auto texture = std::make_shared<Engine::Texture2D>(1, 1, Engine::TextureFormat::RGBA32, false);
    texture->SetPixel(0, 0, Engine::Color(0.0f, 0.0f, 0.0f, 0.7f));
    texture->Apply();
    shared.background = std::move(texture);
}

const std::shared_ptr<Engine::Texture2D>& GUIWindow::BackgroundTexture() { return Shared().background; }
Engine::Rect GUIWindow::ConsoleWindowRect() { return Shared().windowRect; }
void GUIWindow::SetConsoleWindowRect(const Engine::Rect& rect) { Shared().windowRect = rect; }
float GUIWindow::FontSize() { return Shared().fontSize; }

void GUIWindow::Awake() { SetUpWindow(); }

// A window destroyed under the pointer gets no further GUI pass, so without this the game's input
// would stay off.
void GUIWindow::OnDestroy() { EnableTouches(); }

// m_ConsoleTouchesEnabled is true while this window holds the touches. It makes repeated passes
// cheap, and it keeps EnableTouches from switching on input that this window did not take.
void GUIWindow::DisableTouches() {
    if (m_ConsoleTouchesEnabled) return;
    if (!Input::TouchManager::IsInstanceNull()) Input::TouchManager::Instance()->SetIsHandlingTouches(false);
    if (Engine::EventSystem* events = Shared().eventSystem.get()) events->setEnabled(false);
    m_ConsoleTouchesEnabled = true;
}

void GUIWindow::EnableTouches() {
    if (!m_ConsoleTouchesEnabled) return;
    if (!Input::TouchManager::IsInstanceNull()) Input::TouchManager::Instance()->SetIsHandlingTouches(true);
    if (Engine::EventSystem* events = Shared().eventSystem.get()) events->setEnabled(true);
    m_ConsoleTouchesEnabled = false;
}

void GUIWindow::OnGUI() {
    if (!IsWindowShown()) return;
    GUIWindowShared& shared = Shared();
    const Engine::GUISkin& skin = Engine::GUI::skin();
    // The styles are copied afresh in each pass, so the changes below stay out of the skin that
    // other GUI code draws with.
    shared.button = skin.button;
    shared.button->wordWrap = true;
    shared.button->stretchHeight = true;
    shared.button->fontSize = static_cast<int>(shared.fontSize);
    shared.label = skin.label;
    shared.label->stretchHeight = true;
    shared.label->fontSize = static_cast<int>(shared.fontSize);
    // The identity matrix makes the window use plain screen pixels, the space Pointer() answers
    // in; the caller's matrix is put back at the end.
    const Engine::Matrix4x4 previous = Engine::GUI::matrix();
    Engine::GUI::setMatrix(Engine::Matrix4x4::identity);
    // The flag, not the reference, records the search, so a scene without an event system is not
    // searched on every pass. The lookup must precede the touch calls, which use its result.
    if (!shared.eventSystemLooked) {
        shared.eventSystemLooked = true;
        shared.eventSystem = Engine::Ref<Engine::EventSystem>(Engine::EventSystem::current());
    }
    if (shared.windowRect.Contains(Pointer()))
        DisableTouches();
    else
        EnableTouches();
    // The returned rectangle is stored, so the next pass tests the pointer against the window
    // where it was last drawn.
    shared.windowRect = Engine::GUI::Window(
        0, shared.windowRect, [this](int id) { DrawConsoleWindow(id); }, Engine::GUIContent(""), skin.textArea);
    Engine::GUI::setMatrix(previous);
}

void GUIWindow::DrawConsoleWindow(int /*id*/) {
    GUIWindowShared& shared = Shared();
    if (shared.background)
        Engine::GUI::DrawTexture({0.0f, 0.0f, shared.windowRect.width, shared.windowRect.height}, shared.background);
    // Taking the smaller side gives the same size in both orientations: 1080 by 1920 and 1920 by
    // 1080 both give 1080 / 40 = 27.
    const auto smaller = static_cast<float>(std::min(Engine::Screen::width(), Engine::Screen::height()));
    shared.fontSize = smaller / FONT_SCALE;
    // OnGUI set these styles with the previous size, so they are corrected here for contents drawn
    // after this call.
    if (shared.button) shared.button->fontSize = static_cast<int>(shared.fontSize);
    if (shared.label) shared.label->fontSize = static_cast<int>(shared.fontSize);
}

// Falls back to the skin's style before the first pass and after a reset. The reference leads into
// state that the next pass rewrites, so fetch it again for each draw.
const Engine::GUIStyle& GUIWindow::ButtonStyle() {
    GUIWindowShared& shared = Shared();
    return shared.button ? *shared.button : Engine::GUI::skin().button;
}

const Engine::GUIStyle& GUIWindow::LabelStyle() {
    GUIWindowShared& shared = Shared();
    return shared.label ? *shared.label : Engine::GUI::skin().label;
}

}  // namespace Tamsel::Advertisement
