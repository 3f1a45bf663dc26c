/*
 * Listens to the Selected event of the buttons found below its object and moves the scroll view
 * when the selected one is too far off the screen. Awake collects the scroll view and the buttons
 * once, and enabling and disabling only attach and detach the handler. A selection is tested
 * against the screen first, and only a failed test starts a scroll. The scroll is a tween
 * registered under this component, so a new scroll or the component's destruction can stop it.
 */
#include "framework/meta/ui/controls/TUIAutoScroller.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/core/Exceptions.h"
#include "framework/meta/ui/TUIEaseText.h"
#include "framework/meta/ui/controls/TUIWrappers.h"

namespace Tamsel::UI {

namespace Tw = Engine::Tweening;

bool TUIAutoScroller::IsRectTransformOnScreen(const Engine::Canvas* canvas, const Engine::RectTransform* rect,
                                              float margin) {
    if (canvas == nullptr) throw ArgumentNullException("canvas");
    if (rect == nullptr) throw ArgumentNullException("rectTransform");
    auto corners = rect->GetWorldCorners();
    // Corners of an overlay canvas are used as screen pixels directly; for the other render modes
    // they are first projected through the canvas camera.
    if (canvas->renderMode != Engine::RenderMode::ScreenSpaceOverlay)
        for (auto& corner : corners) {
            const Engine::Vector2 screen =
                Engine::RectTransformUtility::WorldToScreenPoint(canvas->worldCamera.get(), corner);
            corner = Engine::Vector3(screen.x, screen.y, 0.0f);
        }
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    // Corner 0 is tested against the lower left of the screen and corner 2 against the upper
    // right. With margin -100, a left edge at -80 gives 20 and passes, while one at -120 gives -20
    // and fails.
    return corners[0].x - margin >= 0.0f && corners[0].y - margin >= 0.0f && corners[2].x + margin <= width &&
           corners[2].y + margin <= height;
}

void TUIAutoScroller::ScrollTo(const Engine::RectTransform& target) {
    TUIScrollRect* scroller = _scroller.get();
    if (scroller == nullptr) return;
    Engine::RectTransform* content = scroller->content();
    if (content == nullptr) return;
    const float contentHeight = content->rect().height;
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // heights, before the division below.
    if (!(contentHeight > 0.0f)) return;
    const float bottom = content->GetWorldCorners()[0].y;
    // The position is measured from the content's bottom, and three quarters of the height already
    // counts as the full range. With height 2000 and bottom -500, a target at y 250 gives 750 /
    // 1500 = 0.5, and one at y 1000 or above gives 1.
    const float goal = std::clamp((target.transform()->position().y - bottom) / (0.75f * contentHeight), 0.0f, 1.0f);
    const auto* id = static_cast<const Engine::Object*>(this);
    // Stops the previous scroll, so that two tweens do not write the position at the same time.
    Tw::Tweens::Kill(id);
    // The tween can outlive the scroll view, so its callbacks hold a checked reference instead of
    // the raw pointer.
    const Engine::Ref<TUIScrollRect> view(scroller);
    auto tween = Tw::Tweens::To<float>([view] { return view ? view->verticalNormalizedPosition() : 0.0f; },
                                       [view](float value) {
                                           if (view) view->setVerticalNormalizedPosition(value);
                                       },
                                       goal, _animationDuration);
    tween.SetEase(_easeType).SetTarget(id);
}

void TUIAutoScroller::OnButtonSelected(Interfaces::ITUIButton* button) {
    auto* component = dynamic_cast<Engine::Component*>(button);
    if (component == nullptr || !_scrollerRect) return;
    Engine::RectTransform* rect = component->GetComponent<Engine::RectTransform>();
    if (rect == nullptr) return;
    Engine::GameObject* scrollerObject = _scrollerRect->gameObject();
    const Engine::Canvas* canvas =
        scrollerObject != nullptr ? scrollerObject->GetComponentInParent<Engine::Canvas>(true) : nullptr;
    if (canvas == nullptr) return;
    // The padding is negated because a negative margin widens the accepted area beyond the screen
    // edges.
    if (!IsRectTransformOnScreen(canvas, rect, -_edgePadding)) ScrollTo(*rect);
}

void TUIAutoScroller::Awake() {
    Engine::GameObject* object = gameObject();
    if (object == nullptr) return;
    _scroller = object->GetComponentInChildren<TUIScrollRect>(true);
    if (TUIScrollRect* scroller = _scroller.get()) _scrollerRect = scroller->GetComponent<Engine::RectTransform>();
    // Inactive buttons are included, so they are heard once shown; buttons added after Awake are
    // not in the list.
    for (Interfaces::ITUIButton* button : object->GetComponentsInChildren<Interfaces::ITUIButton>(true))
        if (auto* component = dynamic_cast<Engine::Component*>(button)) _buttons.emplace_back(component);
}

void TUIAutoScroller::OnEnable() {
    for (const auto& ref : _buttons)
        if (auto* button = dynamic_cast<Interfaces::ITUIButton*>(ref.get()))
            button->AddSelected({this, &TUIAutoScroller::OnButtonSelected});
}

void TUIAutoScroller::OnDisable() {
    for (const auto& ref : _buttons)
        if (auto* button = dynamic_cast<Interfaces::ITUIButton*>(ref.get()))
            button->RemoveSelected({this, &TUIAutoScroller::OnButtonSelected});
}

// Must use the same Object pointer that ScrollTo gave as the tween's target, or the tween is not
// found.
void TUIAutoScroller::OnDestroy() { Tw::Tweens::Kill(static_cast<const Engine::Object*>(this)); }

void TUIAutoScroller::DescribeFields(Engine::FieldTable<TUIAutoScroller>& f) {
    f.Text("_easeType", &TUIAutoScroller::_easeType, &EaseToText, &EaseFromText);
    f.Field("_animationDuration", &TUIAutoScroller::_animationDuration);
    f.Field("_edgePadding", &TUIAutoScroller::_edgePadding);
}

}  // namespace Tamsel::UI
