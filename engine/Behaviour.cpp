#include "engine/Behaviour.h"

#include <exception>
#include <vector>

#include "engine/Debug.h"
#include "engine/GameObject.h"

namespace Engine {

namespace {
std::vector<Behaviour*>& List() {
    static std::vector<Behaviour*> s_List;
    return s_List;
}
int s_PassDepth = 0;
bool s_HasHoles = false;

template <typename F>
void Guarded(Behaviour* behaviour, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Debug::LogException(e, behaviour);
    }
}
}  // namespace

Behaviour::~Behaviour() {
    if (m_RunnerIndex >= 0) BehaviourRunner::Unregister(this);
    RoutineScheduler::StopAll(this);
}

void Behaviour::setEnabled(bool enabled) {
    if (m_Enabled == enabled) return;
    m_Enabled = enabled;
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
    if (m_Awoken) Guarded(this, [this] { OnDestroy(); });
    if (m_RunnerIndex >= 0) BehaviourRunner::Unregister(this);
}

void Behaviour::DeliverEnable() {
    if (m_EnableDelivered || !m_Enabled || !m_Awoken) return;
    m_EnableDelivered = true;
    Guarded(this, [this] { OnEnable(); });
}

void Behaviour::DeliverDisable() {
    if (!m_EnableDelivered) return;
    m_EnableDelivered = false;
    Guarded(this, [this] { OnDisable(); });
}

void BehaviourRunner::Register(Behaviour* behaviour) {
    if (behaviour->m_RunnerIndex >= 0) return;
    behaviour->m_RunnerIndex = static_cast<int>(List().size());
    List().push_back(behaviour);
}

void BehaviourRunner::Unregister(Behaviour* behaviour) {
    int index = behaviour->m_RunnerIndex;
    if (index < 0) return;
    auto& list = List();
    if (static_cast<std::size_t>(index) < list.size() && list[index] == behaviour) {
        list[index] = nullptr;
        s_HasHoles = true;
    }
    behaviour->m_RunnerIndex = -1;
}

void BehaviourRunner::Compact() {
    if (s_PassDepth > 0 || !s_HasHoles) return;
    auto& list = List();
    std::size_t out = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] == nullptr) continue;
        list[out] = list[i];
        list[out]->m_RunnerIndex = static_cast<int>(out);
        ++out;
    }
    list.resize(out);
    s_HasHoles = false;
}

template <typename F>
void BehaviourRunner::Pass(F&& each) {
    ++s_PassDepth;
    auto& list = List();
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = list[i];
        if (b != nullptr) each(b);
    }
    --s_PassDepth;
    Compact();
}

void BehaviourRunner::RunUpdate() {
    Pass([](Behaviour* b) {
        if (!b->m_Started && b->isActiveAndEnabled()) {
            b->m_Started = true;
            Guarded(b, [b] { b->Start(); });
        }
    });
    Pass([](Behaviour* b) {
        if (b->m_Started && b->isActiveAndEnabled()) Guarded(b, [b] { b->Update(); });
    });
}

void BehaviourRunner::RunLateUpdate() {
    Pass([](Behaviour* b) {
        if (b->m_Started && b->isActiveAndEnabled()) Guarded(b, [b] { b->LateUpdate(); });
    });
}

void BehaviourRunner::SendApplicationPause(bool paused) {
    Pass([paused](Behaviour* b) {
        if (b->isActiveAndEnabled()) Guarded(b, [b, paused] { b->OnApplicationPause(paused); });
    });
}

void BehaviourRunner::SendApplicationFocus(bool focused) {
    Pass([focused](Behaviour* b) {
        if (b->isActiveAndEnabled()) Guarded(b, [b, focused] { b->OnApplicationFocus(focused); });
    });
}

void BehaviourRunner::SendApplicationQuit() {
    Pass([](Behaviour* b) {
        if (b->gameObject() != nullptr && b->gameObject()->activeInHierarchy())
            Guarded(b, [b] { b->OnApplicationQuit(); });
    });
}

std::size_t BehaviourRunner::Count() {
    std::size_t n = 0;
    for (auto* b : List())
        if (b) ++n;
    return n;
}

void BehaviourRunner::Reset() {
    for (auto* b : List())
        if (b) b->m_RunnerIndex = -1;
    List().clear();
    s_HasHoles = false;
    s_PassDepth = 0;
}

namespace Internal {
void RunUpdates() { BehaviourRunner::RunUpdate(); }
void RunLateUpdates() { BehaviourRunner::RunLateUpdate(); }
}  // namespace Internal

}  // namespace Engine
