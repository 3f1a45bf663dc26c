/*
 * Turns touches, the mouse and a few keys into events on game objects. Process updates the
 * selected object first, then handles the pointers, then sends a move, and last submit or cancel
 * if nothing before used its event. For a pointer the data is refreshed and raycast, then press
 * and release are sent, then enter and exit, then dragging. Handlers may destroy or deactivate the
 * module while it is sending, so the code keeps a Ref to itself, tests it between steps, and looks
 * pointer data up again before going on with it.
 */
#include "engine/ui/StandaloneInputModule.h"

#include <cmath>

#include "engine/Debug.h"
#include "engine/Time.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/input/Input.h"
#include "engine/ui/ExecuteEvents.h"

namespace Engine {

namespace {

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

bool ShouldStartDrag(Vector2 pressPos, Vector2 currentPos, float threshold, bool useDragThreshold) {
    if (!useDragThreshold) return true;
    // Squared lengths are compared to spare a square root: with a threshold of 10, a move of (6,
    // 8) gives 100 against 100 and starts the drag.
    return Vector2::SqrDistance(pressPos, currentPos) >= threshold * threshold;
}

/// The direction the held arrow keys point to (x right, y up).
Vector2 HeldDirection() {
    Vector2 v;
    // Opposite keys cancel out, so left and right held together point nowhere.
    if (Input::GetKey(KeyCode::LeftArrow)) v.x -= 1.0f;
    if (Input::GetKey(KeyCode::RightArrow)) v.x += 1.0f;
    if (Input::GetKey(KeyCode::DownArrow)) v.y -= 1.0f;
    if (Input::GetKey(KeyCode::UpArrow)) v.y += 1.0f;
    return v;
}

bool DirectionKeyWentDown() {
    return Input::GetKeyDown(KeyCode::LeftArrow) || Input::GetKeyDown(KeyCode::RightArrow) ||
           Input::GetKeyDown(KeyCode::UpArrow) || Input::GetKeyDown(KeyCode::DownArrow);
}

MoveDirection DirectionOf(Vector2 v) {
    // The larger axis wins and a tie goes to the vertical one: right and up held together give Up.
    if (std::abs(v.x) > std::abs(v.y)) return v.x > 0.0f ? MoveDirection::Right : MoveDirection::Left;
    if (v.y != 0.0f) return v.y > 0.0f ? MoveDirection::Up : MoveDirection::Down;
    return MoveDirection::None;
}

}  // namespace

void StandaloneInputModule::Process() {
    EventSystem* system = eventSystem();
    if (system == nullptr) return;
    Ref<StandaloneInputModule> self(this);
    // An update handler that uses its event keeps the move, submit and cancel events from being
    // sent in this call.
    bool usedEvent = SendUpdateEventToSelectedObject();
    if (self.get() == nullptr || !IsActive()) return;
    // The mouse is left alone while there are touches.
    if (!ProcessTouchEvents() && Input::mousePresent()) ProcessMouseEvent();
    // The event system is fetched again because a handler may have taken it away.
    if (self.get() == nullptr || !IsActive() || eventSystem() == nullptr) return;
    if (eventSystem()->sendNavigationEvents) {
        if (!usedEvent) usedEvent = SendMoveEventToSelectedObject();
        if (!usedEvent) SendSubmitEventToSelectedObject();
    }
}

void StandaloneInputModule::RaycastPointer(PointerEventData& data) {
    EventSystem* system = eventSystem();
    m_RaycastResultCache.clear();
    if (system != nullptr) system->RaycastAll(data, m_RaycastResultCache);
    data.pointerCurrentRaycast = FindFirstRaycast(m_RaycastResultCache);
    // Emptied again so that no hits are kept between calls.
    m_RaycastResultCache.clear();
}

bool StandaloneInputModule::GetTouchPointerEventData(const Touch& touch, std::shared_ptr<PointerEventData>& data,
                                                     bool& pressed, bool& released) {
    std::set<int>& ignored = m_IgnoredFingers;
    const bool ending = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    // A finger dropped for a bad position stays dropped until it lifts; erasing the id then lets a
    // later touch use it.
    if (ignored.count(touch.fingerId) != 0) {
        if (ending) ignored.erase(touch.fingerId);
        return false;
    }
    std::shared_ptr<PointerEventData> existing = HoldPointerData(touch.fingerId);
    if (!Finite(touch.position)) {
        Debug::LogWarningFormat("Finger {0} is at a position that is not a number; its touch ends here.",
                                touch.fingerId);
        // An ending touch is not added, since its lift, which would take the id out again, is
        // already here.
        if (!ending) ignored.insert(touch.fingerId);
        if (existing != nullptr) {
            // The data leaves the table before it is released, and the shared pointer keeps it
            // alive for that call.
            RemovePointerData(touch.fingerId);
            ReleasePointer(*existing);
        }
        return false;
    }
    if (ending && existing == nullptr) {
        Debug::LogWarningFormat("Finger {0} ended without having begun; its touch is left out.", touch.fingerId);
        return false;
    }
    bool created = false;
    data = GetPointerData(touch.fingerId, created);
    PointerEventData& d = *data;
    d.Reset();
    // A finger first seen in mid-move also counts as pressed, so its gesture still opens with a
    // press.
    pressed = created || touch.phase == TouchPhase::Began;
    released = ending;
    if (created) d.position = touch.position;
    // This needs the previous position, so it comes before the update below: from (10, 10) to (13,
    // 14) gives (3, 4). A press starts from zero, whatever position the data held before.
    d.delta = pressed ? Vector2::zero : touch.position - d.position;
    d.position = touch.position;
    d.scrollDelta = Vector2::zero;
    d.button = PointerEventData::InputButton::Left;
    if (touch.phase == TouchPhase::Canceled) {
        // A cancelled touch is over nothing, so its release finds no object under it.
        d.pointerCurrentRaycast.Clear();
    } else {
        RaycastPointer(d);
    }
    return true;
}

bool StandaloneInputModule::ProcessTouchEvents() {
    // This is a copy, so handlers cannot change the list while it is walked.
    const std::vector<Touch> touches = Input::touches();
    Ref<StandaloneInputModule> self(this);
    for (const Touch& touch : touches) {
        std::shared_ptr<PointerEventData> data;
        bool pressed = false, released = false;
        if (!GetTouchPointerEventData(touch, data, pressed, released)) continue;
        const int id = touch.fingerId;
        ProcessTouchPress(*data, pressed, released);
        if (self.get() == nullptr || !IsActive()) return true;
        if (FindPointerData(id) != data.get()) continue;  // the module let go of it
        if (!released) {
            ProcessMove(*data);
            if (self.get() == nullptr || !IsActive()) return true;
            ProcessDrag(*data);
        } else {
            RemovePointerData(id);
        }
        if (self.get() == nullptr || !IsActive()) return true;
    }
    // True even when every touch was skipped, which keeps the mouse from being processed beside
    // them.
    return !touches.empty();
}

void StandaloneInputModule::ProcessTouchPress(PointerEventData& data, bool pressed, bool released) {
    // Held as a Ref because a press handler may destroy the object before the release uses it.
    Ref<GameObject> over = data.pointerCurrentRaycast.gameObject;
    // A handler may destroy this module (with its event system); its
    // deactivation has then ended the gesture and nothing more is sent.
    Ref<StandaloneInputModule> self(this);
    DropLostTargets(data);
    if (pressed) PressPointer(data, over.get());
    if (released && self.get() != nullptr) {
        ReleasePress(data, over.get());
        if (self.get() == nullptr) return;
        // A finger that lifts leaves whatever it was over.
        HandlePointerExitAndEnter(data, nullptr);
    }
}

void StandaloneInputModule::ProcessMove(PointerEventData& data) {
    HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.get());
}

