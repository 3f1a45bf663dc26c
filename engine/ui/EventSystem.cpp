/*
 * Chooses which event system runs, tracks its selected object and gathers raycast hits in
 * front-to-back order. Enabled systems share one static list whose last entry is current; enabling
 * a system or calling setCurrent moves it to the end and deactivates the input module of the one
 * it replaces. On each update only the current system lets its active module process input.
 * Selection changes go through SetSelectedGameObject, which tells the old object and then the new
 * one.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/EventData.h"
#include "engine/ui/ExecuteEvents.h"

namespace Engine {

namespace {

/// The enabled event systems, in the order they were enabled (the last is current).
std::vector<Ref<EventSystem>>& EnabledList() {
    static std::vector<Ref<EventSystem>> list;
    // Destroyed systems are dropped on each access, so callers can use the entries without a null
    // check.
    std::erase_if(list, [](const Ref<EventSystem>& ref) { return ref.get() == nullptr; });
    return list;
}

/// The order of raycast results: the topmost first.
bool RaycastComesFirst(const RaycastResult& a, const RaycastResult& b) {
    // Each key counts only when the ones before it tie. A hit with sorting order 5 therefore beats
    // one with order 2 even if it is farther away, provided overlay and camera depth did not
    // already decide.
    if (a.overlay != b.overlay) return a.overlay;
    if (a.module != b.module) {
        const Camera* ca = a.module.get() ? a.module->eventCamera() : nullptr;
        const Camera* cb = b.module.get() ? b.module->eventCamera() : nullptr;
        if (ca != nullptr && cb != nullptr && ca != cb) {
            const float da = ca->depth, db = cb->depth;
            if (da != db) return da > db;
        }
    }
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    // Depth is a draw order within one canvas, so it is compared only between hits of the same
    // raycaster; others go on to distance.
    if (a.module == b.module && a.depth != b.depth) return a.depth > b.depth;
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.index < b.index;
}

}  // namespace

EventSystem::EventSystem() = default;
EventSystem::~EventSystem() = default;

EventSystem* EventSystem::current() {
    auto& list = EnabledList();
    return list.empty() ? nullptr : list.back().get();
}

void EventSystem::setCurrent(EventSystem* eventSystem) {
    if (eventSystem == nullptr) return;
    auto& list = EnabledList();
    auto it = std::find(list.begin(), list.end(), Ref<EventSystem>(eventSystem));
    // A system that is not enabled cannot be made current.
    if (it == list.end()) return;
    EventSystem* old = current();
    list.erase(it);
    list.emplace_back(eventSystem);
    // Making the current system current again must not deactivate its own module.
    if (old != nullptr && old != eventSystem)
        if (BaseInputModule* module = old->currentInputModule()) module->DeactivateModule();
}

std::vector<EventSystem*> EventSystem::EnabledSystems() {
    std::vector<EventSystem*> out;
    for (const Ref<EventSystem>& ref : EnabledList()) out.push_back(ref.get());
    return out;
}

void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData* pointer) {
    // Set while the handlers below run: an OnDeselect or OnSelect that tries to change the
    // selection is logged and ignored, instead of nesting one change in another.
    if (m_SelectionGuard) {
        Debug::LogError("Attempting to select " + (selected ? selected->name() : std::string("null")) +
                            " while already selecting an object.",
                        this);
        return;
    }
    if (selected == m_CurrentSelected.get()) return;
    m_SelectionGuard = true;
    BaseEventData local(this);
    // Handlers get the caller's event when there is one, otherwise a plain record made for this
    // call.
    BaseEventData& data = pointer != nullptr ? *pointer : local;
    ExecuteEvents::Execute(m_CurrentSelected.get(), data, &IDeselectHandler::OnDeselect);
    // Changed between the two calls, so OnDeselect still sees the old selection and OnSelect
    // already sees the new one.
    m_CurrentSelected = selected;
    ExecuteEvents::Execute(m_CurrentSelected.get(), data, &ISelectHandler::OnSelect);
    m_SelectionGuard = false;
}

BaseInputModule* EventSystem::currentInputModule() const {
    // The first active module in component order wins; inactive ones are passed over.
    for (const Ref<BaseInputModule>& ref : m_Modules)
        if (BaseInputModule* module = ref.get(); module != nullptr && module->IsActive()) return module;
    return nullptr;
}

void EventSystem::UpdateModules() {
    // The list is a snapshot of the object's modules, taken again on each enable; a module added
    // later is found only after another call.
    m_Modules.clear();
    if (gameObject() == nullptr) return;
    for (BaseInputModule* module : gameObject()->GetComponents<BaseInputModule>()) m_Modules.emplace_back(module);
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    for (const BaseRaycaster* raycaster : BaseRaycaster::Raycasters()) {
        if (!raycaster->IsActive()) continue;
        raycaster->Raycast(eventData, results);
    }
    // Being stable, the sort keeps full ties in the order their raycasters were visited.
    std::stable_sort(results.begin(), results.end(), RaycastComesFirst);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const BaseInputModule* module = currentInputModule();
    return module != nullptr && module->IsPointerOverGameObject(pointerId);
}

bool EventSystem::PrimaryButtonWentDown() {
    // While a finger is down the mouse is not consulted, and only the first touch counts.
    if (Input::touchCount() > 0) return Input::GetTouch(0).phase == TouchPhase::Began;
    return Input::GetMouseButtonDown(0);
}

void EventSystem::OnEnable() {
    UpdateModules();
    auto& list = EnabledList();
    // Removing this system first prevents a double entry and makes current() below return the one
    // being replaced, not this one.
    std::erase(list, Ref<EventSystem>(this));
    EventSystem* old = current();
    list.emplace_back(this);
    if (old != nullptr)
        if (BaseInputModule* module = old->currentInputModule()) module->DeactivateModule();
}

void EventSystem::OnDisable() {
    // The module is deactivated before the system leaves the list, after which the system enabled
    // before it becomes current.
    if (BaseInputModule* module = currentInputModule()) module->DeactivateModule();
    std::erase(EnabledList(), Ref<EventSystem>(this));
}

void EventSystem::Start() {
    // A selection made before Start is kept; the first selected object only fills an empty one.
    if (m_FirstSelected.get() != nullptr && m_CurrentSelected.get() == nullptr)
        SetSelectedGameObject(m_FirstSelected.get());
}

void EventSystem::Update() {
    if (current() != this) return;
    if (BaseInputModule* module = currentInputModule()) module->Process();
}

void EventSystem::DescribeFields(FieldTable<EventSystem>& f) {
    f.Field("m_FirstSelected", &EventSystem::m_FirstSelected);
    f.Field("m_sendNavigationEvents", &EventSystem::sendNavigationEvents);
    f.Field("m_DragThreshold", &EventSystem::m_DragThreshold);
}

GameObject* BaseEventData::selectedObject() const {
    const EventSystem* system = eventSystem();
    return system != nullptr ? system->currentSelectedGameObject() : nullptr;
}

Camera* PointerEventData::enterEventCamera() const {
    // The camera comes from the raycaster that produced the hit, so without a hit there is none.
    const BaseRaycaster* module = pointerCurrentRaycast.module.get();
    return module != nullptr ? module->eventCamera() : nullptr;
}

Camera* PointerEventData::pressEventCamera() const {
    const BaseRaycaster* module = pointerPressRaycast.module.get();
    return module != nullptr ? module->eventCamera() : nullptr;
}

}  // namespace Engine
