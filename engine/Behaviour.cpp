/*
 * Turns activation, enabling and destruction of behaviours into hook calls, and runs the per-frame
 * hooks in wake order. EngineActivated gives a behaviour its wake order and Awake; DeliverEnable
 * and DeliverDisable then keep OnEnable and OnDisable paired and tell the runner, which moves the
 * behaviour between shared lists: first the one waiting for Start, then those of its frame hooks.
 * The hooks called by a pass may add, remove or destroy behaviours, so the list type tolerates
 * changes during a walk. The wake order is the key in these lists, and 0 means not registered.
 */
#include "engine/Behaviour.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/Debug.h"
#include "engine/FixedUpdate.h"
#include "engine/GameObject.h"

namespace Engine {

namespace {

// A std::exception from a hook is logged against the behaviour and goes no further, so the rest of
// a pass still runs.
template <typename F>
void Guarded(Behaviour* behaviour, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Debug::LogException(e, behaviour);
    }
}

// Behaviours sorted by wake order. Removing one leaves a hole (its order
// kept, so switching it on again fills the same place) until no walk is in
// progress; adding one in front of a walk's position moves that position on,
// so each walk visits every entry once at most, in order.
class BehaviourList {
public:
    void Add(Behaviour* behaviour, std::uint64_t order) {
        if (m_Entries.empty() || m_Entries.back().order < order) {
            m_Entries.push_back({order, behaviour});
            return;
        }
        auto it = Find(order);
        if (it != m_Entries.end() && it->order == order) {
            if (it->behaviour == nullptr) --m_Holes;
            it->behaviour = behaviour;
            return;
        }
        const auto at = static_cast<std::size_t>(it - m_Entries.begin());
        m_Entries.insert(it, {order, behaviour});
        // A walk about to visit index 3 moves to 4 when an entry goes in at 1, so nothing is
        // visited twice; an entry put in at 3 itself leaves the position alone and comes next.
        for (std::size_t* next : m_Walks)
            if (at < *next) ++*next;
    }

    void Remove(std::uint64_t order) {
        auto it = Find(order);
        if (it == m_Entries.end() || it->order != order || it->behaviour == nullptr) return;
        it->behaviour = nullptr;
        ++m_Holes;
        // Closing holes shifts indices, so it waits until no walk runs and holes are more than
        // half: 3 of 5 entries compacts, 2 of 4 does not.
        if (m_Walks.empty() && m_Holes * 2 > m_Entries.size()) Compact();
    }

    // Calls `each` for every behaviour of the list, in order, that woke
    // before `before` and is still on the list when the walk gets to it.
    template <typename F>
    void Walk(std::uint64_t before, F&& each) {
        std::size_t next = 0;
        WalkScope scope(*this, next);
        while (next < m_Entries.size()) {
            // Copied, because the call may grow the list and move its storage.
            const Entry entry = m_Entries[next++];
            if (entry.order >= before) break;
            if (entry.behaviour != nullptr) each(entry.behaviour);
        }
    }

    std::size_t Count() const { return m_Entries.size() - m_Holes; }

    template <typename F>
    void ForEach(F&& each) const {
        for (const Entry& entry : m_Entries)
            if (entry.behaviour != nullptr) each(entry.behaviour);
    }

    // Forgets every entry; walks in progress end at their next step.
    void Clear() {
        m_Entries.clear();
        m_Holes = 0;
    }

private:
    struct Entry {
        std::uint64_t order;
        Behaviour* behaviour;  // null: a hole
    };

    // Registers a walk's position for the time of the walk, and closes the
    // holes once the outermost walk is done.
    class WalkScope {
    public:
        // The address of the walk's own counter is kept, which lets Add move it; walks nest, so
        // the last one registered is the first to leave.
        WalkScope(BehaviourList& list, std::size_t& next) : m_List(list) { m_List.m_Walks.push_back(&next); }
        ~WalkScope() {
            m_List.m_Walks.pop_back();
            if (m_List.m_Walks.empty() && m_List.m_Holes > 0) m_List.Compact();
        }
        WalkScope(const WalkScope&) = delete;
        WalkScope& operator=(const WalkScope&) = delete;

    private:
        BehaviourList& m_List;
    };

    // Holes keep their order, so the binary search still works across them.
    std::vector<Entry>::iterator Find(std::uint64_t order) {
        return std::lower_bound(m_Entries.begin(), m_Entries.end(), order,
                                [](const Entry& entry, std::uint64_t value) { return entry.order < value; });
    }

    void Compact() {
        std::erase_if(m_Entries, [](const Entry& entry) { return entry.behaviour == nullptr; });
        m_Holes = 0;
    }