void StandaloneInputModule::ProcessDrag(PointerEventData& data) {
    DropLostTargets(data);
    // A pointer at rest sends no drag events, even in the middle of a drag.
    if (!data.IsPointerMoving() || data.pointerDrag.get() == nullptr) return;
    EventSystem* system = eventSystem();
    const float threshold = system != nullptr ? static_cast<float>(system->pixelDragThreshold()) : 0.0f;
    if (!data.dragging && ShouldStartDrag(data.pressPosition, data.position, threshold, data.useDragThreshold)) {
        ExecuteEvents::Execute(data.pointerDrag.get(), data, &IBeginDragHandler::OnBeginDrag);
        DropLostTargets(data);
        // The begin handler may have destroyed the dragged object, and then the drag does not
        // start.
        data.dragging = data.pointerDrag.get() != nullptr;
    }
    if (!data.dragging) return;
    // A drag of another object than the pressed one ends the press, without a click.
    if (data.pointerPress.get() != data.pointerDrag.get()) {
        ExecuteEvents::Execute(data.pointerPress.get(), data, &IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    DropLostTargets(data);
    if (GameObject* drag = data.pointerDrag.get()) ExecuteEvents::Execute(drag, data, &IDragHandler::OnDrag);
}

void StandaloneInputModule::ProcessMouseButton(PointerEventData& data, bool pressed, bool released) {
    Ref<GameObject> over = data.pointerCurrentRaycast.gameObject;
    DropLostTargets(data);
    Ref<StandaloneInputModule> self(this);
    if (pressed) PressPointer(data, over.get());
    if (released && self.get() != nullptr) {
        ReleasePress(data, over.get());
        if (self.get() == nullptr) return;
        // When the object under the cursor is not the entered one, everything is left first and
        // the new object is then entered afresh.
        if (over.get() != data.pointerEnter.get()) {
            HandlePointerExitAndEnter(data, nullptr);
            HandlePointerExitAndEnter(data, over.get());
        }
    }
}

void StandaloneInputModule::ProcessMouseEvent() {
    const Vector3 mouse = Input::mousePosition();
    const Vector2 position(mouse.x, mouse.y);
    if (!Finite(position)) {
        // Warned once per run of bad positions; the first finite one arms the warning again.
        if (!m_WarnedNonFinite)
            Debug::LogWarning("The mouse is at a position that is not a number; its events are left out.");
        m_WarnedNonFinite = true;
        for (int id : {kMouseLeftId, kMouseRightId, kMouseMiddleId})
            if (std::shared_ptr<PointerEventData> data = HoldPointerData(id)) {
                RemovePointerData(id);
                ReleasePointer(*data);
            }
        return;
    }
    m_WarnedNonFinite = false;
    Ref<StandaloneInputModule> self(this);
    bool created = false;
    const std::shared_ptr<PointerEventData> leftHold = GetPointerData(kMouseLeftId, created);
    PointerEventData& left = *leftHold;
    left.Reset();
    // New data starts at the cursor, so its first delta is zero and not the distance from an
    // unrelated point.
    if (created) left.position = position;
    left.delta = position - left.position;
    left.position = position;
    left.scrollDelta = Input::mouseScrollDelta();
    left.button = PointerEventData::InputButton::Left;
    RaycastPointer(left);
    // Copied because handlers may alter the left button's data, while the other buttons and
    // scrolling below still need what this raycast found.
    const RaycastResult over = left.pointerCurrentRaycast;

    ProcessMouseButton(left, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0));
    if (self.get() == nullptr || !IsActive()) return;
    // A handler may have made the module let go of this pointer, and then there is nothing left to
    // move or drag.
    if (FindPointerData(kMouseLeftId) == &left) {
        ProcessMove(left);
        if (self.get() == nullptr || !IsActive()) return;
        ProcessDrag(left);
    }
    const struct {
        int id, button;
        PointerEventData::InputButton input;
    } others[] = {{kMouseRightId, 1, PointerEventData::InputButton::Right},
                  {kMouseMiddleId, 2, PointerEventData::InputButton::Middle}};
    for (const auto& other : others) {
        if (self.get() == nullptr || !IsActive()) return;
        const bool down = Input::GetMouseButtonDown(other.button), up = Input::GetMouseButtonUp(other.button);
        PointerEventData* existing = FindPointerData(other.id);
        // The right and middle buttons get data with their first press and are processed from then
        // on for as long as it exists.
        if (existing == nullptr && !down) continue;
        const std::shared_ptr<PointerEventData> hold = GetPointerData(other.id, created);
        PointerEventData& data = *hold;
        data.Reset();
        data.delta = created ? Vector2::zero : position - data.position;
        data.position = position;
        data.button = other.input;
        data.pointerCurrentRaycast = over;
        // One cursor: the other buttons are over what the left one is over.
        data.pointerEnter = left.pointerEnter;
        data.hovered = left.hovered;
        ProcessMouseButton(data, down, up);
        if (self.get() == nullptr || !IsActive()) return;
        // There is no ProcessMove here, since hovering was settled with the left button's data.
        if (FindPointerData(other.id) == &data) ProcessDrag(data);
    }
    if (self.get() == nullptr || !IsActive()) return;
    // Scrolling goes out last, and only while the left button's data is still the one in the
    // table.
    if (FindPointerData(kMouseLeftId) == &left && left.IsScrolling()) {
        GameObject* scrollHandler = ExecuteEvents::GetEventHandler<IScrollHandler>(over.gameObject.get());
        ExecuteEvents::ExecuteHierarchy(scrollHandler, left, &IScrollHandler::OnScroll);
    }
}

bool StandaloneInputModule::SendUpdateEventToSelectedObject() {
    EventSystem* system = eventSystem();
    if (system == nullptr || system->currentSelectedGameObject() == nullptr) return false;
    BaseEventData data(system);
    ExecuteEvents::Execute(system->currentSelectedGameObject(), data, &IUpdateSelectedHandler::OnUpdateSelected);
    return data.used();
}

bool StandaloneInputModule::SendMoveEventToSelectedObject() {
    EventSystem* system = eventSystem();
    if (system == nullptr) return false;
    const float time = Time::unscaledTime();
    const Vector2 movement = HeldDirection();
    if (movement.x == 0.0f && movement.y == 0.0f) {
        // Letting go ends the repeat, so the next hold waits out the full delay again.
        m_ConsecutiveMoveCount = 0;
        return false;
    }
    const MoveDirection direction = DirectionOf(movement);
    const bool similarDir = direction == m_LastMoveDir;
    bool allow = DirectionKeyWentDown();
    if (!allow) {
        // The first repeat waits for repeatDelay and later ones follow the rate: with a delay of
        // 0.5 and 10 actions per second, a key held from time 0 moves at once, again just after
        // 0.5, and then about every 0.1. A rate of zero or less stops the later repeats and avoids
        // the division.
        if (similarDir && m_ConsecutiveMoveCount == 1)
            allow = time > m_PrevActionTime + repeatDelay;
        else
            allow = inputActionsPerSecond > 0.0f && time > m_PrevActionTime + 1.0f / inputActionsPerSecond;
    }
    if (!allow) return false;
    AxisEventData data(system);
    data.moveVector = movement;
    data.moveDir = direction;
    // A new direction restarts the count, so its own first repeat waits for the delay.
    if (!similarDir) m_ConsecutiveMoveCount = 0;
    ++m_ConsecutiveMoveCount;
    m_PrevActionTime = time;
    m_LastMoveDir = direction;
    if (direction != MoveDirection::None)
        ExecuteEvents::Execute(system->currentSelectedGameObject(), data, &IMoveHandler::OnMove);
    return data.used();
}

bool StandaloneInputModule::SendSubmitEventToSelectedObject() {
    EventSystem* system = eventSystem();
    if (system == nullptr || system->currentSelectedGameObject() == nullptr) return false;
    BaseEventData data(system);
    if (Input::GetKeyDown(KeyCode::Return))
        ExecuteEvents::Execute(system->currentSelectedGameObject(), data, &ISubmitHandler::OnSubmit);
    // The selection is read again because submitting may have cleared it. Both handlers share the
    // data, so a use by either is reported.
    if (Input::GetKeyDown(KeyCode::Escape) && system->currentSelectedGameObject() != nullptr)
        ExecuteEvents::Execute(system->currentSelectedGameObject(), data, &ICancelHandler::OnCancel);
    return data.used();
}

void StandaloneInputModule::DescribeFields(FieldTable<StandaloneInputModule>& f) {
    f.Field("m_InputActionsPerSecond", &StandaloneInputModule::inputActionsPerSecond);
    f.Field("m_RepeatDelay", &StandaloneInputModule::repeatDelay);
}

}  // namespace Engine
