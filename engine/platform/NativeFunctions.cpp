#include "engine/platform/NativeFunctions.h"

#include "engine/Application.h"
#include "engine/platform/PlatformTypes.h"

namespace Engine {

namespace {

constexpr const char* kLibraryName = "__Internal";

std::unique_ptr<ScriptedJavaObject>& LibrarySlot() {
    static std::unique_ptr<ScriptedJavaObject> s_Library = std::make_unique<ScriptedJavaObject>(kLibraryName);
    return s_Library;
}

}  // namespace

ScriptedJavaObject& NativeFunctions::Library() {
    Internal::HookPlatformReset();
    return *LibrarySlot();
}

JavaValue NativeFunctions::Invoke(std::string_view name, const JavaArgs& args) {
    if (Application::platform() != RuntimePlatform::IPhonePlayer)
        throw NativeException(
            "EntryPointNotFoundException",
            std::string(name) + ": there are no native entry points on " + ToString(Application::platform()));
    ScriptedJavaObject& library = *LibrarySlot();
    if (!library.HasMethod(name)) throw NativeException("EntryPointNotFoundException", std::string(name));
    return library.Invoke(name, args);
}

void NativeFunctions::Clear() { LibrarySlot() = std::make_unique<ScriptedJavaObject>(kLibraryName); }

}  // namespace Engine