    std::vector<Entry> m_Entries;
    std::vector<std::size_t*> m_Walks;  // the next position of each walk in progress, outermost first
    std::size_t m_Holes = 0;
};

struct RunnerLists {
    BehaviourList awake;          // every registered behaviour
    BehaviourList starting;       // switched on, not started yet
    BehaviourList updating;       // switched on and started, with an Update of their type
    BehaviourList lateUpdating;   // switched on and started, with a LateUpdate of their type
    BehaviourList drawingGUI;     // switched on and started, with an OnGUI of their type
    BehaviourList fixedUpdating;  // switched on and started, with a FixedUpdate of their type
    std::uint64_t nextOrder = 1;
};

RunnerLists& Lists() {
    static RunnerLists s_Lists;
    return s_Lists;
}

}  // namespace

// No hook is called from here; after EngineDestroying, Unregister finds order 0 and does nothing.
Behaviour::~Behaviour() {
    BehaviourRunner::Unregister(this);
    RoutineScheduler::StopAll(this);
}

void Behaviour::setEnabled(bool enabled) {
    if (m_Enabled == enabled) return;
    m_Enabled = enabled;
    // On an inactive object just the flag changes; DeliverEnable reads it when the object is
    // activated.
    if (IsDestroyed() || gameObject() == nullptr || !gameObject()->activeInHierarchy()) return;
    if (enabled)
        DeliverEnable();
    else
        DeliverDisable();
}

bool Behaviour::isActiveAndEnabled() const {
    return m_Enabled && m_EnableDelivered && gameObject() != nullptr && gameObject()->activeInHierarchy();
}

Coroutine Behaviour::StartCoroutine(Routine routine) { return RoutineScheduler::Start(this, std::move(routine)); }

void Behaviour::StopCoroutine(const Coroutine& routine) {
    if (routine.State() && routine.State()->owner == this) RoutineScheduler::Stop(routine.State());
}

void Behaviour::StopAllCoroutines() { RoutineScheduler::StopAll(this); }

void Behaviour::EngineAwake() { EngineActivated(); }

void Behaviour::EngineActivated() {
    if (!m_Awoken) {
        m_Awoken = true;
        BehaviourRunner::Register(this);
        Guarded(this, [this] { Awake(); });
        // Awake may have destroyed the behaviour or switched its object off; after a switch-off,
        // OnEnable is left to the next activation.
        if (IsDestroyed() || gameObject() == nullptr || !gameObject()->activeInHierarchy()) return;
    }
    DeliverEnable();
}

void Behaviour::EngineDeactivated() {
    RoutineScheduler::StopAll(this);
    DeliverDisable();
}

void Behaviour::EngineDestroying() {
    RoutineScheduler::StopAll(this);
    DeliverDisable();
    // A behaviour that never woke gets no OnDestroy. Unregistering comes after the hook, so the
    // wake order still holds while it runs.
    if (m_Awoken) Guarded(this, [this] { OnDestroy(); });
    BehaviourRunner::Unregister(this);
}

void Behaviour::DeliverEnable() {
    if (m_EnableDelivered || !m_Enabled || !m_Awoken) return;
    // Set before the hook runs, so an OnEnable that disables its own behaviour gets the matching
    // OnDisable, and a repeated activation sends nothing.
    m_EnableDelivered = true;
    BehaviourRunner::Enabled(this);
    Guarded(this, [this] { OnEnable(); });
}

void Behaviour::DeliverDisable() {
    if (!m_EnableDelivered) return;
    m_EnableDelivered = false;
    BehaviourRunner::Disabled(this);
    Guarded(this, [this] { OnDisable(); });
}

void BehaviourRunner::Register(Behaviour* behaviour) {
    if (behaviour->m_WakeOrder != 0) return;
    RunnerLists& lists = Lists();
    behaviour->m_WakeOrder = lists.nextOrder++;
    lists.awake.Add(behaviour, behaviour->m_WakeOrder);
    if (behaviour->m_EnableDelivered) Enabled(behaviour);
}

void BehaviourRunner::Unregister(Behaviour* behaviour) {
    if (behaviour->m_WakeOrder == 0) return;
    // Goes first, as the lists are searched by the order that is cleared below.
    Disabled(behaviour);
    Lists().awake.Remove(behaviour->m_WakeOrder);
    behaviour->m_WakeOrder = 0;
}

void BehaviourRunner::Enabled(Behaviour* behaviour) {
    if (behaviour->m_WakeOrder == 0) return;
    if (behaviour->m_Started)
        AddToFrameLists(behaviour);
    else
        Lists().starting.Add(behaviour, behaviour->m_WakeOrder);
}

void BehaviourRunner::Disabled(Behaviour* behaviour) {
    const std::uint64_t order = behaviour->m_WakeOrder;
    if (order == 0) return;
    RunnerLists& lists = Lists();
    lists.starting.Remove(order);
    lists.updating.Remove(order);
    lists.lateUpdating.Remove(order);
    lists.drawingGUI.Remove(order);
    lists.fixedUpdating.Remove(order);
}

