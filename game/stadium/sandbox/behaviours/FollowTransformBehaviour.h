// Switches and syncs its world object's follow controller: on when its
// state begins, off when it ends, and toggled or synced by a trigger.
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/stadium/sandbox/behaviours/FollowTransformController.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectBehavior.h"

namespace KOVA::WorldObjects {

// Holds the switches that say what each call does to the follow controller, and a reference to
// that controller. The setters only store values: the controller is touched when the behaviour is
// next activated, deactivated or triggered. By default both ends of the state snap the follower,
// and a trigger changes nothing.
class FollowTransformBehaviour : public WorldObjectBehavior {
public:
    void SetSyncControllerOnActivate(bool value) { m_SyncControllerOnActivate = value; }
    void SetSyncControllerOnDeactivate(bool value) { m_SyncControllerOnDeactivate = value; }
    void SetEnableControllerOnActivate(bool value) { m_EnableControllerOnActivate = value; }
    void SetDisableControllerOnDeactivate(bool value) { m_DisableControllerOnDeactivate = value; }
    void SetSyncControllerOnTrigger(bool value) { m_SyncControllerOnTrigger = value; }
    // The second argument is the enabled value a trigger will apply, and it counts only while the
    // first is true.
    void SetToggleControllerOnTrigger(bool value, bool enabled) {
        m_ToggleControllerOnTrigger = value;
        m_ControllerEnabled = enabled;
    }
    // Null before Initialize, after CleanUp, and when the world object has no such controller.
    FollowTransformController* Controller() const { return m_Controller.get(); }

    void Initialize(WorldObjectContext* context) override;
    void ActivateBehavior() override;
    void DeactivateBehavior() override;
    void TriggerBehavior() override;
    void CleanUp() override;

    static void DescribeFields(Engine::FieldTable<FollowTransformBehaviour>& fields);

private:
    bool m_SyncControllerOnActivate = true;
    bool m_SyncControllerOnDeactivate = true;
    bool m_EnableControllerOnActivate = true;
    bool m_DisableControllerOnDeactivate = true;
    bool m_SyncControllerOnTrigger = false;
    bool m_ToggleControllerOnTrigger = false;
    // Read only when m_ToggleControllerOnTrigger is set.
    bool m_ControllerEnabled = false;
    Engine::Ref<FollowTransformController> m_Controller;
};

}  // namespace KOVA::WorldObjects
