// The UI event system of the styled screens: its drag threshold is set in
// physical inches and turned into pixels on start, through the canvas's
// camera (units on screen) and the screen's dots per inch.
#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/ui/EventSystem.h"

namespace Engine {
class Canvas;
}

namespace Tamsel::UI {

class TUIEventSystem : public Engine::EventSystem {
public:
    /// Camera units of the canvas's world camera per (thresholdInches of the
    /// screen's height), truncated to whole pixels; nothing without a canvas
    /// or without a world camera.
    void SetPhysicalDragThreshold(const Engine::Canvas* canvas, float thresholdInches);
    /// inches / (screen height / dpi) * orthographic size, truncated.
    static int InchesToPixels(float orthographicSize, float inches);
    /// Selects the object in the current event system (null clears the
    /// selection); nothing without one.
    static void SetSelectedSceneNode(Engine::GameObject* selected);

    void Start() override;

    static void DescribeFields(Engine::FieldTable<TUIEventSystem>& f);

private:
    Engine::Ref<Engine::Canvas> _canvas;
    float _thresholdInches = 0.5f;
};

}  // namespace Tamsel::UI
