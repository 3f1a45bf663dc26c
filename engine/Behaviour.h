// The base of components with behaviour: an enabled flag and the engine's
// life-cycle hooks. Awake runs when the component is added to an active
// object (or when its object first becomes active), OnEnable follows; Start
// runs before the component's first Update; Update each frame, LateUpdate
// after every Update; OnDisable when it or its object is switched off (and
// before destruction), OnDestroy last. Routines run on a behaviour.
#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

namespace Engine {

class Collider;

class Behaviour : public Component {
public:
    Behaviour() = default;
    ~Behaviour() override;

    bool enabled() const { return m_Enabled; }
    void setEnabled(bool enabled);
    /// Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;

    /// Starts a routine on this behaviour; its first step runs at once. An
    /// inactive object cannot start routines (an error is logged).
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

    // The hooks, for subclasses.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // Trigger volumes: another collider began, went on, or stopped overlapping
    // a trigger, where one of the two is on this object (decided once per
    // frame, before the updates). When either of them is disabled, deactivated
    // or destroyed while inside, the exit comes at that moment, while both
    // still exist.
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}

    bool HasAwoken() const { return m_Awoken; }
    bool HasStarted() const { return m_Started; }

protected:
    void EngineAwake() override;
    void EngineActivated() override;
    void EngineDeactivated() override;
    void EngineDestroying() override;

private:
    friend class BehaviourRunner;

    void DeliverEnable();
    void DeliverDisable();

    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_Started = false;
    bool m_EnableDelivered = false;  // OnEnable sent and no OnDisable since
    int m_RunnerIndex = -1;          // place in the runner's update list
};

/// The list of live behaviours and the update passes over it.
class BehaviourRunner {
public:
    static void Register(Behaviour* behaviour);
    static void Unregister(Behaviour* behaviour);
    /// Start for the behaviours that have not started, then Update for all.
    static void RunUpdate();
    static void RunLateUpdate();
    static void SendApplicationPause(bool paused);
    static void SendApplicationFocus(bool focused);
    static void SendApplicationQuit();
    static std::size_t Count();
    static void Reset();

private:
    template <typename F>
    static void Pass(F&& each);
    static void Compact();
};

}  // namespace Engine
