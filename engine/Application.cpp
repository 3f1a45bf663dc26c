/*
 * Holds the process-wide state of the running application and passes its frame, pause, focus, quit
 * and reset signals on to the rest of the engine. The state sits in one AppState reached through
 * ApplicationStatics, while the events are statics of their own. A tick starts the clock's frame
 * and then runs the player loop; a pause or focus change is stored first, then sent to the
 * behaviours, then raised as an event. Reset runs the registered hooks, resets the subsystems and
 * swaps in a fresh AppState that keeps only the hooks and two paths. Nothing takes a lock, so
 * calls belong on one thread.
 */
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
#include "engine/URLOpening.h"

namespace Engine {

namespace fs = std::filesystem;

// Reset clears the subscribers of all three events, so code that lives across a Reset has to
// subscribe again.
Tamsel::Event<bool> Application::focusChanged;
Tamsel::Event<bool> Application::pauseChanged;
Tamsel::Event<> Application::quitting;

// The switch has no default, which lets a compiler warn when a new enumerator is not handled. The
// return after it serves values outside the enumeration, such as one cast from an integer.
const char* ToString(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::LinuxPlayer:
            return "LinuxPlayer";
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::IPhonePlayer:
            return "IPhonePlayer";
        case RuntimePlatform::WindowsPlayer:
            return "WindowsPlayer";
        case RuntimePlatform::OSXPlayer:
            return "OSXPlayer";
    }
    return "LinuxPlayer";
}

namespace {

// The first variable that is set and not empty wins; an empty one counts as unset. The first is
// taken as the folder itself, the other two get a subfolder: HOME=/home/u alone gives
// /home/u/.local/share/rallux. With none of them, the folder lies under the working directory.
// Nothing is created here.
fs::path DefaultDataPath() {
    if (const char* env = std::getenv("RALLUX_DATA_DIR"); env && *env) return fs::path(env);
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "rallux";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/rallux";
    return fs::current_path() / "rallux-data";
}

// The initialisers are the start-up defaults, and Reset returns to them by assigning AppState{}. A
// new field is therefore reset automatically, and one that must survive has to be carried over in
// Reset by hand.
struct AppState {
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    std::string version = "1.0.0";
    std::string identifier = "com.tamsel.rallux";
#ifdef NDEBUG
    bool developmentBuild = false;
#else
    bool developmentBuild = true;
#endif
    int targetFrameRate = -1;
    bool runInBackground = false;
    std::vector<std::string> openedURLs;
    fs::path urlOpener;
    std::vector<std::string> allowedURLSchemes;
    bool playing = false;
    // True from the start of Quit, while quitRequested turns true only after the quit handlers
    // have run and the preferences are saved.
    bool quitting = false;
    bool quitRequested = false;
    bool focused = true;
    bool paused = false;
    // Empty until a path is set or persistentDataPath first resolves the default.
    std::optional<fs::path> dataPath;
    std::optional<fs::path> streamingAssetsPath;  // set by the app or a test; else under the resources
    // A cache of the id kept in the data folder; empty means not read yet.
    std::string deviceId;
    // A list, not a map, because Reset walks it backwards and so depends on the order of
    // registration.
    std::vector<std::pair<std::string, std::function<void()>>> resetHooks;
};

// The state is built on first use, so static initialisers in other source files can call in before
// this file's own statics are ready.
AppState& ApplicationStatics() {
    static AppState s_State;
    return s_State;
}

// Makes 32 hex digits, each from the low four bits of one draw: a draw ending in binary 1010 gives
// 'a'. The generator is separate from the engine's Random, so making an id does not shift a seeded
// run's sequence.
std::string NewDeviceId() {
    std::random_device device;
    std::mt19937_64 generator((static_cast<std::uint64_t>(device()) << 32) ^ device());
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) id += kHex[generator() & 15];
    return id;
}

}  // namespace

namespace Internal {
// An option without a value leaves the present setting alone.
void ApplyApplicationOptions(const Application::Options& options) {
    if (options.dataDir) ApplicationStatics().dataPath = *options.dataDir;
    if (options.resourcesDir) Resources::SetRoot(*options.resourcesDir);
    if (options.seed) Random::InitState(*options.seed);
}

// Gives engine code in other source files a way to set the flag, since AppState is private to this
// one.
void SetApplicationPlaying() { ApplicationStatics().playing = true; }
}  // namespace Internal

