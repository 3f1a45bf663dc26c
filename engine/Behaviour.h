// The base of components with behaviour: an enabled flag and the engine's
// life-cycle hooks. Awake runs when the component is added to an active
// object (or when its object first becomes active), OnEnable follows; Start
// runs before the component's first Update; Update each frame, LateUpdate
// after every Update; OnDisable when it or its object is switched off (and
// before destruction), OnDestroy last. Routines run on a behaviour. The
// frame calls Update and LateUpdate only on behaviours whose type has them;
// OnGUI, the immediate-mode GUI's drawing hook, runs in the GUI pass after
// late update (engine/gui/GUISystem.h) on started behaviours whose type has it.
#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace Engine {

class Collider;
struct Collision;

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
    /// Once per fixed step of simulated time, before the physics simulation
    /// (engine/FixedUpdate.h); Time::deltaTime() is the step. Started
    /// behaviours only.
    virtual void FixedUpdate() {}
    /// Draws immediate-mode GUI controls (engine/gui/GUI.h); called twice per
    /// frame, once to lay out and once to draw (see Event::current()).
    virtual void OnGUI() {}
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
    // Contacts of the simulation (engine/physics/Rigidbody.h): a collider of
    // this object (or of the rigid body on it) began, went on, or stopped
    // touching another, decided once per fixed step after the simulation.
    // An exit also comes at once when either side is disabled, deactivated
    // or destroyed while touching.
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    bool HasAwoken() const { return m_Awoken; }
    bool HasStarted() const { return m_Started; }

    /// The per-frame hooks, as bits.
    enum eFrameHook : unsigned {
        FRAME_HOOK_UPDATE = 1u << 0,
        FRAME_HOOK_LATE_UPDATE = 1u << 1,
        FRAME_HOOK_ON_GUI = 1u << 2,
        FRAME_HOOK_FIXED_UPDATE = 1u << 3
    };
    /// The hooks of a behaviour whose type is not known (OnGUI is called on it too).
    static constexpr unsigned EVERY_FRAME_HOOK = FRAME_HOOK_UPDATE | FRAME_HOOK_LATE_UPDATE;

    /// The per-frame hooks type T has of its own or from a base between it
    /// and Behaviour: `&T::Update` names Behaviour's own function exactly when
    /// none of them declares one. A hook the type hides (declared private or
    /// protected, or overloaded) counts as its own.
    template <typename T>
    static constexpr unsigned FrameHooksOf() {
        static_assert(std::is_base_of_v<Behaviour, T>);
        unsigned hooks = 0;
        if constexpr (requires { &T::Update; }) {
            if constexpr (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) hooks |= FRAME_HOOK_UPDATE;
        } else {
            hooks |= FRAME_HOOK_UPDATE;
        }
        if constexpr (requires { &T::LateUpdate; }) {
            if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>)
                hooks |= FRAME_HOOK_LATE_UPDATE;
        } else {
            hooks |= FRAME_HOOK_LATE_UPDATE;
        }
        if constexpr (requires { &T::OnGUI; }) {
            if constexpr (!std::is_same_v<decltype(&T::OnGUI), void (Behaviour::*)()>) hooks |= FRAME_HOOK_ON_GUI;
        } else {
            hooks |= FRAME_HOOK_ON_GUI;
        }
        if constexpr (requires { &T::FixedUpdate; }) {
            if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>)
                hooks |= FRAME_HOOK_FIXED_UPDATE;
        } else {
            hooks |= FRAME_HOOK_FIXED_UPDATE;
        }
        return hooks;
    }

    /// Engine use: this object was made as a T (MakeComponent<T>), so only
    /// T's own frame hooks need calling. Without it every hook is called
    /// (OnGUI and FixedUpdate too).
    template <typename T>
    void NoteOwnType() noexcept {
        m_FrameHooks = FrameHooksOf<T>();
        m_HooksKnown = true;
    }
    unsigned FrameHooks() const { return m_FrameHooks; }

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
    bool m_EnableDelivered = false;            // OnEnable sent and no OnDisable since
    unsigned m_FrameHooks = EVERY_FRAME_HOOK;  // the frame hooks this object's type has (eFrameHook bits)
    bool m_HooksKnown = false;                 // m_FrameHooks came from the type (else OnGUI is called too)
    std::uint64_t m_WakeOrder = 0;             // place in the runner's wake order; 0 while not registered
};

/// The live behaviours in the order they woke, and the frame's passes over
/// them. Each pass walks a list of its own, kept up as behaviours are
/// switched on and off, start and are destroyed: those switched on that have
/// not started (Start), and those switched on and started whose type has
/// Update or LateUpdate. A pass calls, in wake order, each behaviour that
/// woke before the pass began and is on its list when the pass reaches its
/// place: one switched on during a pass is called when its place is still to
/// come, one switched off or destroyed before its place is skipped.
class BehaviourRunner {
public:
    static void Register(Behaviour* behaviour);
    static void Unregister(Behaviour* behaviour);
    /// Start for the behaviours that have not started, then Update.
    static void RunUpdate();
    static void RunLateUpdate();
    /// FixedUpdate of the started behaviours whose type has it (and of those
    /// whose type is not known), in wake order.
    static void RunFixedUpdate();
    /// The behaviours the GUI pass calls: switched on and started, with an
    /// OnGUI of their type, in wake order.
    static std::vector<Behaviour*> GUIBehaviours();
    static void SendApplicationPause(bool paused);
    static void SendApplicationFocus(bool focused);
    static void SendApplicationQuit();
    static std::size_t Count();
    static void Reset();

private:
    friend class Behaviour;

    static void Enabled(Behaviour* behaviour);
    static void Disabled(Behaviour* behaviour);
    static void AddToFrameLists(Behaviour* behaviour);
};

}  // namespace Engine
