/*
 * Turns a drag distance in inches into the event system's pixel threshold at start, and passes
 * selection changes to the current event system. The conversion takes the distance as a share of
 * the screen's physical height and applies that share to the camera's orthographic size.
 */
#include "framework/meta/ui/input/TUIEventSystem.h"

#include "engine/Debug.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace Tamsel::UI {

namespace {

/// Screen inches per screen height; 0 when the screen tells nothing.
float ScreenHeightInches() {
    // A dpi or height of 0 or less gives 0, which both callers test for before going on, so
    // nothing is divided by it.
    const float dpi = Engine::Screen::dpi();
    const int height = Engine::Screen::height();
    return dpi > 0.0f && height > 0 ? static_cast<float>(height) / dpi : 0.0f;
}

}  // namespace

void TUIEventSystem::Start() {
    Engine::EventSystem::Start();
    SetPhysicalDragThreshold(_canvas.get(), _thresholdInches);
    if (Engine::EventSystem* current = Engine::EventSystem::current(); current != nullptr && current->gameObject())
        Engine::Debug::Log(current->gameObject()->name());
}

void TUIEventSystem::SetPhysicalDragThreshold(const Engine::Canvas* canvas, float thresholdInches) {
    if (canvas == nullptr) return;
    const Engine::Camera* camera = canvas->worldCamera.get();
    if (camera == nullptr || ScreenHeightInches() <= 0.0f) return;  // a screen of unknown size keeps it
    setPixelDragThreshold(InchesToPixels(camera->orthographicSize, thresholdInches));
}

int TUIEventSystem::InchesToPixels(float orthographicSize, float inches) {
    const float heightInches = ScreenHeightInches();
    if (heightInches <= 0.0f) return 0;
    // A height of 1920 at 480 dpi is 4 inches; half an inch with an orthographic size of 960 gives
    // 0.5 / 4 * 960 = 120. The cast drops any fraction.
    return static_cast<int>(inches / heightInches * orthographicSize);
}

void TUIEventSystem::SetSelectedSceneNode(Engine::GameObject* selected) {
    if (Engine::EventSystem* current = Engine::EventSystem::current()) current->SetSelectedGameObject(selected);
}

void TUIEventSystem::DescribeFields(Engine::FieldTable<TUIEventSystem>& f) {
    f.Field("_canvas", &TUIEventSystem::_canvas);
    f.Field("_thresholdInches", &TUIEventSystem::_thresholdInches);
}

}  // namespace Tamsel::UI
