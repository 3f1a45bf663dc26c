#include "engine/Routine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <iterator>
#include <limits>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace Engine {

namespace {

// Where a suspended routine waits to be looked at again. A routine on a
// timed wait sits in a queue ordered by its wake-up time, one waiting for
// the next frame or the end of the frame in a list taken whole, and only
// the rest (conditions, custom waits, operations, other routines, and
// routines held from resuming) are asked every frame.
enum class eQueue : std::uint8_t { None, Polled, Scaled, Realtime, NextFrame, EndOfFrame, FixedUpdate };

// A routine's state with the scheduler's own bookkeeping. Every state is
// made by Start, so every RoutineState is one of these.
struct ScheduledRoutine final : RoutineState {
    std::uint64_t order = 0;      // start order: within a step, routines resume in it
    eQueue queue = eQueue::None;  // where it waits now
    bool listedAsPolled = false;  // in the polled list, or about to join it
    // Its place in the polled list while listed there (kNotPolled else), and
    // whether the entry there holds its wait's condition (then the wait's
    // own predicate is empty until the routine resumes or ends).
    std::size_t polledAt = kNotPolled;
    bool conditionInEntry = false;

    static constexpr std::size_t kNotPolled = static_cast<std::size_t>(-1);
};

ScheduledRoutine& Scheduled(RoutineState& state) { return static_cast<ScheduledRoutine&>(state); }

// A routine in a step's list, with its start order beside it.
struct Listed {
    std::uint64_t order = 0;
    std::shared_ptr<RoutineState> state;
};

struct InStartOrder {
    bool operator()(const Listed& a, const Listed& b) const { return a.order < b.order; }
};

Listed ListedOf(std::shared_ptr<RoutineState> state) {
    const std::uint64_t order = Scheduled(*state).order;
    return {order, std::move(state)};
}

struct TimedEntry {
    double until = 0.0;
    Listed routine;
};

// A queue by wake-up time: a ring of slots, each 1/64 s of the clock wide,
// for the next 8 seconds, and a heap of the routines waking later, which
// move into the ring as their slot comes within it. The slots the clock has
// passed are taken whole; the slot it is in is taken entry by entry. A
// routine is in the queue once at most, from its suspension until its time
// comes; one that leaves it before (stopped, or its object gone) leaves its
// entry behind, dropped when it comes up or when such entries are the
// greater part of the queue.
class TimedQueue {
public:
    explicit TimedQueue(eQueue kind) : m_Kind(kind), m_Slots(kSlots) {}

    void Push(const std::shared_ptr<RoutineState>& state) {
        Place({state->wait.until, ListedOf(state)});
        ++m_Count;
    }

    /// Moves every routine whose time has come (at `now`) into `due`.
    void TakeDue(double now, std::vector<Listed>& due) {
        if (m_Count == 0) {
            m_Next = std::max(m_Next, SlotOf(now));
            return;
        }
        const std::int64_t current = SlotOf(now);
        // The slots passed: every entry in them is due.
        for (std::int64_t slot = m_Next, passed = 0; slot < current && passed < kSlots; ++slot, ++passed)
            TakeSlot(Ring(slot), now, due);
        m_Next = std::max(m_Next, current);
        while (!m_Later.empty() && SlotOf(m_Later.front().until) < m_Next + kSlots) {
            std::pop_heap(m_Later.begin(), m_Later.end(), Later{});
            TimedEntry entry = std::move(m_Later.back());
            m_Later.pop_back();
            Place(std::move(entry));
        }
        TakeSlot(Ring(m_Next), now, due);
    }

    /// Notes that a routine in this queue left it before its time.
    void Forget() {
        if (++m_Stale < 64 || m_Stale * 2 < m_Count) return;
        auto stale = [this](const TimedEntry& e) { return !IsCurrent(e); };
        for (auto& slot : m_Slots) std::erase_if(slot, stale);
        std::erase_if(m_Later, stale);
        std::make_heap(m_Later.begin(), m_Later.end(), Later{});
        m_Count -= std::min(m_Count, m_Stale);
        m_Stale = 0;
    }

