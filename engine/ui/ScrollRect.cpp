/*
 * Scrolls a content rectangle inside a view by changing the content's anchored position. Dragging,
 * the wheel, the scrollbars and direct calls each move the content at once; LateUpdate then adds
 * spring-back and inertia, measures the drag speed, and updates the bars and listeners if anything
 * changed. Limits are judged on m_ViewBounds and m_ContentBounds, both in the view's local space,
 * so UpdateBounds must run after a move and before CalculateOffset. The previous position and
 * bounds are kept to detect change and to derive velocity.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Mathf.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Scrollbar.h"

namespace Engine {

namespace {

/// How far a pull of `overStretching` past the end shows in a view `viewSize` long.
float RubberDelta(float overStretching, float viewSize) {
    // Written as a negated test so that NaN is turned away along with zero and negative lengths.
    if (!(viewSize > 0.0f)) return 0.0f;
    // The result grows ever more slowly and stays below the view's length: in a view of 100, a
    // pull of 100 shows as (1 - 1 / 1.55) * 100, about 35.5.
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

}  // namespace

RectTransform* ScrollRect::content() const { return m_Content.get(); }
void ScrollRect::setContent(RectTransform* content) { m_Content = content; }
RectTransform* ScrollRect::viewport() const { return m_Viewport.get(); }
void ScrollRect::setViewport(RectTransform* viewport) { m_Viewport = viewport; }
RectTransform* ScrollRect::viewRect() const {
    // Without a viewport of its own, the element's own rectangle is the view.
    if (RectTransform* v = m_Viewport.get()) return v;
    return rectTransform();
}

Scrollbar* ScrollRect::horizontalScrollbar() const { return m_HorizontalScrollbar.get(); }
void ScrollRect::setHorizontalScrollbar(Scrollbar* scrollbar) { LinkScrollbar(m_HorizontalScrollbar, scrollbar, 0); }
Scrollbar* ScrollRect::verticalScrollbar() const { return m_VerticalScrollbar.get(); }
void ScrollRect::setVerticalScrollbar(Scrollbar* scrollbar) { LinkScrollbar(m_VerticalScrollbar, scrollbar, 1); }

// A new delegate is built for each Add and each Remove, so removal relies on the owner and the
// axis key identifying the listener, not on the lambda.
Tamsel::Delegate<void(float)> ScrollRect::ScrollbarListener(int axis) {
    return Tamsel::Delegate<void(float)>(
        this, [this, axis](float v) { OnScrollbarValue(axis, v); }, static_cast<std::uintptr_t>(axis));
}

void ScrollRect::LinkScrollbar(Ref<Scrollbar>& slot, Scrollbar* scrollbar, int axis) {
    // Removing first also covers relinking the same bar, as OnEnable does; otherwise it would be
    // listened to twice.
    if (Scrollbar* old = slot.get()) old->onValueChanged.Remove(ScrollbarListener(axis));
    slot = scrollbar;
    m_HasPrev = false;  // the bar follows at the next late update
    // While inactive only the slot is filled; OnEnable links the bar later.
    if (scrollbar != nullptr && IsActive()) scrollbar->onValueChanged.Add(ScrollbarListener(axis));
}

void ScrollRect::OnScrollbarValue(int axis, float value) {
    // Drops notices raised while UpdateScrollbars is writing to the bars, so a bar that follows
    // the content does not push it in turn.
    if (m_UpdatingScrollbars) return;
    SetNormalizedPosition(value, axis);
}

ScrollRect::Bounds ScrollRect::ContentBoundsInView() const {
    const RectTransform* view = viewRect();
    const RectTransform* c = m_Content.get();
    if (view == nullptr || c == nullptr) return Bounds{};
    // Starting from reversed extremes lets the first corner set both ends. Taking all four corners
    // gives an upright box even when the content is rotated against the view.
    Vector2 lo(std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    Vector2 hi(-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max());
    for (const Vector3& corner : c->GetWorldCorners()) {
        const Vector3 p = view->transform()->InverseTransformPoint(corner);
        lo = Vector2(std::min(lo.x, p.x), std::min(lo.y, p.y));
        hi = Vector2(std::max(hi.x, p.x), std::max(hi.y, p.y));
    }
    return Bounds{lo, hi};
}

void ScrollRect::UpdateBounds() const {
    const RectTransform* view = viewRect();
    if (view == nullptr) return;
    const Rect r = view->rect();
    m_ViewBounds = Bounds{Vector2(r.x, r.y), Vector2(r.x + r.width, r.y + r.height)};
    m_ContentBounds = ContentBoundsInView();
    const RectTransform* c = m_Content.get();
    if (c == nullptr) return;
    // Content smaller than the view counts as the view's size, placed by its pivot.
    for (int axis = 0; axis < 2; ++axis) {
        // With a view of 300, content of 200 and pivot 1, the excess of 100 all goes to the low
        // end, so the high edge stays in place. After this the content is at least as long as the
        // view on both axes.
        const float excess = (m_ViewBounds.size())[axis] - (m_ContentBounds.size())[axis];
        if (excess <= 0.0f) continue;
        const float pivot = (c->pivot)[axis];
        m_ContentBounds.min[axis] -= excess * pivot;
        m_ContentBounds.max[axis] += excess * (1.0f - pivot);
    }
}

// Gives the correction that would close the gap left after moving the content by `delta`. With a
// view of 0 to 100 and content of 0 to 300, a delta of 20 opens a gap at the low end and returns
// -20; a delta of -250 puts the high edge at 50 and returns 50. Zero means the move is within
// limits.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Vector2 lo = m_ContentBounds.min, hi = m_ContentBounds.max;
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
        lo[axis] += delta[axis];
        hi[axis] += delta[axis];
        const float maxOffset = m_ViewBounds.max[axis] - hi[axis];
        const float minOffset = m_ViewBounds.min[axis] - lo[axis];
        // The small tolerance keeps rounding noise from counting as overshoot. As the content is
        // never shorter than the view, a gap can open at one end only.
        if (minOffset < -0.001f)
            offset[axis] = minOffset;
        else if (maxOffset > 0.001f)
            offset[axis] = maxOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = m_Content.get();
    if (c == nullptr) return;
    const Vector2 current = c->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position == current) return;
    c->setAnchoredPosition(position);
    // Callers go on to compare or correct against the cached bounds, which the move has just made
    // stale.
    UpdateBounds();
}

float ScrollRect::NormalizedPosition(int axis) const {
    UpdateBounds();
    const float contentSize = m_ContentBounds.size()[axis], viewSize = m_ViewBounds.size()[axis];
    // Content that fits has no hidden length to divide by, so the answer is one end or the other.
    if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize))
        return m_ViewBounds.min[axis] > m_ContentBounds.min[axis] ? 1.0f : 0.0f;
    // With a view of 0 to 100 and content of -50 to 250, this is 50 / 200 = 0.25.
    return (m_ViewBounds.min[axis] - m_ContentBounds.min[axis]) / (contentSize - viewSize);
}

void ScrollRect::setNormalizedPosition(Vector2 position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

// Works on either axis, whether or not `horizontal` or `vertical` allows user scrolling there.
// Values outside 0 to 1 are not clamped here; in the elastic and clamped modes LateUpdate pulls
// the content back on an axis that is enabled.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = m_Content.get();
    if (c == nullptr || !std::isfinite(value)) return;
    UpdateBounds();
    const float hiddenLength = (m_ContentBounds.size())[axis] - (m_ViewBounds.size())[axis];
    const float contentMin = m_ViewBounds.min[axis] - value * hiddenLength;
    Vector2 anchored = c->anchoredPosition();
    // Continuing the 0.25 example, a value of 0.5 wants the content's low edge at 0 - 0.5 * 200 =
    // -100; it stands at -50, so the anchored position drops by 50.
    const float next = anchored[axis] + contentMin - m_ContentBounds.min[axis];
    if (std::abs(anchored[axis] - next) > 0.01f) {
        anchored[axis] = next;
        c->setAnchoredPosition(anchored);
        // Leftover inertia would otherwise carry the content away from the position just asked
        // for.
        m_Velocity[axis] = 0.0f;
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // Pressing stops content that is still gliding, even if no drag follows.
    m_Velocity = Vector2::zero;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsActive() || viewRect() == nullptr) return;
    UpdateBounds();
    m_PointerStartLocalCursor = Vector2::zero;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewRect(), eventData.position,
                                                             eventData.pressEventCamera(), m_PointerStartLocalCursor);
    m_ContentStartPosition = m_Content.get() != nullptr ? m_Content->anchoredPosition() : Vector2::zero;
    m_Dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!m_Dragging || eventData.button != PointerEventData::InputButton::Left || !IsActive()) return;
    RectTransform* c = m_Content.get();
    if (c == nullptr || viewRect() == nullptr) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewRect(), eventData.position,
                                                                  eventData.pressEventCamera(), local))
        return;
    UpdateBounds();
    // Measured from the start of the drag rather than added up from event to event, so errors do
    // not build up and the content stays under the pointer.
    Vector2 position = m_ContentStartPosition + (local - m_PointerStartLocalCursor);
    // The cached bounds describe the content where it is now, so the delta is taken from its
    // current position, not from the drag's start.
    const Vector2 offset = CalculateOffset(position - c->anchoredPosition());
    position = position + offset;
    if (movementType == MovementType::Elastic) {
        // The offset has already brought the position back to the limit; this lets part of the
        // pull show again. An offset of -100 in a view of 100 leaves the content about 35.5 past
        // its end.
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, m_ViewBounds.size().x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, m_ViewBounds.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // The velocity is left alone, so with inertia on, the next LateUpdate carries on from the
    // speed of the drag.
    m_Dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    RectTransform* c = m_Content.get();
    if (!IsActive() || c == nullptr) return;
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    // Up on the wheel moves the content down.
    delta.y *= -1.0f;
    // With one axis enabled, the stronger wheel component drives it: a delta of (3, -1) on a
    // vertical list scrolls by 3.
    if (vertical && !horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    if (eventData.IsScrolling()) m_Scrolling = true;
    Vector2 position = c->anchoredPosition() + delta * scrollSensitivity;
    // Only the clamped mode is corrected here; elastic content may overshoot and is sprung back by
    // LateUpdate.
    if (movementType == MovementType::Clamped) position = position + CalculateOffset(position - c->anchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::LateUpdate() {
    RectTransform* c = m_Content.get();
    if (c == nullptr) return;
    UpdateBounds();
    // Unscaled time keeps spring and inertia running when the game's time scale is zero.
    const float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::zero);
    if (!m_Dragging && dt > 0.0f && (offset != Vector2::zero || m_Velocity != Vector2::zero)) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = m_Velocity[axis];
                float smoothTime = elasticity;
                // A wheel step since the last late update makes the spring softer, so it does not
                // fight the wheel at full strength.
                if (m_Scrolling) smoothTime *= 3.0f;
                position[axis] =
                    Mathf::SmoothDamp((c->anchoredPosition())[axis], (c->anchoredPosition())[axis] + offset[axis],
                                      speed, smoothTime, std::numeric_limits<float>::infinity(), dt);
                if (std::abs(speed) < 1.0f) speed = 0.0f;
                m_Velocity[axis] = speed;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of frame rate: at a rate
                // of 0.25, half a second halves the speed. Below one unit per second it stops,
                // rather than creeping on.
                m_Velocity[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(m_Velocity[axis]) < 1.0f) m_Velocity[axis] = 0.0f;
                position[axis] += m_Velocity[axis] * dt;
            } else {
                m_Velocity[axis] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) {
            offset = CalculateOffset(position - c->anchoredPosition());
            position = position + offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (m_Dragging && inertia && dt > 0.0f) {
        // Needs the position kept by the last UpdatePrevData, so it must run before that call
        // below. Blending in part of the new speed, a fifth at dt = 0.02, evens out jerky pointer
        // input.
        const Vector2 newVelocity = (c->anchoredPosition() - m_PrevPosition) / dt;
        m_Velocity = Vector2::Lerp(m_Velocity, newVelocity, dt * 10.0f);
    }
    if (!m_HasPrev || m_ViewBounds != m_PrevViewBounds || m_ContentBounds != m_PrevContentBounds ||
        c->anchoredPosition() != m_PrevPosition) {
        // The bars are set before the listeners are called, so a listener reading them sees the
        // new state. The snapshot comes last and takes in the position the listeners leave behind.
        UpdateScrollbars(offset);
        onValueChanged.Invoke(normalizedPosition());
        UpdatePrevData();
    }
    m_Scrolling = false;
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    m_UpdatingScrollbars = true;
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = (axis == 0 ? m_HorizontalScrollbar : m_VerticalScrollbar).get();
        if (bar == nullptr) continue;
        const float contentSize = m_ContentBounds.size()[axis];
        // A view of 100 over content of 400 gives a handle of 0.25; an overshoot of 20 shrinks it
        // to 0.2, so the bar shows the pull too.
        bar->setSize(contentSize > 0.0f
                         ? Mathf::Clamp01((m_ViewBounds.size()[axis] - std::abs(offset[axis])) / contentSize)
                         : 1.0f);
        bar->SetValueWithoutNotify(NormalizedPosition(axis));
    }
    m_UpdatingScrollbars = false;
}

void ScrollRect::UpdatePrevData() {
    m_PrevPosition = m_Content.get() != nullptr ? m_Content->anchoredPosition() : Vector2::zero;
    m_PrevViewBounds = m_ViewBounds;
    m_PrevContentBounds = m_ContentBounds;
    m_HasPrev = true;
}

void ScrollRect::OnEnable() {
    // Bars read from a document fill the slots without passing through the setters, so their
    // listeners are added here.
    setHorizontalScrollbar(m_HorizontalScrollbar.get());
    setVerticalScrollbar(m_VerticalScrollbar.get());
    m_HasPrev = false;
}

void ScrollRect::OnDisable() {
    if (Scrollbar* bar = m_HorizontalScrollbar.get())
        bar->onValueChanged.Remove(Tamsel::Delegate<void(float)>(
            this, [](float) {}, 0));
    if (Scrollbar* bar = m_VerticalScrollbar.get())
        bar->onValueChanged.Remove(Tamsel::Delegate<void(float)>(
            this, [](float) {}, 1));
    m_Dragging = false;
    m_Scrolling = false;
    // Cleared with the drag and wheel flags, so enabling again does not resume an old glide.
    m_Velocity = Vector2::zero;
}

void ScrollRect::DescribeFields(FieldTable<ScrollRect>& f) {
    // The strings are the names used in documents and differ from several member names; changing
    // one would stop existing documents from filling that field.
    f.Field("m_Content", &ScrollRect::m_Content);
    f.Field("m_Horizontal", &ScrollRect::horizontal);
    f.Field("m_Vertical", &ScrollRect::vertical);
    f.Field("m_MovementType", &ScrollRect::movementType);
    f.Field("m_Elasticity", &ScrollRect::elasticity);
    f.Field("m_Inertia", &ScrollRect::inertia);
    f.Field("m_DecelerationRate", &ScrollRect::decelerationRate);
    f.Field("m_ScrollSensitivity", &ScrollRect::scrollSensitivity);
    f.Field("m_Viewport", &ScrollRect::m_Viewport);
    f.Field("m_HorizontalScrollbar", &ScrollRect::m_HorizontalScrollbar);
    f.Field("m_VerticalScrollbar", &ScrollRect::m_VerticalScrollbar);
}

}  // namespace Engine
