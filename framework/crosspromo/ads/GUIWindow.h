// The base of the ad framework's immediate-mode windows: one shared window
// rectangle (centred, 100 pixels from the top, the screen's size over 1.3),
// a translucent black background, a font size from the smaller screen side,
// and the touches. While the pointer lies over the window the window takes
// them: the touch manager stops handling touches and the canvas UI's event
// system is disabled; when the pointer leaves, or the window goes, both come
// back.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/math/Rect.h"

namespace Engine {
class GUIStyle;
class Texture2D;
}  // namespace Engine

namespace Tamsel::Advertisement {

class GUIWindow : public Engine::Behaviour {
public:
    static constexpr float FONT_SCALE = 40.0f;

    /// Takes the touches (once): game touches and canvas input off.
    virtual void DisableTouches();
    /// Gives back the touches the window took.
    virtual void EnableTouches();
    bool HoldsTouches() const { return m_ConsoleTouchesEnabled; }

    static Engine::Rect ConsoleWindowRect();
    static void SetConsoleWindowRect(const Engine::Rect& rect);
    static float FontSize();

protected:
    /// The window's set-up: its size from the screen's and its background.
    void Awake() override;
    void OnDestroy() override;
    /// The GUI pass: the touches by the pointer, then the window.
    void OnGUI() override;
    /// Whether this window draws in this GUI pass.
    virtual bool IsWindowShown() const { return true; }
    /// The window's contents: the background over its area and the font size.
    virtual void DrawConsoleWindow(int id);

    static void SetUpWindow();
    /// The skin's button (words wrapped) and label styles, both stretching
    /// in height, at the window's font size.
    static const Engine::GUIStyle& ButtonStyle();
    static const Engine::GUIStyle& LabelStyle();
    static const std::shared_ptr<Engine::Texture2D>& BackgroundTexture();

private:
    bool m_ConsoleTouchesEnabled = false;  // the window has taken the touches
};

}  // namespace Tamsel::Advertisement
