/*
 * Gives engine objects their identity and carries out their destruction. Each object shares an
 * anchor with its handles, and clearing the anchor's pointer is what makes them read null. Destroy
 * queues the anchor with a due time, Run later calls DestroyNow on those that are due, and
 * DestroyImmediate skips the queue. Marking an object dead does not free its memory.
 */
#include "engine/Object.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/Component.h"
#include "engine/Debug.h"
#include "engine/EngineInternals.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace Engine {

namespace {
int s_NextInstanceId = 0;
// Optional replacement for the demangled name in TypeDisplayName; null means none.
std::string (*s_TypeNamer)(std::type_index) = nullptr;
}  // namespace

/// Objects waiting to be destroyed at the end of a frame.
class ObjectDestroyQueue {
public:
    struct Entry {
        // Holding the anchor, not the object, lets the queue notice an object that was freed while
        // it waited.
        std::shared_ptr<ObjectAnchor> anchor;
        double dueTime;
    };

    static std::vector<Entry>& Pending() {
        static std::vector<Entry> s_Pending;
        return s_Pending;
    }

    static void Run() {
        auto& pending = Pending();
        if (pending.empty()) return;
        const double now = Time::timeAsDouble();
        std::vector<Entry> due;
        std::vector<Entry> later;
        for (auto& e : pending) (e.dueTime <= now ? due : later).push_back(std::move(e));
        // Pending is settled before any object is destroyed, so a Destroy call made during
        // destruction queues for the next Run and does not disturb this loop.
        pending = std::move(later);
        for (auto& e : due)
            if (e.anchor->object != nullptr) e.anchor->object->DestroyNow();
    }

    static void DestroyNow(Object* object) { object->DestroyNow(); }
};

Object::Object() : Object(std::string()) {}

// The counter is raised before use, so the first id is 1.
Object::Object(std::string name)
    : m_Name(std::move(name)), m_InstanceId(++s_NextInstanceId), m_Anchor(std::make_shared<ObjectAnchor>()) {
    m_Anchor->object = this;
}

Object::~Object() {
#ifndef NDEBUG
    // Freed without being destroyed first: the name is still known, the type no longer.
    if (m_Anchor->object != nullptr && m_Anchor.use_count() > 1) m_Anchor->destroyedName = std::move(m_Name);
#endif
    m_Anchor->object = nullptr;
}

void Object::MarkDestroyed() {
#ifndef NDEBUG
    // A use count above 1 means something besides the object holds the anchor; otherwise nobody
    // could ask for these details. The type has to be taken here, because in ~Object typeid would
    // only give Object.
    if (m_Anchor->object != nullptr && m_Anchor.use_count() > 1) {
        m_Anchor->destroyedType = &typeid(*this);
        m_Anchor->destroyedName = m_Name;
    }
#endif
    m_Anchor->object = nullptr;
}

void Object::DestroyNow() { MarkDestroyed(); }

void Object::Destroy(Object* object, float delaySeconds) {
    if (!IsAlive(object)) return;
    // A negative delay counts as 0, which makes the object due at the next Run unless the clock
    // goes back.
    ObjectDestroyQueue::Pending().push_back(
        {object->Anchor(), Time::timeAsDouble() + static_cast<double>(std::max(0.0f, delaySeconds))});
}

void Object::DestroyImmediate(Object* object) {
    if (!IsAlive(object)) return;
    ObjectDestroyQueue::DestroyNow(object);
}

void Object::DontDestroyOnLoad(Object* object) {
    if (!IsAlive(object)) return;
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (go == nullptr) {
        if (auto* component = dynamic_cast<Component*>(object)) go = component->gameObject();
    }
    if (go == nullptr) return;
    // Only a root can be marked; a child is refused with a warning and left unchanged.
    if (go->transform()->parent() != nullptr) {
        Debug::LogWarning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    go->MarkPersistent();
}

namespace Internal {
std::string DemangledTypeName(std::type_index type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free. If it
    // fails, the raw type name is returned.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string TypeDisplayName(std::type_index type) { return s_TypeNamer ? s_TypeNamer(type) : DemangledTypeName(type); }

void SetTypeNamer(std::string (*namer)(std::type_index)) { s_TypeNamer = namer; }

#ifndef NDEBUG
void AbortOnDestroyedObject(const ObjectAnchor& anchor, const std::type_info& handleType) {
    // An object freed without being destroyed left no type behind, so the handle's own type is
    // named instead.
    const std::string message = Tamsel::Format(
        "A handle to the destroyed {0} \"{1}\" was used.",
        TypeDisplayName(anchor.destroyedType ? *anchor.destroyedType : handleType), anchor.destroyedName);
    Debug::LogAssertion(message);
    // The handler may keep messages to itself (a capture in a test): say it where it is seen too.
    if (!std::dynamic_pointer_cast<StderrLogHandler>(Debug::logger().logHandler()))
        std::fprintf(stderr, "%s\n", message.c_str());
    std::abort();
}
#endif

void RunPendingDestroys() { ObjectDestroyQueue::Run(); }
// Forgets the queued requests without destroying their objects.
void ClearPendingDestroys() { ObjectDestroyQueue::Pending().clear(); }
}  // namespace Internal

}  // namespace Engine
