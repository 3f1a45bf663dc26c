/*
 * Animates a layout element between a closed and an opened size by writing its preferred width and
 * height. Open shows the toggle objects, measures the content and runs a ratio from 0 to 1; Close
 * runs it from 1 to 0 and hides the objects at the end. Both tweens share one id, so starting
 * either stops the other. Whether the element is open or closed is not stored but read from the
 * preferred height, which makes the order of writes to that height matter. The four sizes are
 * checked for finite values before they are used for a new layout.
 */
#include "framework/meta/ui/controls/TUIExpandableLayoutElement.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Debug.h"
#include "engine/SystemInfo.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/meta/ui/TUIEaseText.h"
#include "framework/meta/ui/input/TUIEventSystem.h"
#include "framework/meta/ui/layout/CanvasElementEvents.h"

namespace Tamsel::UI {

namespace Tw = Engine::Tweening;

namespace {

constexpr std::string_view kTag = "TUIExpandableLayoutElement";

/// Keeps `field` when finite (and remembers it), else logs and puts back the last good value.
void KeepFinite(float& field, float& good, const char* name, const Engine::Object& owner) {
    // Rejects NaN and both infinities. If the last good value is 120 and the field becomes NaN,
    // the field returns to 120.
    if (std::isfinite(field)) {
        good = field;
        return;
    }
    Detamsel::LogErrorFormat(kTag, "{0} of {1} is not a finite number; it stays {2}.", name, owner.name(), good);
    field = good;
}

}  // namespace

void TUIExpandableLayoutElement::KeepFiniteSizes() {
    KeepFinite(_closedWidth, _goodClosedWidth, "_closedWidth", *this);
    KeepFinite(_closedHeight, _goodClosedHeight, "_closedHeight", *this);
    KeepFinite(_openedWidth, _goodOpenedWidth, "_openedWidth", *this);
    KeepFinite(_openedHeight, _goodOpenedHeight, "_openedHeight", *this);
}

void TUIExpandableLayoutElement::SetOpenedHeight(float value) {
    // The value is written first and checked afterwards, so a non-finite argument is logged and
    // the previous good height comes back.
    _openedHeight = value;
    KeepFiniteSizes();
}

void TUIExpandableLayoutElement::SetClosedHeight(float value) {
    _closedHeight = value;
    KeepFiniteSizes();
}

bool TUIExpandableLayoutElement::IsOpen() const {
    // The comparison is exact, so a height between the two sizes is neither open nor closed: with
    // 0 and 300, a half-way 150 fails both tests. An opened height of 0 never counts as open.
    return preferredHeight() > 0.0f && preferredHeight() == _openedHeight;
}

bool TUIExpandableLayoutElement::IsClosed() const {
    // -1 is the value UpdateConstraints writes to clear the height, and it counts as closed too.
    return preferredHeight() == -1.0f || preferredHeight() == _closedHeight;
}

void TUIExpandableLayoutElement::Awake() {
    TUILayoutElement::Awake();
    if (Engine::GameObject* object = gameObject()) _canvasElementEvents = object->GetComponent<CanvasElementEvents>();
    KeepFiniteSizes();
    // On devices at or below the memory limit both durations become zero, replacing the values set
    // on the element.
    if (Engine::SystemInfo::systemMemorySize() <= LowMemoryMegabytes) {
        _openDuration = 0.0f;
        _closeDuration = 0.0f;
    }
}

void TUIExpandableLayoutElement::OnEnable() {
    TUILayoutElement::OnEnable();
    if (CanvasElementEvents* events = _canvasElementEvents.get())
        events->LayoutCompleted.Add({this, &TUIExpandableLayoutElement::OnLayoutCompleted});
}

void TUIExpandableLayoutElement::OnDisable() {
    if (CanvasElementEvents* events = _canvasElementEvents.get())
        events->LayoutCompleted.Remove({this, &TUIExpandableLayoutElement::OnLayoutCompleted});
    TUILayoutElement::OnDisable();
}

void TUIExpandableLayoutElement::OnDestroy() {
    Tw::Tweens::Kill(static_cast<const Engine::Object*>(this));
    TUILayoutElement::OnDestroy();
}

void TUIExpandableLayoutElement::LateUpdate() {
    if (!_wasLayoutRebuilt) return;
    // Reset before the call, so one rebuild leads to at most one completion. Closed can therefore
    // also be raised without a call to Close.
    _wasLayoutRebuilt = false;
    if (IsClosed()) CloseCompleted();
}

void TUIExpandableLayoutElement::ApplyRatio(float ratio) {
    // An ease may overshoot its end, and the clamp keeps the size between the two limits. With
    // heights 40 and 240, ratio 0.25 gives 90, and 1.1 is cut to 1 and gives 240.
    ratio = std::clamp(ratio, 0.0f, 1.0f);
    setPreferredHeight(_closedHeight + ratio * (_openedHeight - _closedHeight));
    setPreferredWidth(_closedWidth + ratio * (_openedWidth - _closedWidth));
}

void TUIExpandableLayoutElement::Open() {
    const Engine::Ref<TUIExpandableLayoutElement> self(this);
    OpenStarted.Invoke();
    // A listener of OpenStarted may destroy this element, so nothing of it is touched before this
    // check.
    if (!self) return;
    // The objects must be active before UpdateConstraints, which measures only active children.
    for (const auto& object : _toggleObjects)
        if (Engine::GameObject* go = object.get()) go->SetActive(true);
    UpdateConstraints();
    const auto* id = static_cast<const Engine::Object*>(this);
    Tw::Tweens::Kill(id);
    // The start is fixed at 0, so opening begins from the closed size even when it interrupts a
    // half-finished close.
    auto tween = Tw::Tweens::To<float>([] { return 0.0f; },
                                       [self](float ratio) {
                                           if (self) self->ApplyRatio(ratio);
                                       },
                                       1.0f, _openDuration);
    tween.SetEase(_openEaseType).SetTarget(id).OnComplete([self] {
        if (self) self->Opened.Invoke();
    });
}

void TUIExpandableLayoutElement::Close() {
    const Engine::Ref<TUIExpandableLayoutElement> self(this);
    const auto* id = static_cast<const Engine::Object*>(this);
    Tw::Tweens::Kill(id);
    // Starts from the full opened size whatever the current one is. The toggle objects stay active
    // while the element shrinks; CloseCompleted turns them off.
    auto tween = Tw::Tweens::To<float>([] { return 1.0f; },
                                       [self](float ratio) {
                                           if (self) self->ApplyRatio(ratio);
                                       },
                                       0.0f, _closeDuration);
    tween.SetEase(_closeEaseType).SetTarget(id).OnComplete([self] {
        if (self) self->CloseCompleted();
    });
}

void TUIExpandableLayoutElement::CloseCompleted() {
    for (const auto& object : _toggleObjects)
        if (Engine::GameObject* go = object.get()) go->SetActive(false);
    // Clears the selection whatever it was, so it cannot stay on an object that was just hidden.
    TUIEventSystem::SetSelectedSceneNode(nullptr);
    // Raised last, so listeners find the objects already inactive.
    Closed.Invoke();
}

void TUIExpandableLayoutElement::UpdateConstraints() {
    KeepFiniteSizes();
    // Must be read before the height is cleared below, since IsOpen would then be false.
    const bool wasOpen = IsOpen();
    float height = 0.0f;
    // Cleared before measuring, so the previous height does not feed into the new one and the
    // element can also shrink.
    setPreferredHeight(-1.0f);
    if (_matchContentWidth || _matchContentHeight) {
        Engine::RectTransform* own = rectTransform();
        if (own != nullptr) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(own);
        float width = 0.0f;
        if (Engine::GameObject* object = gameObject())
            for (Engine::RectTransform* rect : object->GetComponentsInChildren<Engine::RectTransform>(false)) {
                // Takes the largest preferred size, not the sum: heights 80, 300 and 120 give 300.
                width = std::max(width, Engine::LayoutUtility::GetPreferredWidth(rect));
                height = std::max(height, Engine::LayoutUtility::GetPreferredHeight(rect));
            }
        if (_matchContentWidth) _openedWidth = width;
    }
    if (!_matchContentHeight) height = _openedHeight;
    constexpr float kLargest = std::numeric_limits<float>::max();
    const float previousOpenedHeight = _openedHeight;
    _closedHeight = std::clamp(_closedHeight, 0.0f, kLargest);
    _closedWidth = std::clamp(_closedWidth, 0.0f, kLargest);
    _openedWidth = std::clamp(_openedWidth, 0.0f, kLargest);
    // A non-finite measurement keeps the previous opened height. It is tested before the clamp,
    // which would turn infinity into the largest float and let NaN through.
    _openedHeight = std::isfinite(height) ? std::clamp(height, 0.0f, kLargest) : previousOpenedHeight;
    // Stores the clamped sizes as the new good values; a NaN width that passed the clamp is put
    // back here.
    KeepFiniteSizes();
    // An element that was open takes the new size at once, without animation. Otherwise the height
    // stays at -1 until something writes it, such as the tween started by Open.
    if (wasOpen) {
        setPreferredHeight(_openedHeight);
        setPreferredWidth(_openedWidth);
    }
}

void TUIExpandableLayoutElement::DescribeFields(Engine::FieldTable<TUIExpandableLayoutElement>& f) {
    f.Field("_closedWidth", &TUIExpandableLayoutElement::_closedWidth);
    f.Field("_closedHeight", &TUIExpandableLayoutElement::_closedHeight);
    f.Field("_openedWidth", &TUIExpandableLayoutElement::_openedWidth);
    f.Field("_openedHeight", &TUIExpandableLayoutElement::_openedHeight);
    f.Field("_matchContentWidth", &TUIExpandableLayoutElement::_matchContentWidth);
    f.Field("_matchContentHeight", &TUIExpandableLayoutElement::_matchContentHeight);
    f.Field("_openDuration", &TUIExpandableLayoutElement::_openDuration);
    f.Field("_closeDuration", &TUIExpandableLayoutElement::_closeDuration);
    // The eases are described as text through a pair of converters, unlike the plain fields around
    // them.
    f.Text("_openEaseType", &TUIExpandableLayoutElement::_openEaseType, &EaseToText, &EaseFromText);
    f.Text("_closeEaseType", &TUIExpandableLayoutElement::_closeEaseType, &EaseToText, &EaseFromText);
    f.Field("_toggleObjects", &TUIExpandableLayoutElement::_toggleObjects);
}

}  // namespace Tamsel::UI
