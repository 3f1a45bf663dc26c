#include "engine/platform/JavaBridge.h"

#include <mutex>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/platform/NativeCalls.h"
#include "engine/platform/PlatformTypes.h"

namespace Engine {

namespace {

struct JavaRegistryState {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<ScriptedJavaClass>, std::less<>> classes;
    std::shared_ptr<ScriptedJavaObject> activity;
};

JavaRegistryState& JavaRegistry() {
    static JavaRegistryState s_Registry;
    return s_Registry;
}

}  // namespace

void Internal::RequireJavaPlatform(std::string_view operation) {
    if (Application::platform() == RuntimePlatform::Android) return;
    throw JavaException("java.lang.UnsatisfiedLinkError",
                        std::string(operation) + ": there is no Java side on " + ToString(Application::platform()));
}

void JavaProxy::Handle(std::string method, Handler handler) { m_Handlers[std::move(method)] = std::move(handler); }

void JavaProxy::Invoke(std::string_view method, const JavaArgs& args) {
    const auto it = m_Handlers.find(method);
    if (it == m_Handlers.end()) {
        Debug::LogWarningFormat("The Java proxy {0} has no method {1}.", m_InterfaceName, method);
        return;
    }
    it->second(args);
}

std::shared_ptr<ScriptedJavaClass> JavaBridge::Script(std::string className) {
    auto scripted = std::make_shared<ScriptedJavaClass>(std::move(className));
    Install(scripted);
    return scripted;
}

void JavaBridge::Install(std::shared_ptr<ScriptedJavaClass> scriptedClass) {
    if (!scriptedClass) return;
    Internal::HookPlatformReset();
    std::lock_guard lock(JavaRegistry().mutex);
    JavaRegistry().classes.insert_or_assign(scriptedClass->className(), std::move(scriptedClass));
}

std::shared_ptr<ScriptedJavaClass> JavaBridge::Find(std::string_view className) {
    std::lock_guard lock(JavaRegistry().mutex);
    const auto it = JavaRegistry().classes.find(className);
    return it == JavaRegistry().classes.end() ? nullptr : it->second;
}

void JavaBridge::SetCurrentActivity(std::shared_ptr<ScriptedJavaObject> activity) {
    Internal::HookPlatformReset();
    std::lock_guard lock(JavaRegistry().mutex);
    JavaRegistry().activity = std::move(activity);
}

std::shared_ptr<ScriptedJavaObject> JavaBridge::CurrentActivityObject() {
    std::lock_guard lock(JavaRegistry().mutex);
    return JavaRegistry().activity;
}

void JavaBridge::CallProxy(const std::shared_ptr<JavaProxy>& proxy, std::string method, JavaArgs args) {
    NativeCalls::Post([target = std::weak_ptr<JavaProxy>(proxy), method = std::move(method), args = std::move(args)] {
        if (const auto proxy = target.lock()) proxy->Invoke(method, args);
    });
}

void JavaBridge::Clear() {
    std::map<std::string, std::shared_ptr<ScriptedJavaClass>, std::less<>> classes;
    std::shared_ptr<ScriptedJavaObject> activity;
    std::lock_guard lock(JavaRegistry().mutex);
    classes.swap(JavaRegistry().classes);
    activity.swap(JavaRegistry().activity);
}

std::shared_ptr<ScriptedJavaObject> JavaObject::Construct(std::string_view className, const JavaArgs& args) {
    Internal::RequireJavaPlatform("new " + std::string(className));
    const auto scripted = JavaBridge::Find(className);
    if (!scripted) throw JavaException("java.lang.ClassNotFoundException", std::string(className));
    return scripted->New(args);
}

ScriptedJavaObject& JavaObject::Target(std::string_view operation) const {
    Internal::RequireJavaPlatform(operation);
    if (!m_Object) throw JavaException("java.lang.NullPointerException", std::string(operation) + " on a null object");
    return *m_Object;
}

void JavaObject::Dispose() {
    if (m_Object) m_Object->MarkDisposed();
    m_Object.reset();
}

JavaClass::JavaClass(std::string_view className) : m_ClassName(className) {
    Internal::RequireJavaPlatform(className);
    m_Class = JavaBridge::Find(className);
    if (!m_Class) throw JavaException("java.lang.ClassNotFoundException", m_ClassName);
}

ScriptedJavaClass& JavaClass::Target() const {
    Internal::RequireJavaPlatform(m_ClassName);
    if (!m_Class) throw JavaException("java.lang.IllegalStateException", m_ClassName + " was disposed");
    return *m_Class;
}

JavaObject JavaClass::CurrentActivity() {
    Internal::RequireJavaPlatform("the current activity");
    return JavaObject(JavaBridge::CurrentActivityObject());
}

}  // namespace Engine
