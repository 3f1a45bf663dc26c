/*
 * Measures the free megabytes behind a folder, compares them with the minimum and, on request,
 * asks the flow manager for the warning popup. An installed source answers before statvfs does; it
 * is the one piece of shared state here, and an engine reset empties it. The space test does not
 * open the popup: callers do that themselves.
 */
#include "game/framework/saving/NativeMemoryWarning.h"

#include <sys/statvfs.h>

#include <system_error>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/SceneManager.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/flow/FlowTypes.h"
#include "game/framework/constants/GameConstants.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(FlowAction, NativeMemoryWarning::MEMORY_WARNING_ACTION);

// The action name is spelled in two places; changing only one of them stops the build here.
static_assert(NativeMemoryWarning::MEMORY_WARNING_ACTION ==
              GameConstants::FlowManagerConstants::Actions::GO_TO_MEMORY_WARNING_POPUP);

namespace {

// The static is built on first use, and the reset hook is added once with it. The hook calls
// Source() again, so it must run only after this first call has finished.
std::function<std::int64_t()>& Source() {
    static std::function<std::int64_t()> s_Source;
    static const bool s_HookAdded = [] {
        Engine::Application::AddResetHook("Tamsel.Racing.NativeMemoryWarning", [] { Source() = nullptr; });
        return true;
    }();
    (void)s_HookAdded;
    return s_Source;
}

// Climbs to a folder that exists, because statvfs fails on a path not created yet: with only /data
// present, /data/saves/new gives /data.
std::filesystem::path NearestExistingFolder(std::filesystem::path folder) {
    std::error_code ec;
    while (!folder.empty() && !std::filesystem::exists(folder, ec)) {
        std::filesystem::path parent = folder.parent_path();
        // A root is its own parent, so without this the loop would not end.
        if (parent == folder) break;
        folder = std::move(parent);
    }
    return folder;
}

}  // namespace

std::int64_t NativeMemoryWarning::GetAvailableFreeSpace(const std::filesystem::path& folder) {
    if (const auto& source = Source()) return source();
    const std::filesystem::path target =
        NearestExistingFolder(folder.empty() ? Engine::Application::persistentDataPath() : folder);
    if (target.empty()) return UNKNOWN_FREE_SPACE;
    struct statvfs info {};
    if (::statvfs(target.c_str(), &info) != 0) return UNKNOWN_FREE_SPACE;
    // Both factors are widened before multiplying, so narrow platform types cannot overflow.
    const auto bytes = static_cast<unsigned long long>(info.f_bavail) * static_cast<unsigned long long>(info.f_frsize);
    return static_cast<std::int64_t>(bytes / (1024ULL * 1024ULL));
}

bool NativeMemoryWarning::HasSufficientDiskSpace(const std::filesystem::path& folder) {
    return GetAvailableFreeSpace(folder) > MINIMUM_FREE_SPACE_MB;
}

bool NativeMemoryWarning::TriggerMemoryPopup(bool quitApplicationOnConfirm) {
    using Tamsel::Flow::FlowManager;
    if (FlowManager::IsInstanceNull()) {
        Engine::Debug::LogError("[NativeMemoryWarning] No flow manager: the memory-warning popup cannot be shown.");
        return false;
    }
    Tamsel::Flow::ParameterDictionary parameters;
    parameters.emplace(std::string(QUIT_APPLICATION_ON_CONFIRM_KEY), quitApplicationOnConfirm);
    return FlowManager::Instance()->TriggerAction(MEMORY_WARNING_ACTION, parameters, {},
                                                  Engine::LoadSceneMode::Additive);
}

void NativeMemoryWarning::SetFreeSpaceSource(std::function<std::int64_t()> source) { Source() = std::move(source); }

}  // namespace Tamsel::Racing
