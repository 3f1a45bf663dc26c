// Scrolls a vertical scroll view so that a button selected by the
// directional input comes into view: a selected button whose rectangle
// reaches further than the edge padding beyond the screen scrolls the view
// towards it.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/Ease.h"
#include "framework/meta/ui/buttons/ITUIButton.h"

namespace Engine {
class Canvas;
class Component;
class RectTransform;
}  // namespace Engine

namespace Tamsel::UI {

class TUIScrollRect;

class TUIAutoScroller : public Engine::Behaviour {
public:
    /// Whether the rectangle lies on the screen, grown by `margin` pixels on
    /// every side when negative; throws ArgumentNullException for a missing
    /// canvas or rectangle.
    static bool IsRectTransformOnScreen(const Engine::Canvas* canvas, const Engine::RectTransform* rect, float margin);

    float EdgePadding() const { return _edgePadding; }
    TUIScrollRect* Scroller() const { return _scroller.get(); }
    /// Scrolls towards the rectangle's object.
    void ScrollTo(const Engine::RectTransform& target);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<TUIAutoScroller>& f);

private:
    void OnButtonSelected(Interfaces::ITUIButton* button);

    Engine::Tweening::Ease _easeType = Engine::Tweening::Ease::OutQuad;
    float _animationDuration = 0.5f;
    float _edgePadding = 100.0f;
    std::vector<Engine::Ref<Engine::Component>> _buttons;
    Engine::Ref<TUIScrollRect> _scroller;
    Engine::Ref<Engine::RectTransform> _scrollerRect;
};

}  // namespace Tamsel::UI
