// The scene's UI event system. Of the enabled event systems the one enabled
// last is the current one, and only it delivers input: each frame its input
// module turns the fingers and the mouse into pointer events over what the
// raycasters hit, and the direction keys, Return and Escape into navigation
// events for the selected object. Events can also be sent to objects
// directly through ExecuteEvents.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {

class BaseEventData;
class BaseInputModule;
class PointerEventData;
struct RaycastResult;

class EventSystem : public Behaviour {
public:
    EventSystem();
    ~EventSystem() override;

    /// The current event system (the enabled one enabled last), or null.
    static EventSystem* current();
    /// Makes an enabled event system the current one (null: the last
    /// enabled becomes current again).
    static void setCurrent(EventSystem* eventSystem);
    /// The enabled event systems, in the order they were enabled.
    static std::vector<EventSystem*> EnabledSystems();

    bool sendNavigationEvents = true;  // the direction keys, Return and Escape reach the selection

    /// Pixels a pointer moves from its press before a drag starts.
    int pixelDragThreshold() const { return m_DragThreshold; }
    void setPixelDragThreshold(int pixels) { m_DragThreshold = pixels < 0 ? 0 : pixels; }

    /// The object selected at start.
    GameObject* firstSelectedGameObject() const { return m_FirstSelected.get(); }
    void setFirstSelectedGameObject(GameObject* object) { m_FirstSelected = object; }
    /// The selected object, or null.
    GameObject* currentSelectedGameObject() const { return m_CurrentSelected.get(); }
    /// True while a selection change sends its deselect and select.
    bool alreadySelecting() const { return m_SelectionGuard; }
    /// Deselects the old object and selects the new one (null clears the
    /// selection); refused (logged) while a selection change is running.
    void SetSelectedGameObject(GameObject* selected, BaseEventData* pointer = nullptr);

    /// The input module that delivers the events (the first enabled one on
    /// the object), or null.
    BaseInputModule* currentInputModule() const;
    /// Engine use: the modules on the object changed.
    void UpdateModules();

    /// What is under the pointer, topmost first: overlay canvases before
    /// camera and world ones, then by sorting order, then the graphic drawn
    /// last, then the nearest.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    /// True when the pointer (a finger's id; -1 for the mouse) is over a
    /// canvas object.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    /// True when the primary button went down in this frame: the left mouse
    /// button, or on a touch screen the first finger.
    static bool PrimaryButtonWentDown();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    static void DescribeFields(FieldTable<EventSystem>& f);

protected:
    int m_DragThreshold = 10;

private:
    Ref<GameObject> m_FirstSelected;
    Ref<GameObject> m_CurrentSelected;
    bool m_SelectionGuard = false;
    std::vector<Ref<BaseInputModule>> m_Modules;
};

}  // namespace Engine
