// The native entry points of the iPhone build, by name: a registry of
// functions scripted as the Java side's methods are (ScriptedJava.h), used
// only while the platform is iPhone; elsewhere every call raises
// EntryPointNotFoundException, as does a name nothing registered.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/ScriptedJava.h"

namespace Engine {

class NativeFunctions {
public:
    NativeFunctions() = delete;

    /// The scripted library: register functions with On, Returns or Throws;
    /// its calls are recorded.
    static ScriptedJavaObject& Library();

    template <typename T = void, typename... A>
    static T Call(std::string_view name, A&&... args) {
        return Invoke(name, JavaArgs{JavaValue(std::forward<A>(args))...}).template As<T>(name);
    }
    static JavaValue Invoke(std::string_view name, const JavaArgs& args);

    /// Forgets every function and call (an engine reset does).
    static void Clear();
};

}  // namespace Engine