    void Clear() {
        for (auto& slot : m_Slots) slot.clear();
        m_Later.clear();
        m_Next = 0;
        m_Count = 0;
        m_Stale = 0;
    }

private:
    static constexpr double kSlotsPerSecond = 64.0;
    static constexpr std::int64_t kSlots = 512;

    // Heap order of the later entries: the earliest on top.
    struct Later {
        bool operator()(const TimedEntry& a, const TimedEntry& b) const { return a.until > b.until; }
    };

    static std::int64_t SlotOf(double until) { return static_cast<std::int64_t>(std::floor(until * kSlotsPerSecond)); }
    static std::size_t Ring(std::int64_t slot) { return static_cast<std::size_t>(((slot % kSlots) + kSlots) % kSlots); }

    bool IsCurrent(const TimedEntry& e) const {
        return !e.routine.state->done && Scheduled(*e.routine.state).queue == m_Kind;
    }

    // A wake-up in a slot already passed goes into the current one.
    void Place(TimedEntry entry) {
        const std::int64_t slot = std::max(SlotOf(entry.until), m_Next);
        if (slot >= m_Next + kSlots) {
            m_Later.push_back(std::move(entry));
            std::push_heap(m_Later.begin(), m_Later.end(), Later{});
        } else {
            m_Slots[Ring(slot)].push_back(std::move(entry));
        }
    }

    void TakeSlot(std::size_t ring, double now, std::vector<Listed>& due) {
        std::erase_if(m_Slots[ring], [&](TimedEntry& entry) {
            if (entry.until > now) return false;
            --m_Count;
            if (IsCurrent(entry))
                due.push_back(std::move(entry.routine));
            else if (m_Stale > 0)
                --m_Stale;
            return true;
        });
    }

