#include "engine/Application.h"

#include <cstdlib>
#include <random>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/EngineInternals.h"
#include "engine/FileUtil.h"
#include "engine/LayerMask.h"
#include "engine/PlayerLoop.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/content/Content.h"

namespace Engine {

namespace fs = std::filesystem;

Tamsel::Event<bool> Application::focusChanged;
Tamsel::Event<bool> Application::pauseChanged;
Tamsel::Event<> Application::quitting;

const char* ToString(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
        case RuntimePlatform::Android: return "Android";
        case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
        case RuntimePlatform::WindowsPlayer: return "WindowsPlayer";
        case RuntimePlatform::OSXPlayer: return "OSXPlayer";
    }
    return "LinuxPlayer";
}

namespace {

fs::path DefaultDataPath() {
    if (const char* env = std::getenv("RALLUX_DATA_DIR"); env && *env) return fs::path(env);
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "rallux";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/rallux";
    return fs::current_path() / "rallux-data";
}

struct AppState {
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    std::string version = "1.0.0";
#ifdef NDEBUG
    bool developmentBuild = false;
#else
    bool developmentBuild = true;
#endif
    bool playing = false;
    bool quitting = false;
    bool quitRequested = false;
    bool focused = true;
    bool paused = false;
    std::optional<fs::path> dataPath;
    std::string deviceId;
    std::vector<std::pair<std::string, std::function<void()>>> resetHooks;
};

AppState& S() {
    static AppState s_State;
    return s_State;
}

std::string NewDeviceId() {
    std::random_device device;
    std::mt19937_64 generator((static_cast<std::uint64_t>(device()) << 32) ^ device());
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) id += kHex[generator() & 15];
    return id;
}

}  // namespace

void Application::Initialize(const Options& options) {
    if (options.dataDir) S().dataPath = *options.dataDir;
    if (options.resourcesDir) Resources::SetRoot(*options.resourcesDir);
    if (options.seed) Random::InitState(*options.seed);
    // Registered types, and scenes built from their documents.
    Content::Initialize();
    S().playing = true;
}

void Application::Tick(float frameSeconds, std::optional<float> realSeconds) {
    S().playing = true;
    Time::BeginFrame(frameSeconds, realSeconds.value_or(frameSeconds));
    PlayerLoop::RunFrame();
}

RuntimePlatform Application::platform() { return S().platform; }
void Application::setPlatform(RuntimePlatform platform) { S().platform = platform; }
bool Application::isMobilePlatform() {
    return S().platform == RuntimePlatform::Android || S().platform == RuntimePlatform::IPhonePlayer;
}
const std::string& Application::version() { return S().version; }
void Application::setVersion(std::string version) { S().version = std::move(version); }
bool Application::isDevelopmentBuild() { return S().developmentBuild; }
void Application::setIsDevelopmentBuild(bool value) { S().developmentBuild = value; }
bool Application::isPlaying() { return S().playing; }
bool Application::isQuitting() { return S().quitting; }
bool Application::isFocused() { return S().focused; }
bool Application::isPaused() { return S().paused; }
bool Application::quitRequested() { return S().quitRequested; }

const fs::path& Application::persistentDataPath() {
    if (!S().dataPath) S().dataPath = DefaultDataPath();
    return *S().dataPath;
}

void Application::setPersistentDataPath(fs::path path) {
    S().dataPath = std::move(path);
    S().deviceId.clear();
}

fs::path Application::streamingAssetsPath() { return Resources::Root() / "StreamingAssets"; }

const std::string& Application::deviceUniqueIdentifier() {
    auto& id = S().deviceId;
    if (!id.empty()) return id;
    const fs::path file = persistentDataPath() / "device-id";
    if (auto stored = FileUtil::ReadAll(file)) {
        std::string text = *stored;
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
        if (text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string::npos) {
            id = text;
            return id;
        }
        Debug::LogWarning("Application: the stored device id is unreadable; a new one is made.");
    }
    id = NewDeviceId();
    std::string error;
    if (!FileUtil::WriteAllAtomic(file, id + "\n", &error))
        Debug::LogError("Application: cannot keep the device id: " + error);
    return id;
}

void Application::SetPaused(bool paused) {
    if (S().paused == paused) return;
    S().paused = paused;
    BehaviourRunner::SendApplicationPause(paused);
    pauseChanged.Invoke(paused);
}

void Application::SetFocused(bool focused) {
    if (S().focused == focused) return;
    S().focused = focused;
    BehaviourRunner::SendApplicationFocus(focused);
    focusChanged.Invoke(focused);
}

void Application::Quit() {
    if (S().quitting) return;
    S().quitting = true;
    BehaviourRunner::SendApplicationQuit();
    quitting.Invoke();
    PlayerPrefs::Save();
    S().quitRequested = true;
}

void Application::AddResetHook(std::string key, std::function<void()> hook) {
    for (const auto& [k, h] : S().resetHooks)
        if (k == key) return;
    S().resetHooks.emplace_back(std::move(key), std::move(hook));
}

Tamsel::Event<std::string_view, std::string_view, LogType>& Application::logMessageReceived() {
    // Never destroyed: messages logged while statics go away still find it.
    static auto* s_Event = new Tamsel::Event<std::string_view, std::string_view, LogType>();
    return *s_Event;
}

void Application::Reset() {
    // Registries above the engine first (they may hold handles), newest first.
    auto hooks = S().resetHooks;
    for (auto it = hooks.rbegin(); it != hooks.rend(); ++it)
        if (it->second) it->second();
    SceneManager::Reset();
    Internal::ClearPendingDestroys();
    RoutineScheduler::Reset();
    BehaviourRunner::Reset();
    PlayerLoop::Reset();
    Time::Reset();
    PlayerPrefs::Reset();
    LayerMask::ResetNames();
    Random::InitState(0);
    focusChanged.Clear();
    pauseChanged.Clear();
    quitting.Clear();
    logMessageReceived().Clear();
    auto keptHooks = std::move(S().resetHooks);
    auto dataPath = S().dataPath;
    S() = AppState{};
    S().resetHooks = std::move(keptHooks);
    S().dataPath = dataPath;
}

}  // namespace Engine
