#include "engine/platform/AndroidSystemClasses.h"

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/platform/JavaBridge.h"

namespace Engine {

void AndroidSystemClasses::Install() {
    auto activity = std::make_shared<ScriptedJavaObject>(std::string(ACTIVITY_CLASS));
    activity->On("getApplicationInfo", [] {
        auto info = std::make_shared<ScriptedJavaObject>(std::string(APPLICATION_INFO_CLASS));
        // Read when the handler runs, not at install time, so a later change of the data path is
        // seen.
        info->SetField("dataDir", Application::persistentDataPath().string());
        return info;
    });
    JavaBridge::SetCurrentActivity(std::move(activity));

    JavaBridge::Script(std::string(FILE_CLASS))->OnNew([](const JavaArgs& args) {
        auto file = std::make_shared<ScriptedJavaObject>(std::string(FILE_CLASS));
        const std::string path = args.empty() ? std::string() : args.front().As<std::string>("java.io.File");
        // The path is captured by value because the handler outlives the constructor's arguments.
        // A File made without arguments has an empty path and does not exist; the error_code
        // overload makes a failed lookup answer false instead of throwing.
        file->On("exists", [path] {
            std::error_code ec;
            return !path.empty() && std::filesystem::exists(path, ec);
        });
        return file;
    });

    JavaBridge::Script(std::string(CONTEXT_COMPAT_CLASS))->Returns("checkSelfPermission", PERMISSION_DENIED);
}

}  // namespace Engine