    eQueue m_Kind;
    std::vector<std::vector<TimedEntry>> m_Slots;
    std::vector<TimedEntry> m_Later;  // a heap, earliest on top
    std::int64_t m_Next = 0;          // the slot the clock was last in: those before it are empty
    std::size_t m_Count = 0;          // entries in the queue, stale ones included
    std::size_t m_Stale = 0;
};

// A routine in the polled list, with what the frame's step asks of it when
// it waits on a condition of its own (no hold, no other kind of wait): the
// condition itself moves into the entry, so that the step walks the list
// and calls the conditions in it as a plain loop would, without reaching
// into the routines' states.
struct PolledEntry {
    std::function<bool()> condition;  // empty: asked through the state
    std::shared_ptr<RoutineState> state;
    std::uint64_t order = 0;
    const ObjectAnchor* anchor = nullptr;
    int suspendedFrame = 0;
    bool whileTrue = false;
};

// The entry of a routine at place `at` of the polled list.
PolledEntry PolledEntryOf(std::shared_ptr<RoutineState> state, std::size_t at) {
    PolledEntry e;
    auto& scheduled = Scheduled(*state);
    e.order = scheduled.order;
    e.anchor = state->ownerAnchor.get();
    scheduled.polledAt = at;
    if (state->wait.kind == Routine::Wait::Kind::Predicate && state->wait.predicate && !state->holdWhile &&
        e.anchor != nullptr && !scheduled.conditionInEntry) {
        e.condition = std::move(state->wait.predicate);
        state->wait.predicate = nullptr;
        scheduled.conditionInEntry = true;
        e.suspendedFrame = state->suspendedFrame;
        e.whileTrue = state->wait.whileTrue;
    }
    e.state = std::move(state);
    return e;
}

struct Scheduler {
    std::vector<std::shared_ptr<RoutineState>> all;      // every routine not yet ended, in start order
    std::vector<PolledEntry> polled;                     // asked every frame, in start order
    std::vector<std::shared_ptr<RoutineState>> joining;  // joining the polled list at the next step
    std::vector<std::shared_ptr<RoutineState>> nextFrame;
    std::vector<std::shared_ptr<RoutineState>> endOfFrame;
    std::vector<std::shared_ptr<RoutineState>> fixedUpdate;  // waiting for the end of the next fixed step
    std::vector<Listed> dueBuffer;                           // kept for its capacity
    TimedQueue scaled{eQueue::Scaled};
    TimedQueue realtime{eQueue::Realtime};
    std::uint64_t nextOrder = 0;
    bool allNeedsCompaction = false;
    bool polledNeedsCompaction = false;
};

Scheduler& S() {
    static Scheduler s_Scheduler;
    return s_Scheduler;
}

// The routine's wait is over (it resumes or ends): the condition its polled
// entry holds goes, as the wait's own would.
void ReleaseCondition(RoutineState& state) {
    auto& s = Scheduled(state);
    if (!s.conditionInEntry) return;
    s.conditionInEntry = false;
    auto& polled = S().polled;
    if (s.polledAt < polled.size() && polled[s.polledAt].state.get() == &state) polled[s.polledAt].condition = nullptr;
}

void Finish(RoutineState& state) {
    if (state.done) return;
    state.done = true;
    ReleaseCondition(state);
    auto& s = Scheduled(state);
    switch (std::exchange(s.queue, eQueue::None)) {
        case eQueue::Scaled:
            S().scaled.Forget();
            break;
        case eQueue::Realtime:
            S().realtime.Forget();
            break;
        case eQueue::Polled:
            S().polledNeedsCompaction = true;
            break;
        default:
            break;
    }
    if (state.handle) {
        auto handle = std::exchange(state.handle, {});
        handle.destroy();
    }
    if (state.nested) {
        auto nested = std::move(state.nested);
        RoutineScheduler::Stop(nested);
    }
    state.wait = {};
    S().allNeedsCompaction = true;
}

void JoinPolled(const std::shared_ptr<RoutineState>& state) {
    auto& s = Scheduled(*state);
    s.queue = eQueue::Polled;
    if (s.listedAsPolled) return;
    s.listedAsPolled = true;
    S().joining.push_back(state);
}

// Puts a suspended routine where its wait is looked at again.
void Enqueue(const std::shared_ptr<RoutineState>& state) {
    auto& s = Scheduled(*state);
    if (s.done) return;
    using Kind = Routine::Wait::Kind;
    Scheduler& scheduler = S();
    const bool wasPolled = s.queue == eQueue::Polled;
    switch (s.wait.kind) {
        case Kind::Seconds:
            s.queue = eQueue::Scaled;
            scheduler.scaled.Push(state);
            break;
        case Kind::SecondsRealtime:
            s.queue = eQueue::Realtime;
            scheduler.realtime.Push(state);
            break;
        case Kind::NextFrame:
            s.queue = eQueue::NextFrame;
            scheduler.nextFrame.push_back(state);
            break;
        case Kind::EndOfFrame:
            s.queue = eQueue::EndOfFrame;
            scheduler.endOfFrame.push_back(state);
            break;
        case Kind::FixedUpdate:
            s.queue = eQueue::FixedUpdate;
            scheduler.fixedUpdate.push_back(state);
            break;
        default:
            JoinPolled(state);
            break;
    }
    if (wasPolled && s.queue != eQueue::Polled) scheduler.polledNeedsCompaction = true;
}

void Resume(const std::shared_ptr<RoutineState>& state) {
    if (state->done || !state->handle) return;
    state->running = true;
    ReleaseCondition(*state);
    state->wait = {};
    state->handle.resume();
    state->running = false;
    if (state->stopRequested || !state->handle || state->handle.done())
        Finish(*state);
    else
        Enqueue(state);
}

bool OwnerGone(const RoutineState& state) { return !state.ownerAnchor || state.ownerAnchor->object == nullptr; }

bool IsHeld(const RoutineState& state) { return state.holdWhile && state.holdWhile(); }

bool IsReady(const RoutineState& state) {
    using Kind = Routine::Wait::Kind;
    const auto& wait = state.wait;
    if (Time::frameCount() <= state.suspendedFrame && wait.kind != Kind::Operation && wait.kind != Kind::Child)
        return false;
    switch (wait.kind) {
        case Kind::None:
        case Kind::NextFrame:
            return true;
        case Kind::EndOfFrame:
        case Kind::FixedUpdate:
            return false;
        case Kind::Seconds:
            return Time::timeAsDouble() >= wait.until;
        case Kind::SecondsRealtime:
            return Time::realtimeSinceStartupAsDouble() >= wait.until;
        case Kind::Predicate: {
            bool value = wait.predicate ? wait.predicate() : true;
            return wait.whileTrue ? !value : value;
        }
        case Kind::Custom:
            return wait.custom == nullptr || !wait.custom->keepWaiting();
        case Kind::Operation:
            return !wait.operation || wait.operation->isDone();
        case Kind::Child:
            return !wait.child || wait.child->done;
    }
    return true;
}

// Looks at a routine taken from a queue whose wait is over: it ends with
// its object, resumes when it may, and else waits again (asked every frame
// while it is held).
void VisitDue(const std::shared_ptr<RoutineState>& state) {
    if (state->done || state->running) return;
    if (OwnerGone(*state)) {
        Finish(*state);
        return;
    }
    if (IsHeld(*state)) {
        JoinPolled(state);
        return;
    }
    if (IsReady(*state))
        Resume(state);
    else
        Enqueue(state);
}

// Each listed routine learns its place in the polled list again.
void NumberPolled() {
    auto& polled = S().polled;
    for (std::size_t i = 0; i < polled.size(); ++i) Scheduled(*polled[i].state).polledAt = i;
}

// The polled list takes in the routines that joined it, keeping start order,
// and lets go of those that left it.
void UpdatePolled() {
    Scheduler& s = S();
    bool moved = false;
    if (s.polledNeedsCompaction) {
        s.polledNeedsCompaction = false;
        const std::size_t before = s.polled.size();
        std::erase_if(s.polled, [](const PolledEntry& entry) {
            auto& r = Scheduled(*entry.state);
            if (r.queue == eQueue::Polled) return false;
            r.listedAsPolled = false;
            r.polledAt = ScheduledRoutine::kNotPolled;
            r.conditionInEntry = false;
            return true;
        });
        moved = s.polled.size() != before;
    }
    if (s.joining.empty()) {
        if (moved) NumberPolled();
        return;
    }
    std::vector<std::shared_ptr<RoutineState>> joining = std::move(s.joining);
    s.joining.clear();
    const auto middle = static_cast<std::ptrdiff_t>(s.polled.size());
    for (std::shared_ptr<RoutineState>& state : joining) {
        auto& r = Scheduled(*state);
        if (r.queue == eQueue::Polled)
            s.polled.push_back(PolledEntryOf(std::move(state), s.polled.size()));
        else
            r.listedAsPolled = false;
    }
    auto byOrder = [](const PolledEntry& x, const PolledEntry& y) { return x.order < y.order; };
    std::sort(s.polled.begin() + middle, s.polled.end(), byOrder);
    std::inplace_merge(s.polled.begin(), s.polled.begin() + middle, s.polled.end(), byOrder);
    NumberPolled();
}

void CompactRoutines() {
    Scheduler& s = S();
    if (s.allNeedsCompaction) {
        s.allNeedsCompaction = false;
        std::erase_if(s.all, [](const std::shared_ptr<RoutineState>& state) { return state->done; });
    }
    UpdatePolled();
}

}  // namespace

