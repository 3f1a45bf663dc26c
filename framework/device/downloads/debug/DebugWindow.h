// The downloads' development overlay, drawn with the immediate-mode debug
// GUI in a logical screen of 1024 x 768 scaled to the real one: the progress
// of the manifest manager's bulk download, the server and local manifests
// entry by entry (add, remove with a confirmation within 3 seconds, update),
// and the engine's log (its last 1,000 lines). A button opens it. In builds
// that are not development builds it draws nothing and collects no log.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/core/patterns/singleton/SingletonComponent.h"

namespace Engine {
class GUIStyle;
}

namespace Tamsel::Downloads::Debug {

enum class TabType { Overview = 0, Server = 1, Local = 2, Console = 3 };

/// A bar on a black row: blue to the ratio, the text centred over it.
class ProgressBar {
public:
    ProgressBar() = delete;
    static void Draw(float ratio, std::string_view text, float screenWidth, float screenHeight);
};

class DebugWindow : public Patterns::Singleton::SingletonComponent<DebugWindow> {
public:
    static constexpr float ScreenWidth = 1024.0f;
    static constexpr float ScreenHeight = 768.0f;
    static constexpr float ToolbarButtonHeight = 40.0f;
    static constexpr float ButtonHeight = 50.0f;
    static constexpr float ConfirmSeconds = 3.0f;
    /// The console keeps this many of the log's last lines.
    static constexpr std::size_t MaxConsoleLines = 1000;

    struct Labels {
        static constexpr const char* OpenButton = "Asset\nDownloader\nDebug Window";
        static constexpr const char* Title = "Asset Downloader Debug Window";
        static constexpr const char* Hide = "Hide";
        static constexpr const char* Overview = "Overview";
        static constexpr const char* Server = "Server Manifest";
        static constexpr const char* Local = "Local Manifest";
        static constexpr const char* Console = "Console";
        static constexpr const char* Update = "Update";
        static constexpr const char* DownloadAll = "Download All";
        static constexpr const char* FreeScroll = "Free Scroll";
        static constexpr const char* FixedScroll = "Fixed Scroll";
        static constexpr const char* Pause = "Pause";
        static constexpr const char* Resume = "Resume";
        static constexpr const char* ClearAll = "Clear All Downloaded Assets";
        static constexpr const char* Refresh = "Refresh Manifest";
        static constexpr const char* Remove = "Remove from Local Manifest";
        static constexpr const char* ConfirmRemove = "Confirm Remove?";
        static constexpr const char* Add = "Add to Local Manifest";
        static constexpr const char* Complete = "Complete";
        static constexpr const char* None = "None";
    };

    using ButtonPredicate = std::function<bool()>;

    static void Show();
    static void Hide();
    static void SetWindowVisibility(bool isVisible);
    static bool IsShowing();
    static TabType ActiveTab();
    /// Predicates deciding whether the opening button is drawn (a key removes one).
    static void AddShouldShowDebugButton(const void* key, ButtonPredicate predicate);
    static void RemoveShouldShowDebugButton(const void* key);
    static void UpdateAllOutdatedFiles();
    /// The console's lines, oldest first.
    static const std::deque<std::string>& ConsoleLog();
    static Engine::Vector3 GuiScale();

    void Awake() override;
    void OnDestroy() override;
    void OnGUI() override;

private:
    void DrawOpenButton();
    void DrawWindow();
    void DrawOverview();
    void DrawManifest(bool server);
    void ClearAllDownloadedAssets();
};

}  // namespace Tamsel::Downloads::Debug
