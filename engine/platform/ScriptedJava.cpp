/*
 * Plays the Java side from tables of handlers and field values. A call is logged, its handler is
 * looked up under the object's mutex, and the handler then runs with the mutex released. A class
 * is itself such an object and also keeps a template object, whose methods and fields are copied
 * into the instances it makes without a factory. The class guards its factory and instance list
 * with a second mutex, so scripting and calling may happen on different threads.
 */
#include "engine/platform/ScriptedJava.h"

#include <algorithm>

namespace Engine {

ScriptedJavaObject& ScriptedJavaObject::OnMethod(std::string method, Method handler) {
    std::lock_guard lock(m_Mutex);
    m_Methods[std::move(method)] = std::move(handler);
    return *this;
}

ScriptedJavaObject& ScriptedJavaObject::Returns(std::string method, JavaValue value) {
    return OnMethod(std::move(method), [value](ScriptedJavaObject&, const JavaArgs&) { return value; });
}

ScriptedJavaObject& ScriptedJavaObject::Throws(std::string method, std::string exceptionType, std::string message) {
    return OnMethod(std::move(method), [exceptionType, message](ScriptedJavaObject&, const JavaArgs&) -> JavaValue {
        throw JavaException(exceptionType, message);
    });
}

bool ScriptedJavaObject::HasMethod(std::string_view method) const {
    std::lock_guard lock(m_Mutex);
    return m_Methods.find(method) != m_Methods.end();
}

void ScriptedJavaObject::SetField(std::string_view name, JavaValue value) {
    std::lock_guard lock(m_Mutex);
    m_Fields.insert_or_assign(std::string(name), std::move(value));
}

JavaValue ScriptedJavaObject::GetField(std::string_view name) const {
    std::lock_guard lock(m_Mutex);
    const auto it = m_Fields.find(name);
    if (it == m_Fields.end()) throw JavaException("java.lang.NoSuchFieldError", m_ClassName + "." + std::string(name));
    return it->second;
}

JavaValue ScriptedJavaObject::Invoke(std::string_view method, const JavaArgs& args) {
    Method handler;
    {
        std::lock_guard lock(m_Mutex);
        // Logged before the lookup, so a call to a method nobody scripted still shows up in
        // Calls() and CallCount() although it throws.
        m_Calls.push_back({std::string(method), args});
        const auto it = m_Methods.find(method);
        if (it == m_Methods.end())
            throw JavaException("java.lang.NoSuchMethodError", m_ClassName + "." + std::string(method));
        // Runs a copy, so a handler may replace its own entry while it runs. State a handler
        // captures by value therefore starts afresh on each call; a counter has to be captured by
        // reference or through a shared pointer.
        handler = it->second;
    }
    // Unlocked: a handler may call back into this object.
    return handler(*this, args);
}

void ScriptedJavaObject::Record(std::string member, const JavaArgs& args) {
    std::lock_guard lock(m_Mutex);
    m_Calls.push_back({std::move(member), args});
}

std::vector<ScriptedJavaObject::Call> ScriptedJavaObject::Calls() const {
    std::lock_guard lock(m_Mutex);
    return m_Calls;
}

int ScriptedJavaObject::CallCount(std::string_view member) const {
    std::lock_guard lock(m_Mutex);
    return static_cast<int>(
        std::count_if(m_Calls.begin(), m_Calls.end(), [&](const Call& call) { return call.member == member; }));
}

bool ScriptedJavaObject::disposed() const {
    std::lock_guard lock(m_Mutex);
    return m_Disposed;
}

void ScriptedJavaObject::MarkDisposed() {
    std::lock_guard lock(m_Mutex);
    m_Disposed = true;
}

void ScriptedJavaObject::CopyMembers(const ScriptedJavaObject& from) {
    // Takes both mutexes together without risk of deadlock. `from` must be another object, since
    // the same mutex cannot be locked twice. Recorded calls and the disposed flag stay behind.
    std::scoped_lock lock(m_Mutex, from.m_Mutex);
    m_Methods = from.m_Methods;
    m_Fields = from.m_Fields;
}

ScriptedJavaClass::ScriptedJavaClass(std::string className)
    : ScriptedJavaObject(className), m_InstanceMembers(std::make_unique<ScriptedJavaObject>(std::move(className))) {}

ScriptedJavaClass& ScriptedJavaClass::OnNew(Factory factory) {
    std::lock_guard lock(m_InstancesMutex);
    m_Factory = std::move(factory);
    return *this;
}

std::shared_ptr<ScriptedJavaObject> ScriptedJavaClass::New(const JavaArgs& args) {
    // Recorded before the factory runs, so a construction that throws counts as a call but adds
    // nothing to Instances().
    Record("<init>", args);
    Factory factory;
    {
        std::lock_guard lock(m_InstancesMutex);
        factory = m_Factory;
    }
    std::shared_ptr<ScriptedJavaObject> instance;
    if (factory) {
        instance = factory(args);
        if (!instance) throw JavaException("java.lang.InstantiationException", className());
    } else {
        // CopyMembers is protected, so a local subclass is what gets to call it. The copy is a
        // snapshot: members scripted on the template later reach new instances, not this one.
        struct Instance : ScriptedJavaObject {
            Instance(const ScriptedJavaObject& members) : ScriptedJavaObject(members.className()) {
                CopyMembers(members);
            }
        };
        instance = std::make_shared<Instance>(*m_InstanceMembers);
    }
    std::lock_guard lock(m_InstancesMutex);
    m_Instances.push_back(instance);
    return instance;
}

std::vector<std::shared_ptr<ScriptedJavaObject>> ScriptedJavaClass::Instances() const {
    std::lock_guard lock(m_InstancesMutex);
    return m_Instances;
}

}  // namespace Engine