bool Coroutine::IsRunning() const { return m_State && !m_State->done; }

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_Handle) m_Handle.destroy();
        m_Handle = std::exchange(other.m_Handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (m_Handle) m_Handle.destroy();
}

void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Debug::LogException(e, state ? state->owner : nullptr);
    } catch (...) {
        Debug::LogException("Unknown exception in a routine", state ? state->owner : nullptr);
    }
}

void Routine::promise_type::Awaiter::await_suspend(Handle) noexcept {
    RoutineState* state = promise->state;
    if (state == nullptr) return;
    state->suspendedFrame = Time::frameCount();
    if (wait.kind == Wait::Kind::Seconds) wait.until += Time::timeAsDouble();
    if (wait.kind == Wait::Kind::SecondsRealtime) wait.until += Time::realtimeSinceStartupAsDouble();
    state->wait = std::move(wait);
}

RoutineState::~RoutineState() {
    if (handle) handle.destroy();
}

Coroutine RoutineScheduler::Start(Behaviour* owner, Routine routine, std::function<bool()> holdWhile) {
    if (!routine.valid()) return {};
    if (!IsAlive(owner)) {
        Debug::LogError("Coroutine couldn't be started because its behaviour is destroyed.");
        return {};
    }
    if (!owner->gameObject()->activeInHierarchy()) {
        Debug::LogError(Tamsel::Format("Coroutine couldn't be started because the game object '{0}' is inactive!",
                                       owner->gameObject()->name()));
        return {};
    }
    auto scheduled = std::make_shared<ScheduledRoutine>();
    scheduled->order = S().nextOrder++;
    std::shared_ptr<RoutineState> state = std::move(scheduled);
    state->handle = routine.Release();
    state->handle.promise().state = state.get();
    state->owner = owner;
    state->ownerAnchor = owner->Anchor();
    state->holdWhile = std::move(holdWhile);
    S().all.push_back(state);
    if (IsHeld(*state)) {
        state->suspendedFrame = Time::frameCount();  // held from the start: first step in a later frame
        Enqueue(state);
    } else {
        Resume(state);
    }
    return Coroutine(state);
}

