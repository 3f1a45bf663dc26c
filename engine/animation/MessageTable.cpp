/*
 * Keeps handlers in one static map from a game object's instance id to a list in registration
 * order, and calls them by name. Registering, unregistering and sending all find the list through
 * that id, then compare the component or name of its entries. Destroyed components leave dead
 * entries behind, which lookups step over until a sweep, started by the registration count, or
 * UnregisterAll removes them. Handlers may change the map while a send walks it, so the walk
 * relies on no reference into it across a call.
 */
#include "engine/animation/MessageTable.h"

#include <algorithm>
#include <exception>
#include <unordered_map>
#include <vector>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/animation/AnimationEvent.h"

namespace Engine {

namespace {

struct Entry {
    Ref<Component> component;
    std::string name;
    std::shared_ptr<const MessageTable::Handler> handler;  // shared so a call survives edits of the table
};

struct Tables {
    std::unordered_map<int, std::vector<Entry>> byObject;  // by the object's instance id
    int registrationsSinceSweep = 0;
};

// Every access goes through here, and the static initialiser adds the reset hook on the first
// call, so no entry can exist before the hook does.
Tables& T() {
    static Tables s_Tables;
    static const bool s_Hooked = [] {
        Application::AddResetHook("Engine.MessageTable", [] { MessageTable::Clear(); });
        return true;
    }();
    (void)s_Hooked;
    return s_Tables;
}

// Drops the entries of destroyed components and the tables left empty.
void Sweep() {
    auto& tables = T().byObject;
    for (auto it = tables.begin(); it != tables.end();) {
        std::erase_if(it->second, [](const Entry& e) { return !e.component; });
        // erase returns the next valid iterator, so the loop steps forward itself only when the
        // list is kept.
        it = it->second.empty() ? tables.erase(it) : std::next(it);
    }
    T().registrationsSinceSweep = 0;
}

constexpr int kSweepInterval = 256;

}  // namespace

void MessageTable::RegisterHandler(Component* component, std::string_view name, Handler handler) {
    if (!IsAlive(component) || component->gameObject() == nullptr) {
        Debug::LogError(
            Tamsel::Format("MessageTable: cannot register '{0}' for a component that is not on an object.", name));
        return;
    }
    if (!handler) {
        Unregister(component, name);
        return;
    }
    // The sweep must come before the reference below is taken, since it can erase an empty list
    // that the reference would point to. Replacements count too: the 256th registration since the
    // last sweep starts the next one.
    if (++T().registrationsSinceSweep >= kSweepInterval) Sweep();
    auto& entries = T().byObject[component->gameObject()->GetInstanceID()];
    auto shared = std::make_shared<const Handler>(std::move(handler));
    for (auto& e : entries) {
        if (e.component.get() == component && e.name == name) {
            // Replacing in place keeps the entry's position, so a component's turn in the call
            // order stays that of its first registration.
            e.handler = std::move(shared);
            return;
        }
    }
    entries.push_back(Entry{Ref<Component>(component), std::string(name), std::move(shared)});
}

bool MessageTable::Unregister(const Component* component, std::string_view name) {
    if (component == nullptr || component->gameObject() == nullptr) return false;
    auto it = T().byObject.find(component->gameObject()->GetInstanceID());
    if (it == T().byObject.end()) return false;
    const auto before = it->second.size();
    // A list emptied here stays in the map until a sweep erases it.
    std::erase_if(it->second, [&](const Entry& e) { return e.component.get() == component && e.name == name; });
    return it->second.size() != before;
}

void MessageTable::UnregisterAll(const Component* component) {
    if (component == nullptr || component->gameObject() == nullptr) return;
    auto it = T().byObject.find(component->gameObject()->GetInstanceID());
    if (it == T().byObject.end()) return;
    std::erase_if(it->second, [&](const Entry& e) { return e.component.get() == component || !e.component; });
}

bool MessageTable::HasReceiver(const GameObject* target, std::string_view name) {
    if (!IsAlive(target)) return false;
    auto it = T().byObject.find(target->GetInstanceID());
    if (it == T().byObject.end()) return false;
    for (const auto& e : it->second)
        if (e.component && e.component->gameObject() == target && e.name == name) return true;
    return false;
}

int MessageTable::Send(const GameObject* target, std::string_view name, const MessageArgument& argument) {
    if (!IsAlive(target)) return 0;
    const int id = target->GetInstanceID();
    const std::shared_ptr<ObjectAnchor> alive = target->Anchor();  // outlives an object destroyed at once
    int called = 0;
    // Walk by index: handlers may add or remove entries of this table.
    for (std::size_t i = 0;; ++i) {
        // Looked up afresh on each pass, because a handler may have moved or erased the list. The
        // size is reread too, so a handler added to this object for the same name during the send
        // is called in the same walk.
        auto it = T().byObject.find(id);
        if (it == T().byObject.end() || i >= it->second.size()) break;
        const Entry& entry = it->second[i];
        Component* component = entry.component.get();
        if (component == nullptr || component->gameObject() != target || entry.name != name) continue;
        // `entry` may dangle once the handler runs, so the call goes through this copy of the
        // pointer.
        std::shared_ptr<const Handler> handler = entry.handler;
        ++called;
        try {
            (*handler)(argument);
        } catch (const std::exception& e) {
            Debug::LogException(e, component);
        }
        if (alive->object == nullptr) break;
    }
    return called;
}

int MessageTable::Send(const GameObject* target, const AnimationEvent& event) {
    // The argument borrows the event's text and address, so a handler that needs either after it
    // returns must copy it.
    MessageArgument argument;
    argument.stringValue = event.stringParameter;
    argument.floatValue = event.floatParameter;
    argument.intValue = event.intParameter;
    argument.objectValue = event.objectReferenceParameter.get();
    argument.animationEvent = &event;
    return Send(target, event.functionName, argument);
}

std::size_t MessageTable::EntryCount() {
    std::size_t n = 0;
    for (const auto& [id, entries] : T().byObject)
        for (const auto& e : entries)
            if (e.component) ++n;
    return n;
}

void MessageTable::Clear() {
    T().byObject.clear();
    T().registrationsSinceSweep = 0;
}

}  // namespace Engine
