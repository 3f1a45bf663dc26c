// The running application: where its files live, what platform it is, and
// the frame tick that drives everything. Tests and the headless app call
// Tick with an explicit frame time; nothing reads the wall clock unless the
// app gives real frame times. Reset brings the whole engine back to a fresh
// start (for test isolation).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Debug.h"
#include "engine/Event.h"

namespace Engine {

enum class RuntimePlatform { LinuxPlayer = 0, Android = 1, IPhonePlayer = 2, WindowsPlayer = 3, OSXPlayer = 4 };

const char* ToString(RuntimePlatform platform);

class Application {
public:
    /// Start-up settings; unset values take their defaults.
    struct Options {
        std::optional<std::filesystem::path> dataDir;
        std::optional<std::filesystem::path> resourcesDir;
        std::optional<std::uint32_t> seed;
    };

    /// Prepares a run: folders, the random seed, every engine library's
    /// registered types and the scenes built from their documents, the
    /// playing flag. Defined by the engine's runtime (engine/runtime/), the
    /// library over every other engine library.
    static void Initialize(const Options& options);

    /// Advances one frame: the clock by `frameSeconds` (real time by
    /// `realSeconds`, which defaults to the same), then every phase of the loop.
    static void Tick(float frameSeconds, std::optional<float> realSeconds = std::nullopt);

    static RuntimePlatform platform();
    static void setPlatform(RuntimePlatform platform);
    static bool isMobilePlatform();
    static bool isEditor() { return false; }
    static const std::string& version();
    static void setVersion(std::string version);
    /// The app's package identifier ("com.tamsel.rallux" unless set).
    static const std::string& identifier();
    static void setIdentifier(std::string identifier);
    static bool isDevelopmentBuild();
    static void setIsDevelopmentBuild(bool value);
    /// The frame rate the app asks the platform for; -1 (the default) lets
    /// the platform choose. Headless frames keep their own fixed time.
    static int targetFrameRate();
    static void setTargetFrameRate(int framesPerSecond);
    /// Whether the app keeps running its frames while it is in the
    /// background (false by default: a paused app waits).
    static bool runInBackground();
    static void setRunInBackground(bool value);
    static bool isPlaying();
    static bool isQuitting();
    static bool isFocused();
    static bool isPaused();

    /// The folder for saved files: --data-dir, else $RALLUX_DATA_DIR, else
    /// $XDG_DATA_HOME/rallux, else ~/.local/share/rallux.
    static const std::filesystem::path& persistentDataPath();
    static void setPersistentDataPath(std::filesystem::path path);
    /// Files shipped with the app that are read as files: the folder set
    /// with setStreamingAssetsPath (the build tree's streaming-assets folder,
    /// where the build puts the asset packs), else resources/StreamingAssets.
    static std::filesystem::path streamingAssetsPath();
    /// An empty path goes back to the default. Kept across Reset.
    static void setStreamingAssetsPath(std::filesystem::path path);
    /// A stable id of this install: random, made once and kept in the data folder.
    static const std::string& deviceUniqueIdentifier();

    /// Hands an address to the system. Only http and https addresses (with a
    /// host) and the schemes set with setAllowedURLSchemes are accepted; any
    /// other scheme (file, intent, javascript, ...), an address without one
    /// and an address with a control character or a blank are refused with a
    /// logged error. An accepted address is logged, kept in openedURLs and,
    /// when an opener is set, given to it as its one argument: the opener runs
    /// as a program of its own with an argument vector, never through a
    /// shell, and the call waits for it to end (an opener hands the address
    /// on and returns, as a desktop's URL opener does). True when accepted.
    static bool OpenURL(std::string_view url);
    /// The addresses OpenURL accepted since the last reset, in order.
    static const std::vector<std::string>& openedURLs();
    /// The program that opens accepted addresses; empty (the default): none,
    /// they are only logged and kept.
    static const std::filesystem::path& urlOpener();
    static void setURLOpener(std::filesystem::path program);
    /// Schemes accepted beside http and https (none by default), compared
    /// without case.
    static void setAllowedURLSchemes(std::vector<std::string> schemes);

    /// The app was sent to the background (true) or came back (false).
    static void SetPaused(bool paused);
    static void SetFocused(bool focused);
    /// Asks the app to quit: quit hooks run and the preference store is saved.
    static void Quit();
    /// True once Quit has run (the app's frame loop ends then).
    static bool quitRequested();

    static Tamsel::Event<bool> focusChanged;
    static Tamsel::Event<bool> pauseChanged;
    static Tamsel::Event<> quitting;
    /// Raised, on the main thread, for every message the engine's logger lets through: the
    /// message, its stack trace (empty: none is captured) and its type. A
    /// message logged by a handler of this event is not raised again. It
    /// lives for the whole process, so logging at exit stays safe.
    static Tamsel::Event<std::string_view, std::string_view, LogType>& logMessageReceived();

    /// Registers work that Reset runs (clearing a static registry). A second
    /// registration under the same key is ignored.
    static void AddResetHook(std::string key, std::function<void()> hook);
    /// Brings the engine back to its start-up state: scenes, objects,
    /// routines, frame loop, clock, preferences in memory, and every static
    /// registry that registered a reset hook.
    static void Reset();
};

}  // namespace Engine