// The playing flag and the clock are set before the loop runs, so code in the frame sees isPlaying
// true and the new frame's time. After a Reset the flag is false until it is set again, for
// instance by the next Tick.
void Application::Tick(float frameSeconds, std::optional<float> realSeconds) {
    ApplicationStatics().playing = true;
    Time::BeginFrame(frameSeconds, realSeconds.value_or(frameSeconds));
    PlayerLoop::RunFrame();
}

RuntimePlatform Application::platform() { return ApplicationStatics().platform; }
void Application::setPlatform(RuntimePlatform platform) { ApplicationStatics().platform = platform; }
bool Application::isMobilePlatform() {
    return ApplicationStatics().platform == RuntimePlatform::Android ||
           ApplicationStatics().platform == RuntimePlatform::IPhonePlayer;
}
const std::string& Application::version() { return ApplicationStatics().version; }
void Application::setVersion(std::string version) { ApplicationStatics().version = std::move(version); }
const std::string& Application::identifier() { return ApplicationStatics().identifier; }
void Application::setIdentifier(std::string identifier) { ApplicationStatics().identifier = std::move(identifier); }
bool Application::isDevelopmentBuild() { return ApplicationStatics().developmentBuild; }
void Application::setIsDevelopmentBuild(bool value) { ApplicationStatics().developmentBuild = value; }
int Application::targetFrameRate() { return ApplicationStatics().targetFrameRate; }
void Application::setTargetFrameRate(int framesPerSecond) { ApplicationStatics().targetFrameRate = framesPerSecond; }
bool Application::runInBackground() { return ApplicationStatics().runInBackground; }
void Application::setRunInBackground(bool value) { ApplicationStatics().runInBackground = value; }
bool Application::isPlaying() { return ApplicationStatics().playing; }
bool Application::isQuitting() { return ApplicationStatics().quitting; }
bool Application::isFocused() { return ApplicationStatics().focused; }
bool Application::isPaused() { return ApplicationStatics().paused; }
bool Application::quitRequested() { return ApplicationStatics().quitRequested; }

// The default is resolved once and stored, so later changes to the environment variables have no
// effect. The reference points into the shared state: do not hold it across setPersistentDataPath
// or Reset.
const fs::path& Application::persistentDataPath() {
    if (!ApplicationStatics().dataPath) ApplicationStatics().dataPath = DefaultDataPath();
    return *ApplicationStatics().dataPath;
}

void Application::setPersistentDataPath(fs::path path) {
    ApplicationStatics().dataPath = std::move(path);
    // The cached id belongs to the old folder; clearing it makes the next request read or create
    // the one in the new folder.
    ApplicationStatics().deviceId.clear();
}

// Returned by value because the fallback is put together on each call, and so follows a change of
// the resources root.
fs::path Application::streamingAssetsPath() {
    const auto& path = ApplicationStatics().streamingAssetsPath;
    return path ? *path : Resources::Root() / "StreamingAssets";
}

void Application::setStreamingAssetsPath(fs::path path) {
    if (path.empty())
        ApplicationStatics().streamingAssetsPath.reset();
    else
        ApplicationStatics().streamingAssetsPath = std::move(path);
}

// Looks in the cache, then in the file, and makes a new id only when neither yields a usable one.
const std::string& Application::deviceUniqueIdentifier() {
    auto& id = ApplicationStatics().deviceId;
    if (!id.empty()) return id;
    const fs::path file = persistentDataPath() / "device-id";
    if (auto stored = FileUtil::ReadAll(file)) {
        std::string text = *stored;
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
        // Only exactly 32 lowercase hex digits are accepted, once trailing line ends and spaces
        // are stripped; uppercase digits or a shorter text lead to a new id that replaces the
        // file.
        if (text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string::npos) {
            id = text;
            return id;
        }
        Debug::LogWarning("Application: the stored device id is unreadable; a new one is made.");
    }
    // Cached before it is written, so a failed write still gives one stable id for this run,
    // though the next run will make another.
    id = NewDeviceId();
    std::string error;
    if (!FileUtil::WriteAllAtomic(file, id + "\n", &error))
        Debug::LogError("Application: cannot keep the device id: " + error);
    return id;
}