Coroutine RoutineScheduler::StartNested(RoutineState* parent, Routine routine) {
    if (parent == nullptr || !IsAlive(parent->owner)) return {};
    Coroutine child = Start(parent->owner, std::move(routine), parent->holdWhile);
    if (child.State() && !child.State()->done) parent->nested = child.State();
    return child;
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state) {
    if (!state || state->done) return;
    if (state->running) {
        // Stopped from inside itself: it ends when it next suspends.
        state->stopRequested = true;
        return;
    }
    Finish(*state);
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    auto& routines = S().all;
    for (std::size_t i = 0; i < routines.size(); ++i) {
        auto state = routines[i];
        if (state->owner == owner) Stop(state);
    }
}

std::size_t RoutineScheduler::ActiveCount() {
    std::size_t n = 0;
    for (const auto& s : S().all)
        if (!s->done) ++n;
    return n;
}

void RoutineScheduler::ResumeReady() {
    Scheduler& s = S();
    UpdatePolled();
    // The routines whose timed or next-frame wait is over, beside every
    // polled one, looked at in start order as a single list would be.
    std::vector<Listed> due = std::move(s.dueBuffer);
    due.clear();
    s.scaled.TakeDue(Time::timeAsDouble(), due);
    s.realtime.TakeDue(Time::realtimeSinceStartupAsDouble(), due);
    const int frame = Time::frameCount();
    if (!s.nextFrame.empty()) {
        std::erase_if(s.nextFrame, [&](std::shared_ptr<RoutineState>& state) {
            if (state->done || Scheduled(*state).queue != eQueue::NextFrame) return true;
            if (frame <= state->suspendedFrame) return false;  // suspended in this frame: the next one
            due.push_back(ListedOf(std::move(state)));
            return true;
        });
    }
    std::sort(due.begin(), due.end(), InStartOrder{});
    const std::size_t polledCount = s.polled.size();
    std::size_t p = 0, d = 0;
    while (true) {
        // The run of polled routines up to the next due one that wait on a
        // condition of their own and go on waiting, asked in a plain loop.
        // An entry holds a condition only while its routine waits on it (the
        // condition goes when the routine resumes or ends), so nothing else
        // about the routine needs looking at. A condition may change the
        // list, so its end is read again after each.
        const std::uint64_t nextDue = d < due.size() ? due[d].order : std::numeric_limits<std::uint64_t>::max();
        bool conditionMet = false;
        while (p < polledCount) {
            PolledEntry* entry = s.polled.data() + p;
            if (entry >= s.polled.data() + s.polled.size() || entry->order >= nextDue || !entry->condition ||
                entry->anchor->object == nullptr)
                break;
            if (frame > entry->suspendedFrame && entry->condition() != entry->whileTrue) {
                conditionMet = true;
                break;
            }
            ++p;
        }
        const bool morePolled = p < polledCount && p < s.polled.size();
        if (!morePolled && d == due.size()) break;
        if (!conditionMet && (!morePolled || (d < due.size() && due[d].order < s.polled[p].order))) {
            VisitDue(due[d++].state);
            continue;
        }
        const std::size_t at = p++;
        if (!conditionMet) {
            PolledEntry& entry = s.polled[at];
            RoutineState& state = *entry.state;
            if (Scheduled(state).queue != eQueue::Polled || state.done || state.running) continue;
            if (OwnerGone(state)) {
                Finish(state);
                continue;
            }
            if (Scheduled(state).conditionInEntry && Scheduled(state).polledAt == at) {
                // The entry holds the routine's condition (the wait's own is empty).
                if (frame <= state.suspendedFrame || entry.condition() == entry.whileTrue) continue;
            } else if (IsHeld(state) || !IsReady(state)) {
                continue;
            }
        }
        std::shared_ptr<RoutineState> resumed = s.polled[at].state;
        Resume(resumed);
        // Still polled: its entry takes in its new wait.
        if (at < s.polled.size() && s.polled[at].state == resumed && Scheduled(*resumed).queue == eQueue::Polled)
            s.polled[at] = PolledEntryOf(std::move(resumed), at);
    }
    due.clear();
    s.dueBuffer = std::move(due);
    CompactRoutines();
}

