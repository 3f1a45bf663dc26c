/*
 * Keeps a ratio in [0, 1] and derives the value and the knob's place from it. Awake registers for
 * touches, hooks up the step buttons and measures the track between the bounds. Finger positions
 * (through UpdateRatio), button steps and SetCurrentValue all end in SetRatio, which stores the
 * state, moves the knob and then notifies observers. OnDestroy takes the button handlers and the
 * touch registration back.
 */
#include "framework/flow_ui/widgets/UISlider.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/content/FieldCodecs.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/cameras/CameraManager.h"

namespace Tamsel::UI {

namespace {

constexpr std::string_view kSliderLogTag = "UISlider";
// Shorter ranges and tracks count as none: the ratio stays 0.
constexpr float kSliderMinimumSpan = 1e-6f;

/// A button step handler keyed by the slider (so it can be taken back),
/// calling the slider only while it still exists.
UIButtonResponse SliderStepHandler(UISlider* slider, float direction) {
    // The lambda reads the ratio, ValueVelocity and frame time when it runs, so later changes to
    // them count. At 0.4 and a frame of 0.05 s, an up step takes 0.5 to 0.52 and a down step takes
    // it to 0.48.
    const Engine::Ref<UISlider> self = slider;
    return UIButtonResponse(
        slider,
        [self, direction] {
            if (UISlider* live = self.get())
                live->SetRatio(live->Ratio() + direction * live->ValueVelocity * Engine::Time::deltaTime());
        },
        direction > 0.0f ? 1 : 0);
}

}  // namespace

UISlider::UISlider() = default;
UISlider::~UISlider() = default;

// --- Life cycle -------------------------------------------------------------

void UISlider::Awake() {
    TouchableComponent = std::make_unique<Input::TouchableComponent>(this, true);
    TouchableComponent->RegisterTouchComponent(TouchPriority);
    Input::TouchHandler& handler = TouchableComponent->GetTouchHandler();
    handler.SwallowsTouches = SwallowsTouches;
    handler.HandleMultipleTouch = UseMultiTouches;

    // A camera assigned beforehand is kept; the GUI camera is only the fallback.
    if (Camera.get() == nullptr) Camera = Cameras::CameraManager::Instance()->GUICamera();

    // Both buttons or neither: with just one assigned, no step handler is added.
    if (UIButton* down = MinButton.get(), *up = MaxButton.get(); down != nullptr && up != nullptr) {
        down->ButtonDownResponse.Add(SliderStepHandler(this, -1.0f));
        up->ButtonDownResponse.Add(SliderStepHandler(this, 1.0f));
        SubjectsList.emplace_back(down);
        SubjectsList.emplace_back(up);
    }

    const Engine::Transform* minBound = MinBound.get();
    const Engine::Transform* maxBound = MaxBound.get();
    if (minBound != nullptr && maxBound != nullptr) {
        // Converted once into the slider's own space. Moving or turning the slider carries the
        // track along, but moving a bound node relative to it later does not change the track.
        MinLocalPosition = transform()->InverseTransformPoint(minBound->position());
        MaxLocalPosition = transform()->InverseTransformPoint(maxBound->position());
    } else {
        Debugging::Detamsel::LogErrorFormat(kSliderLogTag, this, "[UISlider] {0} needs both of its bounds.",
                                            gameObject()->name());
    }
    DistanceBetweenMinMax =
        IsHorizontal ? MaxLocalPosition.x - MinLocalPosition.x : MaxLocalPosition.y - MinLocalPosition.y;
    if (Slider.get() == nullptr)
        Debugging::Detamsel::LogErrorFormat(kSliderLogTag, this, "[UISlider] {0} has no knob.", gameObject()->name());
    // Comes last because placing the knob needs the bounds measured above. It also sends observers
    // the initial value.
    SetRatio(InitialRatio);
}

void UISlider::OnDestroy() {
    // The handlers were keyed by this slider when Awake added them, which is what lets them be
    // found and removed here.
    for (UIButton* button : {MinButton.get(), MaxButton.get()})
        if (button != nullptr) button->ButtonDownResponse.RemoveTarget(this);
    SubjectObserver::OnDestroy();
    if (TouchableComponent) TouchableComponent->UnregisterTouchComponent();
    TouchableComponent.reset();
}

// --- Value ----------------------------------------------------------------------

void UISlider::SetCurrentValue(float value) {
    const float range = MaxValue - MinValue;
    // For a range of 10 to 30, a value of 15 gives 0.25. Only the size of the range is tested, so
    // a reversed one works too: from 30 to 10, the same 15 gives 0.75. Values outside the range
    // are clamped by SetRatio.
    SetRatio(std::fabs(range) > kSliderMinimumSpan ? (value - MinValue) / range : 0.0f);
}

void UISlider::SetRatio(float ratio) {
    // A ratio that is not a number counts as 0.
    const float r = std::isnan(ratio) ? 0.0f : std::clamp(ratio, 0.0f, 1.0f);
    _ratio = r;
    _currentValue = MinValue + r * (MaxValue - MinValue);
    if (Engine::Transform* knob = Slider.get()) {
        const float z = knob->localPosition().z;
        // The other axis is set to 0 in the slider's space, so the knob stays on the slider's axis
        // even when the bounds lie beside it.
        const Engine::Vector3 local =
            IsHorizontal ? Engine::Vector3{MinLocalPosition.x + r * (MaxLocalPosition.x - MinLocalPosition.x), 0.0f, z}
                         : Engine::Vector3{0.0f, MinLocalPosition.y + r * (MaxLocalPosition.y - MinLocalPosition.y), z};
        knob->setPosition(transform()->TransformPoint(local));
    }
    // Sent after the ratio, value and knob are updated, so an observer reading them sees the new
    // state. It is sent even if the ratio did not change.
    NotifyObservers(_currentValue);
}

// --- Touches ----------------------------------------------------------------------

void UISlider::UpdateRatio(const Input::TouchEvent& touchEvent) {
    const Engine::Camera* camera = Camera.get();
    if (camera == nullptr) return;
    const Engine::Vector3 world = camera->ScreenToWorldPoint({touchEvent.Position.x, touchEvent.Position.y, 0.0f});
    const Engine::Vector3 p = transform()->InverseTransformPoint(world);
    // Guards the division below when the bounds coincide along the axis.
    if (std::fabs(DistanceBetweenMinMax) <= kSliderMinimumSpan) {
        SetRatio(0.0f);
        return;
    }
    // Offset and track length are both signed, so a reversed track works: with bounds at x 3 and
    // -1 the length is -4, and a finger at x 1 gives -2 / -4 = 0.5. A finger past either end falls
    // outside [0, 1] and is clamped by SetRatio.
    const float offset = IsHorizontal ? p.x - MinLocalPosition.x : p.y - MinLocalPosition.y;
    SetRatio(offset / DistanceBetweenMinMax);
}

bool UISlider::OnTouchBegan(const Input::TouchEvent& touchEvent) {
    UpdateRatio(touchEvent);
    return true;
}

void UISlider::OnTouchMoved(const Input::TouchEvent& touchEvent) { UpdateRatio(touchEvent); }

// The value was already reported by the began and moved touches, so lifting the finger leaves the
// last ratio in place.
void UISlider::OnTouchEnded(const Input::TouchEvent&) {}

// --- Fields ---------------------------------------------------------------------

void UISlider::DescribeFields(Engine::FieldTable<UISlider>& f) {
    // The ratio, the value and the measured track are not listed; Awake sets them again from these
    // fields.
    f.Field("MinButton", &UISlider::MinButton);
    f.Field("MinBound", &UISlider::MinBound);
    f.Field("MinValue", &UISlider::MinValue);
    f.Field("MaxButton", &UISlider::MaxButton);
    f.Field("MaxBound", &UISlider::MaxBound);
    f.Field("MaxValue", &UISlider::MaxValue);
    f.Field("ValueVelocity", &UISlider::ValueVelocity);
    f.Field("Slider", &UISlider::Slider);
    f.Field("TouchPriority", &UISlider::TouchPriority);
    f.Field("SwallowsTouches", &UISlider::SwallowsTouches);
    f.Field("Camera", &UISlider::Camera);
    f.Field("InitialRatio", &UISlider::InitialRatio);
    f.Field("IsHorizontal", &UISlider::IsHorizontal);
    f.Field("UseMultiTouches", &UISlider::UseMultiTouches);
}

}  // namespace Tamsel::UI
