/*
 * Turns pointer drags, presses and directional moves into a value, and the value and size into the
 * handle's anchors. The input handlers work out a target and hand it to setValue, so Set does the
 * clamping, the change test, the redraw and the callback in one place. m_Value keeps the unsnapped
 * position while value() snaps it on reading. A drag relies on OnBeginDrag having stored the grab
 * offset that UpdateDrag subtracts on each move.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/Debug.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Mathf.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

RectTransform* Scrollbar::handleRect() const { return m_HandleRect.get(); }
void Scrollbar::setHandleRect(RectTransform* rect) {
    m_HandleRect = rect;
    UpdateVisuals();
}
void Scrollbar::setDirection(Direction direction) {
    m_Direction = direction;
    UpdateVisuals();
}
void Scrollbar::setSize(float size) {
    if (!std::isfinite(size)) return;
    m_Size = Mathf::Clamp01(size);
    UpdateVisuals();
}
void Scrollbar::setNumberOfSteps(int steps) {
    // A negative count becomes 0; 0 and 1 both mean no snapping.
    m_NumberOfSteps = std::max(0, steps);
    Set(m_Value, true);
    UpdateVisuals();
}

float Scrollbar::value() const {
    float v = m_Value;
    // With 5 steps a stored 0.55 gives round(2.2) / 4 = 0.5. The test for more than 1 also keeps
    // the divisor above 0.
    if (m_NumberOfSteps > 1) v = Mathf::Round(v * static_cast<float>(m_NumberOfSteps - 1)) / (m_NumberOfSteps - 1);
    return v;
}

void Scrollbar::Set(float input, bool sendCallback) {
    if (!std::isfinite(input)) {
        Debug::LogWarning("A scrollbar's value must be a finite number; the value is left as it was.", this);
        return;
    }
    // Both sides of the comparison are snapped values, so a small drag within one step stores its
    // raw position but neither redraws nor notifies.
    const float currentValue = value();
    m_Value = Mathf::Clamp01(input);
    if (currentValue == value()) return;
    UpdateVisuals();
    if (sendCallback) onValueChanged.Invoke(value());
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = m_HandleRect.get();
    if (handle == nullptr) return;
    Vector2 anchorMin = Vector2::zero, anchorMax = Vector2::one;
    // The handle travels over what its size leaves free: at size 0.2 and value 0.5 movement is
    // 0.4, giving anchors 0.4 to 0.6. Reversed, value 0.25 moves it 0.2 from the far end, to
    // anchors 0.6 to 0.8.
    const float movement = Mathf::Clamp01(value()) * (1.0f - m_Size);
    if (reverseValue()) {
        anchorMin[axis()] = 1.0f - movement - m_Size;
        anchorMax[axis()] = 1.0f - movement;
    } else {
        anchorMin[axis()] = movement;
        anchorMax[axis()] = movement + m_Size;
    }
    if (handle->anchorMin == anchorMin && handle->anchorMax == anchorMax) return;
    handle->anchorMin = anchorMin;
    handle->anchorMax = anchorMax;
    handle->ForceUpdateRectTransforms();
}

void Scrollbar::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* handle = m_HandleRect.get();
    RectTransform* container = handle != nullptr ? const_cast<RectTransform*>(handle->parentRect()) : nullptr;
    if (container == nullptr) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*container, eventData.position,
                                                                  eventData.pressEventCamera(), local))
        return;
    const Rect area = container->rect();
    // Measured from the container's lower left corner, with the grab offset taken out so the
    // handle doesn't jump to the pointer.
    const Vector2 handleCentre = local - m_Offset - Vector2(area.x, area.y);
    // Taking sizeDelta from the handle's size leaves the part its anchors span; half of that leads
    // from the centre to the low end of the span.
    const Vector2 handleCorner = handleCentre - Vector2((handle->rect().width - handle->sizeDelta.x) * 0.5f,
                                                        (handle->rect().height - handle->sizeDelta.y) * 0.5f);
    // In a container 200 wide at size 0.2, a centre at 100 puts the low end at 80; the free travel
    // is 160, so the value is 0.5. A handle that fills the area has no travel, and the drag is
    // ignored.
    const float remaining = (area.size())[axis()] * (1.0f - m_Size);
    if (!(remaining > 0.0f)) return;
    const float along = handleCorner[axis()] / remaining;
    setValue(reverseValue() ? 1.0f - along : along);
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    if (!MayDrag(eventData) || m_HandleRect.get() == nullptr) return;
    // A drag that begins outside the handle keeps a zero offset, which centres the handle on the
    // pointer.
    m_Offset = Vector2::zero;
    RectTransform& handle = *m_HandleRect;
    if (RectTransformUtility::RectangleContainsScreenPoint(handle, eventData.position, eventData.enterEventCamera())) {
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, eventData.position,
                                                                     eventData.pressEventCamera(), local))
            m_Offset = local - handle.rect().center();
    }
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    UpdateDrag(eventData);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    // The base call may select this object, and handlers run by that may destroy it; the local Ref
    // shows this before any member is read.
    Ref<Scrollbar> self(this);
    Selectable::OnPointerDown(eventData);
    if (self.get() == nullptr || !IsActive()) return;
    RectTransform* handle = m_HandleRect.get();
    if (handle == nullptr ||
        RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.position, eventData.enterEventCamera()))
        return;
    // Beside the handle: a page towards the pointer.
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.position,
                                                                  eventData.pressEventCamera(), local))
        return;
    const float towards = local[axis()] - (handle->rect().center())[axis()];
    const float page = m_Size > 0.0f ? m_Size : stepSize();
    // At value 0.5 and size 0.2, a press on the right gives 0.7 left to right, but 0.3 right to
    // left.
    setValue(value() + ((towards > 0.0f) != reverseValue() ? page : -page));
}

void Scrollbar::OnMove(AxisEventData& eventData) {
    if (!IsActive() || !IsInteractable() || navigation().mode != Navigation::Mode::Automatic) {
        Selectable::OnMove(eventData);
        return;
    }
    const bool horizontal = axis() == 0;
    float step = 0.0f;
    switch (eventData.moveDir) {
        case MoveDirection::Left:
            step = horizontal ? -stepSize() : 0.0f;
            break;
        case MoveDirection::Right:
            step = horizontal ? stepSize() : 0.0f;
            break;
        case MoveDirection::Up:
            step = horizontal ? 0.0f : stepSize();
            break;
        case MoveDirection::Down:
            step = horizontal ? 0.0f : -stepSize();
            break;
        case MoveDirection::None:
            break;
    }
    // A move across the bar's axis leaves the step at 0 and goes on to navigation. A move along it
    // is used up even at the ends, so the selection stays here.
    if (step == 0.0f) {
        Selectable::OnMove(eventData);
        return;
    }
    setValue(value() + (reverseValue() ? -step : step));
    eventData.Use();
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    // Clamps without notifying listeners; the redraw is called separately because Set returns
    // early when the value hasn't changed.
    Set(m_Value, false);
    UpdateVisuals();
}

void Scrollbar::OnRectTransformDimensionsChange() { UpdateVisuals(); }

void Scrollbar::OnAfterDeserialize() {
    // Loaded values bypass the setters, so non-finite ones fall back to the fields' defaults
    // before clamping.
    if (!std::isfinite(m_Value)) m_Value = 0.0f;
    if (!std::isfinite(m_Size)) m_Size = 0.2f;
    m_Value = Mathf::Clamp01(m_Value);
    m_Size = Mathf::Clamp01(m_Size);
}

void Scrollbar::DescribeFields(FieldTable<Scrollbar>& f) {
    f.Field("m_HandleRect", &Scrollbar::m_HandleRect);
    f.Field("m_Direction", &Scrollbar::m_Direction);
    f.Field("m_Value", &Scrollbar::m_Value);
    f.Field("m_Size", &Scrollbar::m_Size);
    f.Field("m_NumberOfSteps", &Scrollbar::m_NumberOfSteps);
}

}  // namespace Engine