void BehaviourRunner::AddToFrameLists(Behaviour* behaviour) {
    RunnerLists& lists = Lists();
    if (behaviour->m_FrameHooks & Behaviour::FRAME_HOOK_UPDATE) lists.updating.Add(behaviour, behaviour->m_WakeOrder);
    if (behaviour->m_FrameHooks & Behaviour::FRAME_HOOK_LATE_UPDATE)
        lists.lateUpdating.Add(behaviour, behaviour->m_WakeOrder);
    // With the type unknown, the default bits lack OnGUI and FixedUpdate, so the behaviour joins
    // these two lists regardless.
    if ((behaviour->m_FrameHooks & Behaviour::FRAME_HOOK_ON_GUI) || !behaviour->m_HooksKnown)
        lists.drawingGUI.Add(behaviour, behaviour->m_WakeOrder);
    if ((behaviour->m_FrameHooks & Behaviour::FRAME_HOOK_FIXED_UPDATE) || !behaviour->m_HooksKnown) {
        lists.fixedUpdating.Add(behaviour, behaviour->m_WakeOrder);
        // A type known to have FixedUpdate asks for the fixed step; an unknown type joins the list
        // without asking.
        if (behaviour->m_HooksKnown) FixedUpdate::EnsureFrameStep();
    }
}

void BehaviourRunner::RunUpdate() {
    RunnerLists& lists = Lists();
    // The limit is read as the pass begins: with nextOrder at 8 it reaches orders 1 to 7, and a
    // behaviour woken by a Start waits for the next pass.
    lists.starting.Walk(lists.nextOrder, [&lists](Behaviour* b) {
        // The list changes and the started flag come before Start, so a Start that disables its
        // behaviour takes it off the update lists again, and enabling it later does not queue a
        // second Start.
        lists.starting.Remove(b->m_WakeOrder);
        b->m_Started = true;
        AddToFrameLists(b);
        Guarded(b, [b] { b->Start(); });
    });
    lists.updating.Walk(lists.nextOrder, [](Behaviour* b) { Guarded(b, [b] { b->Update(); }); });
}

void BehaviourRunner::RunLateUpdate() {
    RunnerLists& lists = Lists();
    lists.lateUpdating.Walk(lists.nextOrder, [](Behaviour* b) { Guarded(b, [b] { b->LateUpdate(); }); });
}

void BehaviourRunner::RunFixedUpdate() {
    RunnerLists& lists = Lists();
    lists.fixedUpdating.Walk(lists.nextOrder, [](Behaviour* b) { Guarded(b, [b] { b->FixedUpdate(); }); });
}

std::vector<Behaviour*> BehaviourRunner::GUIBehaviours() {
    std::vector<Behaviour*> behaviours;
    // A snapshot in wake order: behaviours switched off or destroyed afterwards stay in it.
    Lists().drawingGUI.ForEach([&behaviours](Behaviour* b) { behaviours.push_back(b); });
    return behaviours;
}

void BehaviourRunner::SendApplicationPause(bool paused) {
    RunnerLists& lists = Lists();
    lists.awake.Walk(lists.nextOrder, [paused](Behaviour* b) {
        // The awake list also holds disabled behaviours, so the state is checked at each call; one
        // that has not started yet is told too.
        if (b->isActiveAndEnabled()) Guarded(b, [b, paused] { b->OnApplicationPause(paused); });
    });
}

void BehaviourRunner::SendApplicationFocus(bool focused) {
    RunnerLists& lists = Lists();
    lists.awake.Walk(lists.nextOrder, [focused](Behaviour* b) {
        if (b->isActiveAndEnabled()) Guarded(b, [b, focused] { b->OnApplicationFocus(focused); });
    });
}

void BehaviourRunner::SendApplicationQuit() {
    RunnerLists& lists = Lists();
    lists.awake.Walk(lists.nextOrder, [](Behaviour* b) {
        // Tests the object and not the enabled flag, so a disabled behaviour on an active object
        // hears of the quit as well.
        if (b->gameObject() != nullptr && b->gameObject()->activeInHierarchy())
            Guarded(b, [b] { b->OnApplicationQuit(); });
    });
}

std::size_t BehaviourRunner::Count() { return Lists().awake.Count(); }

void BehaviourRunner::Reset() {
    RunnerLists& lists = Lists();
    // Orders are zeroed while the entries are still there to find; a later Unregister then returns
    // at once. nextOrder goes on counting, so a walk cut short by the reset stops at anything
    // registered after it.
    lists.awake.ForEach([](Behaviour* b) { b->m_WakeOrder = 0; });
    lists.awake.Clear();
    lists.starting.Clear();
    lists.updating.Clear();
    lists.lateUpdating.Clear();
    lists.drawingGUI.Clear();
    lists.fixedUpdating.Clear();
}

namespace Internal {
void RunUpdates() { BehaviourRunner::RunUpdate(); }
void RunLateUpdates() { BehaviourRunner::RunLateUpdate(); }
}  // namespace Internal

}  // namespace Engine
