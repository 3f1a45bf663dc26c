// The bridge to the phone's Java side: handles on classes by name (static
// methods and fields), objects made by class name (methods, fields,
// disposal), the current activity, and proxies (our objects implementing a
// Java interface, which the Java side calls by method name). Headless, the
// Java side is what the registry below holds: classes that tests, or a run
// pretending to be a phone (a device profile), script. A class nothing
// scripts raises ClassNotFoundException; while the platform is not Android
// every use raises UnsatisfiedLinkError, so no Java class is ever called.
// A Java exception reaches the caller of the call that raised it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/platform/JavaValue.h"
#include "engine/platform/ScriptedJava.h"

namespace Engine {

/// Our object implementing a Java interface. The Java side calls it by
/// method name from any thread; each call runs on the main thread in the
/// next frame step, in arrival order (engine/platform/NativeCalls.h).
class JavaProxy {
public:
    using Handler = std::function<void(const JavaArgs& args)>;

    explicit JavaProxy(std::string interfaceName) : m_InterfaceName(std::move(interfaceName)) {}
    virtual ~JavaProxy() = default;

    const std::string& interfaceName() const { return m_InterfaceName; }
    /// Handles the method by name (replacing an earlier handler).
    void Handle(std::string method, Handler handler);
    /// Runs the method's handler (main thread); a method without one is
    /// logged as a warning. Subclasses may answer methods themselves.
    virtual void Invoke(std::string_view method, const JavaArgs& args);

private:
    std::string m_InterfaceName;
    std::map<std::string, Handler, std::less<>> m_Handlers;
};

/// The registry of the Java side.
class JavaBridge {
public:
    JavaBridge() = delete;

    /// A new scripted class under the name, replacing any scripted before.
    static std::shared_ptr<ScriptedJavaClass> Script(std::string className);
    static void Install(std::shared_ptr<ScriptedJavaClass> scriptedClass);
    /// The scripted class of the name; null when none.
    static std::shared_ptr<ScriptedJavaClass> Find(std::string_view className);
    /// The activity the app runs in (null: none).
    static void SetCurrentActivity(std::shared_ptr<ScriptedJavaObject> activity);
    static std::shared_ptr<ScriptedJavaObject> CurrentActivityObject();

    /// The Java side calls a method of a proxy: from any thread; it runs on
    /// the main thread in the next frame step. A proxy gone by then is skipped.
    static void CallProxy(const std::shared_ptr<JavaProxy>& proxy, std::string method, JavaArgs args);

    /// Forgets every scripted class and the activity (an engine reset does).
    static void Clear();
};

namespace Internal {
/// Raises UnsatisfiedLinkError unless the platform is Android.
void RequireJavaPlatform(std::string_view operation);
}  // namespace Internal

/// Our handle on a Java object; null when default-made or disposed.
class JavaObject {
public:
    JavaObject() = default;
    /// A new object of the class, made with the arguments.
    template <typename... A>
    explicit JavaObject(std::string_view className, A&&... args)
        : m_Object(Construct(className, JavaArgs{JavaValue(std::forward<A>(args))...})) {}
    explicit JavaObject(std::shared_ptr<ScriptedJavaObject> object) : m_Object(std::move(object)) {}

    explicit operator bool() const { return m_Object != nullptr; }
    /// The class name; empty for a null handle.
    std::string className() const { return m_Object ? m_Object->className() : std::string(); }
    const std::shared_ptr<ScriptedJavaObject>& object() const { return m_Object; }

    template <typename T = void, typename... A>
    T Call(std::string_view method, A&&... args) const {
        return Target("Call").Invoke(method, JavaArgs{JavaValue(std::forward<A>(args))...}).template As<T>(method);
    }
    template <typename T>
    T Get(std::string_view field) const {
        return Target("Get").GetField(field).template As<T>(field);
    }
    void Set(std::string_view field, JavaValue value) const { Target("Set").SetField(field, std::move(value)); }
    /// Releases the handle; the object stays with the Java side.
    void Dispose();

protected:
    static std::shared_ptr<ScriptedJavaObject> Construct(std::string_view className, const JavaArgs& args);
    /// The object; raises NullPointerException for a null handle.
    ScriptedJavaObject& Target(std::string_view operation) const;

    std::shared_ptr<ScriptedJavaObject> m_Object;
};

/// Our handle on a Java class.
class JavaClass {
public:
    /// Finds the class; one nothing scripts raises ClassNotFoundException.
    explicit JavaClass(std::string_view className);

    const std::string& className() const { return m_ClassName; }

    template <typename T = void, typename... A>
    T CallStatic(std::string_view method, A&&... args) const {
        return Target().Invoke(method, JavaArgs{JavaValue(std::forward<A>(args))...}).template As<T>(method);
    }
    template <typename T>
    T GetStatic(std::string_view field) const {
        return Target().GetField(field).template As<T>(field);
    }
    void SetStatic(std::string_view field, JavaValue value) const { Target().SetField(field, std::move(value)); }
    void Dispose() { m_Class.reset(); }

    /// The app's current activity (a null handle when none is set).
    static JavaObject CurrentActivity();

private:
    ScriptedJavaClass& Target() const;

    std::string m_ClassName;
    std::shared_ptr<ScriptedJavaClass> m_Class;
};

}  // namespace Engine
