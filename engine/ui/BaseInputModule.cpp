/*
 * Keeps one event record per pointer id and turns presses, releases and movement into handler
 * calls on game objects. PressPointer() stores the press, click and drag targets in the record,
 * and ReleasePress() uses them to finish the gesture; ReleasePointer() ends it without a click or
 * drop. Handlers may destroy or deactivate objects at any call, so targets are held as Ref and
 * DropLostTargets() is run again between steps.
 */
#include "engine/ui/BaseInputModule.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/ExecuteEvents.h"

namespace Engine {

namespace {

/// Presses on one object closer together than this count as one multi-click.
constexpr float kClickInterval = 0.3f;

/// The nearest object that is `a` or above it and also `b` or above it.
GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
    // Climbs from a, and for each step searches b and its parents, so the first match is the
    // deepest shared object. Objects in separate hierarchies give null.
    if (a == nullptr || b == nullptr) return nullptr;
    for (GameObject* x = a; x != nullptr; x = x->ParentObject())
        for (GameObject* y = b; y != nullptr; y = y->ParentObject())
            if (x == y) return x;
    return nullptr;
}

}  // namespace

BaseInputModule::BaseInputModule() = default;
BaseInputModule::~BaseInputModule() = default;

// The event system is looked up on the module's own object, and is null when there is none.
EventSystem* BaseInputModule::eventSystem() const {
    return gameObject() != nullptr ? gameObject()->GetComponent<EventSystem>() : nullptr;
}

bool BaseInputModule::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* data = FindPointerData(pointerId);
    return data != nullptr && data->pointerEnter.get() != nullptr;
}

void BaseInputModule::OnEnable() {
    if (EventSystem* system = eventSystem()) system->UpdateModules();
}

void BaseInputModule::OnDisable() {
    // Ends the open gestures before the event system updates its modules.
    DeactivateModule();
    if (EventSystem* system = eventSystem()) system->UpdateModules();
}

// Finds or makes the record for the id; created tells the caller which of the two happened.
std::shared_ptr<PointerEventData> BaseInputModule::GetPointerData(int id, bool& created) {
    auto it = m_PointerData.find(id);
    created = it == m_PointerData.end();
    if (created) {
        auto data = std::make_shared<PointerEventData>(eventSystem());
        data->pointerId = id;
        it = m_PointerData.emplace(id, std::move(data)).first;
    }
    return it->second;
}

// Shares ownership, so the record outlives its removal from the map while a caller still uses it.
std::shared_ptr<PointerEventData> BaseInputModule::HoldPointerData(int id) const {
    auto it = m_PointerData.find(id);
    return it == m_PointerData.end() ? nullptr : it->second;
}

// The plain pointer is good only while something still owns the record; a handler that disables
// the module empties the map.
PointerEventData* BaseInputModule::FindPointerData(int id) const {
    auto it = m_PointerData.find(id);
    return it == m_PointerData.end() ? nullptr : it->second.get();
}

void BaseInputModule::RemovePointerData(int id) { m_PointerData.erase(id); }

RaycastResult BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& results) {
    for (const RaycastResult& result : results)
        if (result.gameObject.get() != nullptr) return result;
    return RaycastResult{};
}

void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& eventData, GameObject* newEnterTarget) {
    // Nothing to go to, or nothing left: every hovered object hears its exit.
    if (newEnterTarget == nullptr || eventData.pointerEnter.get() == nullptr) {
        // The list is moved out first, so a handler that changes eventData.hovered does not
        // disturb this loop.
        std::vector<Ref<GameObject>> hovered;
        hovered.swap(eventData.hovered);
        for (const Ref<GameObject>& object : hovered)
            ExecuteEvents::Execute(object.get(), eventData, &IPointerExitHandler::OnPointerExit);
        if (newEnterTarget == nullptr) {
            eventData.pointerEnter = nullptr;
            return;
        }
    }
    if (eventData.pointerEnter.get() == newEnterTarget) return;
    Ref<GameObject> target(newEnterTarget);
    // Moving from Panel/A/Label to Panel/B makes Panel the common root: Label and A hear an exit,
    // B hears an enter, and Panel hears neither.
    GameObject* commonRoot = FindCommonRoot(eventData.pointerEnter.get(), newEnterTarget);
    Ref<GameObject> rootHandle(commonRoot);
    if (GameObject* old = eventData.pointerEnter.get()) {
        // The chain is collected before any handler runs, because a handler may reparent or
        // destroy an object on it.
        std::vector<Ref<GameObject>> leaving;
        for (GameObject* t = old; t != nullptr && t != commonRoot; t = t->ParentObject()) leaving.emplace_back(t);
        for (const Ref<GameObject>& t : leaving) {
            ExecuteEvents::Execute(t.get(), eventData, &IPointerExitHandler::OnPointerExit);
            std::erase(eventData.hovered, t);
        }
    }
    eventData.pointerEnter = target;
    // An exit handler may have destroyed the target.
    if (target.get() == nullptr) return;
    std::vector<Ref<GameObject>> entering;
    // Collected from the innermost object outwards, which is also the order of the enter calls.
    for (GameObject* t = target.get(); t != nullptr && t != rootHandle.get(); t = t->ParentObject())
        entering.emplace_back(t);
    for (const Ref<GameObject>& t : entering) {
        if (t.get() == nullptr) continue;
        eventData.hovered.push_back(t);
        ExecuteEvents::Execute(t.get(), eventData, &IPointerEnterHandler::OnPointerEnter);
    }
}

// Clears the selection when the press lands on something whose select handler is not the selected
// object. It selects nothing new itself.
void BaseInputModule::DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& pointerEvent) {
    EventSystem* system = eventSystem();
    if (system == nullptr) return;
    GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
    if (selectHandler != system->currentSelectedGameObject()) system->SetSelectedGameObject(nullptr, &pointerEvent);
}

