// The base of the components that turn input into UI events for the event
// system on their object: the current event system asks its module to
// process the frame's input once a frame. The base keeps a pointer record
// per pointer id and sends enter and exit as the pointer moves between
// objects.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/ui/EventData.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class BaseInputModule : public UIBehaviour {
public:
    BaseInputModule();
    ~BaseInputModule() override;

    /// Turns this frame's input into events.
    virtual void Process() = 0;
    /// The event system on the same object, or null.
    EventSystem* eventSystem() const;
    /// True when the pointer is over a canvas object.
    virtual bool IsPointerOverGameObject(int pointerId) const;
    /// Ends every pointer's gesture: presses released without a click,
    /// drags ended, exits sent (the module or its event system stops).
    virtual void DeactivateModule();

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// The record of a pointer; `created` tells whether it is new.
    /// The record of a pointer; `created` tells whether it is new. Shared:
    /// whoever sends events with it holds it, so that a handler that ends
    /// the module (or its event system) does not pull it away mid-event.
    std::shared_ptr<PointerEventData> GetPointerData(int id, bool& created);
    PointerEventData* FindPointerData(int id) const;
    std::shared_ptr<PointerEventData> HoldPointerData(int id) const;
    void RemovePointerData(int id);

    /// The first valid result (the topmost), or an empty one.
    static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& results);
    /// Sends exit to the objects the pointer left and enter to those it came
    /// over, up to the object the old and the new target share.
    void HandlePointerExitAndEnter(PointerEventData& eventData, GameObject* newEnterTarget);
    /// Deselects the selection when a press lands on something that is not
    /// selectable as it.
    void DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& pointerEvent);
    /// Ends one pointer's gesture cleanly (see DeactivateModule).
    void ReleasePointer(PointerEventData& eventData);
    /// Forgets the pressed, clicked and dragged objects that were destroyed
    /// or switched off during the gesture: they hear nothing more of it.
    static void DropLostTargets(PointerEventData& eventData);
    /// A press over `currentOverGo`: down (or the click handler takes it),
    /// click counting and the potential drag.
    void PressPointer(PointerEventData& eventData, GameObject* currentOverGo);
    /// The release of a press: up, click when over the object that took the
    /// press, drop and end of a drag.
    void ReleasePress(PointerEventData& eventData, GameObject* currentOverGo);

    std::vector<RaycastResult> m_RaycastResultCache;

private:
    std::map<int, std::shared_ptr<PointerEventData>> m_PointerData;
};

}  // namespace Engine