bool Application::OpenURL(std::string_view url) {
    const URLCheck check = CheckURL(url, ApplicationStatics().allowedURLSchemes);
    if (!check.accepted) {
        // The refused address goes through PrintableURL because it may hold the very control
        // characters it was refused for.
        Debug::LogError("Application.OpenURL: refused \"" + PrintableURL(url) + "\": " + check.why + ".");
        return false;
    }
    // Recorded before the opener runs, so an address stays listed even when the opener fails. Such
    // a failure is logged, and the result is still true, as it reports acceptance only.
    ApplicationStatics().openedURLs.emplace_back(url);
    Debug::Log("Application.OpenURL: " + std::string(url));
    if (const fs::path& opener = ApplicationStatics().urlOpener; !opener.empty()) {
        std::string error;
        if (!RunURLOpener(opener, url, error))
            Debug::LogError("Application.OpenURL: the opener " + opener.string() + " failed: " + error + ".");
    }
    return true;
}

const std::vector<std::string>& Application::openedURLs() { return ApplicationStatics().openedURLs; }
const fs::path& Application::urlOpener() { return ApplicationStatics().urlOpener; }
void Application::setURLOpener(fs::path program) { ApplicationStatics().urlOpener = std::move(program); }
void Application::setAllowedURLSchemes(std::vector<std::string> schemes) {
    ApplicationStatics().allowedURLSchemes = std::move(schemes);
}

void Application::SetPaused(bool paused) {
    if (ApplicationStatics().paused == paused) return;
    // Stored before anyone is told, so a handler that reads isPaused gets the new value and one
    // that sets the same value again returns at the check above.
    ApplicationStatics().paused = paused;
    BehaviourRunner::SendApplicationPause(paused);
    pauseChanged.Invoke(paused);
}

void Application::SetFocused(bool focused) {
    if (ApplicationStatics().focused == focused) return;
    ApplicationStatics().focused = focused;
    BehaviourRunner::SendApplicationFocus(focused);
    focusChanged.Invoke(focused);
}

// The flag set at the top makes a second call, even one from a quit handler, do nothing.
// Preferences are saved after the handlers so that values written by them are kept, and
// quitRequested comes last so the frame loop does not end before that.
void Application::Quit() {
    if (ApplicationStatics().quitting) return;
    ApplicationStatics().quitting = true;
    BehaviourRunner::SendApplicationQuit();
    quitting.Invoke();
    PlayerPrefs::Save();
    ApplicationStatics().quitRequested = true;
}

// The first hook under a key stays and later ones are dropped. Hooks survive Reset, so registering
// once per process is enough.
void Application::AddResetHook(std::string key, std::function<void()> hook) {
    for (const auto& [k, h] : ApplicationStatics().resetHooks)
        if (k == key) return;
    ApplicationStatics().resetHooks.emplace_back(std::move(key), std::move(hook));
}

Tamsel::Event<std::string_view, std::string_view, LogType>& Application::logMessageReceived() {
    // Never destroyed: messages logged while statics go away still find it.
    static auto* s_Event = new Tamsel::Event<std::string_view, std::string_view, LogType>();
    return *s_Event;
}

void Application::Reset() {
    // Registries above the engine first (they may hold handles), newest first.
    auto hooks = ApplicationStatics().resetHooks;
    // Walks a copy, so a hook may register another without upsetting the loop; the newcomer first
    // runs at the next Reset. Empty functions are skipped.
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
    // A fixed seed makes every run after a Reset draw the same random sequence.
    Random::InitState(0);
    focusChanged.Clear();
    pauseChanged.Clear();
    quitting.Clear();
    logMessageReceived().Clear();
    // Taken from the live state, not from the copy walked above, so hooks added while the hooks
    // ran are kept as well.
    auto keptHooks = std::move(ApplicationStatics().resetHooks);
    auto dataPath = ApplicationStatics().dataPath;
    auto streamingAssetsPath = ApplicationStatics().streamingAssetsPath;
    // Everything not carried over returns to its default, including platform, version, URL opener
    // and allowed schemes. The cached device id goes too and is read again from the kept data
    // folder.
    ApplicationStatics() = AppState{};
    ApplicationStatics().resetHooks = std::move(keptHooks);
    ApplicationStatics().dataPath = dataPath;
    ApplicationStatics().streamingAssetsPath = streamingAssetsPath;
}

}  // namespace Engine
