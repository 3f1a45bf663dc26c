// The Java side as tests, and runs pretending to be a phone, script it: a
// class is a scripted object with static methods and fields and the members
// its new instances start with. A method answers a value, runs a handler or
// raises a Java exception; every call is recorded with its arguments. The
// registry (JavaBridge.h) holds the scripted classes by name.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/platform/JavaValue.h"

namespace Engine {

class ScriptedJavaObject {
public:
    using Method = std::function<JavaValue(ScriptedJavaObject& self, const JavaArgs& args)>;

    /// A recorded call: the member and the arguments it was given.
    struct Call {
        std::string member;
        JavaArgs args;
    };

    explicit ScriptedJavaObject(std::string className) : m_ClassName(std::move(className)) {}
    virtual ~ScriptedJavaObject() = default;
    ScriptedJavaObject(const ScriptedJavaObject&) = delete;
    ScriptedJavaObject& operator=(const ScriptedJavaObject&) = delete;

    const std::string& className() const { return m_ClassName; }

    /// Scripts a method: the handler takes (self, args), (args) or nothing
    /// and answers a value or nothing.
    template <typename F>
    ScriptedJavaObject& On(std::string method, F&& handler) {
        return OnMethod(std::move(method), AdaptMethod(std::forward<F>(handler)));
    }
    ScriptedJavaObject& OnMethod(std::string method, Method handler);
    /// A method that answers the value.
    ScriptedJavaObject& Returns(std::string method, JavaValue value);
    /// A method that raises a Java exception of the type with the message.
    ScriptedJavaObject& Throws(std::string method, std::string exceptionType, std::string message);
    bool HasMethod(std::string_view method) const;

    void SetField(std::string_view name, JavaValue value);
    /// A field's value; a field nothing set raises NoSuchFieldError.
    JavaValue GetField(std::string_view name) const;

    /// Runs a method and records the call; a method nothing scripted raises
    /// NoSuchMethodError. Safe from any thread.
    JavaValue Invoke(std::string_view method, const JavaArgs& args);

    std::vector<Call> Calls() const;
    /// How many calls of the member were recorded.
    int CallCount(std::string_view member) const;
    /// Whether our side disposed of its handle on this object.
    bool disposed() const;
    void MarkDisposed();

protected:
    /// Copies the methods and fields of another object (an instance's start).
    void CopyMembers(const ScriptedJavaObject& from);
    void Record(std::string member, const JavaArgs& args);

private:
    template <typename F>
    static Method AdaptMethod(F&& handler) {
        using Fn = std::decay_t<F>;
        return [h = Fn(std::forward<F>(handler))](ScriptedJavaObject& self, const JavaArgs& args) mutable -> JavaValue {
            if constexpr (std::is_invocable_v<Fn&, ScriptedJavaObject&, const JavaArgs&>) {
                return Answer(h, self, args);
            } else if constexpr (std::is_invocable_v<Fn&, const JavaArgs&>) {
                return Answer(h, args);
            } else {
                static_assert(std::is_invocable_v<Fn&>, "a scripted method takes (self, args), (args) or nothing");
                return Answer(h);
            }
        };
    }
    template <typename Fn, typename... A>
    static JavaValue Answer(Fn& handler, A&... args) {
        if constexpr (std::is_void_v<std::invoke_result_t<Fn&, A&...>>) {
            handler(args...);
            return {};
        } else {
            return JavaValue(handler(args...));
        }
    }

    std::string m_ClassName;
    mutable std::mutex m_Mutex;
    std::map<std::string, Method, std::less<>> m_Methods;
    std::map<std::string, JavaValue, std::less<>> m_Fields;
    std::vector<Call> m_Calls;
    bool m_Disposed = false;
};

/// A scripted class: its own (static) members, and the members every new
/// instance starts with (Instances()). A new instance is recorded as a call
/// of "<init>" on the class.
class ScriptedJavaClass : public ScriptedJavaObject {
public:
    using Factory = std::function<std::shared_ptr<ScriptedJavaObject>(const JavaArgs& args)>;

    explicit ScriptedJavaClass(std::string className);

    /// The members a new instance starts with.
    ScriptedJavaObject& InstanceMembers() { return *m_InstanceMembers; }
    /// Makes new instances with the factory instead (a null answer raises
    /// InstantiationException).
    ScriptedJavaClass& OnNew(Factory factory);

    /// A new instance, as the class's constructor with these arguments makes it.
    std::shared_ptr<ScriptedJavaObject> New(const JavaArgs& args);
    /// Every instance made, in order.
    std::vector<std::shared_ptr<ScriptedJavaObject>> Instances() const;

private:
    std::unique_ptr<ScriptedJavaObject> m_InstanceMembers;
    Factory m_Factory;
    mutable std::mutex m_InstancesMutex;
    std::vector<std::shared_ptr<ScriptedJavaObject>> m_Instances;
};

}  // namespace Engine