// Cancels whatever the pointer is doing: pointer up, end of drag, then an exit for the hovered
// objects.
void BaseInputModule::ReleasePointer(PointerEventData& data) {
    DropLostTargets(data);
    data.eligibleForClick = false;
    if (GameObject* press = data.pointerPress.get())
        ExecuteEvents::Execute(press, data, &IPointerUpHandler::OnPointerUp);
    DropLostTargets(data);
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerClick = nullptr;
    if (data.dragging)
        if (GameObject* drag = data.pointerDrag.get()) ExecuteEvents::Execute(drag, data, &IEndDragHandler::OnEndDrag);
    data.dragging = false;
    data.pointerDrag = nullptr;
    HandlePointerExitAndEnter(data, nullptr);
}

// Clears targets that still exist but are no longer active in the hierarchy, along with the click
// or drag that relied on them; destroyed ones already read as null. Only destroyed objects leave
// the hovered list, inactive ones stay.
void BaseInputModule::DropLostTargets(PointerEventData& data) {
    auto lost = [](const Ref<GameObject>& object) { return object.get() == nullptr || !object->activeInHierarchy(); };
    if (data.pointerPress.get() != nullptr && lost(data.pointerPress)) {
        data.pointerPress = nullptr;
        data.eligibleForClick = false;
    }
    if (data.pointerClick.get() != nullptr && lost(data.pointerClick)) {
        data.pointerClick = nullptr;
        data.eligibleForClick = false;
    }
    if (data.pointerDrag.get() != nullptr && lost(data.pointerDrag)) {
        data.pointerDrag = nullptr;
        data.dragging = false;
    }
    std::erase_if(data.hovered, [](const Ref<GameObject>& object) { return object.get() == nullptr; });
}

void BaseInputModule::PressPointer(PointerEventData& data, GameObject* currentOverGo) {
    // Held as a Ref because the handlers called below may destroy the object before its later
    // uses.
    Ref<GameObject> over(currentOverGo);
    data.eligibleForClick = true;
    data.delta = Vector2::zero;
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    DeselectIfSelectionChanged(over.get(), data);
    // The enter calls come before the pointer down, for a pointer that had not yet been seen over
    // this object.
    if (data.pointerEnter.get() != over.get()) HandlePointerExitAndEnter(data, over.get());
    Ref<GameObject> newPressed = ExecuteEvents::ExecuteHierarchy(over.get(), data, &IPointerDownHandler::OnPointerDown);
    Ref<GameObject> newClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.get());
    // With no taker for the pointer down, the click handler counts as pressed, so the pointer up
    // and the click count still have a target.
    if (newPressed.get() == nullptr) newPressed = newClick;
    const float time = Time::unscaledTime();
    // lastPress is set on release. The interval runs from press to press in unscaled time: presses
    // at 10.0 and 10.2 give a count of 2, and one at 10.6 starts again at 1.
    if (newPressed.get() != nullptr && newPressed == data.lastPress) {
        data.clickCount = time - data.clickTime < kClickInterval ? data.clickCount + 1 : 1;
    } else {
        data.clickCount = 1;
    }
    data.pointerPress = newPressed;
    data.rawPointerPress = over;
    data.pointerClick = newClick;
    data.clickTime = time;
    // Only names the possible drag target; dragging stays false here.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over.get());
    if (GameObject* drag = data.pointerDrag.get())
        ExecuteEvents::Execute(drag, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    DropLostTargets(data);
}

// Finishes a press in a fixed order: pointer up, click, drop, end of drag. The drop comes before
// the end of the drag, so its handler still finds pointerDrag and dragging set.
void BaseInputModule::ReleasePress(PointerEventData& data, GameObject* currentOverGo) {
    Ref<GameObject> over(currentOverGo);
    DropLostTargets(data);
    if (GameObject* press = data.pointerPress.get()) {
        // Remembered for the click count of the next press.
        data.lastPress = press;
        ExecuteEvents::Execute(press, data, &IPointerUpHandler::OnPointerUp);
    }
    // Released: a handler that ends the gesture from here sends no second up.
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    DropLostTargets(data);
    // A click needs the object under the release to lead to the same click handler as the press
    // did, so pressing one child of a button and releasing over another can still click it.
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.get());
    if (data.pointerClick.get() != nullptr && data.pointerClick.get() == clickHandler && data.eligibleForClick) {
        // Cleared before the call, so a handler that releases this pointer again cannot cause a
        // second click.
        data.eligibleForClick = false;
        ExecuteEvents::Execute(clickHandler, data, &IPointerClickHandler::OnPointerClick);
    }
    data.eligibleForClick = false;
    data.pointerClick = nullptr;
    DropLostTargets(data);
    if (data.pointerDrag.get() != nullptr && data.dragging)
        ExecuteEvents::ExecuteHierarchy(over.get(), data, &IDropHandler::OnDrop);
    DropLostTargets(data);
    if (GameObject* drag = data.pointerDrag.get(); drag != nullptr && data.dragging) {
        // Cleared first for the same reason: a nested release finds no drag left to end.
        data.dragging = false;
        ExecuteEvents::Execute(drag, data, &IEndDragHandler::OnEndDrag);
    }
    data.dragging = false;
    data.pointerDrag = nullptr;
}

void BaseInputModule::DeactivateModule() {
    // A handler may end the module or its event system: take the records first.
    std::map<int, std::shared_ptr<PointerEventData>> records;
    records.swap(m_PointerData);
    // Lookups by id from these handlers no longer find the old records, while the local map keeps
    // each one alive until its release is done.
    for (auto& [id, data] : records) ReleasePointer(*data);
}

}  // namespace Engine