namespace {

// Resumes, in start order, the routines of a list taken whole (the end of
// the frame, the end of a fixed step); held ones wait for the next time.
void ResumeListed(std::vector<std::shared_ptr<RoutineState>>& list, eQueue queue) {
    if (list.empty()) return;
    std::vector<Listed> waiting;
    waiting.reserve(list.size());
    for (std::shared_ptr<RoutineState>& state : list) waiting.push_back(ListedOf(std::move(state)));
    list.clear();
    std::sort(waiting.begin(), waiting.end(), InStartOrder{});
    for (const Listed& listed : waiting) {
        const std::shared_ptr<RoutineState>& state = listed.state;
        if (state->done || state->running || Scheduled(*state).queue != queue) continue;
        if (OwnerGone(*state)) {
            Finish(*state);
            continue;
        }
        if (IsHeld(*state)) {
            list.push_back(state);  // still held: the next time
            continue;
        }
        Resume(state);
    }
    CompactRoutines();
}

}  // namespace

void RoutineScheduler::ResumeEndOfFrame() { ResumeListed(S().endOfFrame, eQueue::EndOfFrame); }

void RoutineScheduler::ResumeFixedUpdate() { ResumeListed(S().fixedUpdate, eQueue::FixedUpdate); }

void RoutineScheduler::Reset() {
    Scheduler& s = S();
    auto routines = std::move(s.all);
    s.all.clear();
    s.polled.clear();
    s.joining.clear();
    s.nextFrame.clear();
    s.endOfFrame.clear();
    s.fixedUpdate.clear();
    s.scaled.Clear();
    s.realtime.Clear();
    for (auto& state : routines) Finish(*state);
    s.scaled.Clear();
    s.realtime.Clear();
    s.polled.clear();
    s.allNeedsCompaction = false;
    s.polledNeedsCompaction = false;
}

namespace Internal {
void RunRoutines() { RoutineScheduler::ResumeReady(); }
void RunEndOfFrame() { RoutineScheduler::ResumeEndOfFrame(); }
}  // namespace Internal

}  // namespace Engine
