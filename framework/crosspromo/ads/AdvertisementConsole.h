// The ad framework's development console. Every console line of the ad
// code comes through LogMessage with its level; in development builds the
// line is kept (and written to the tagged log under "AdvertisementConsole"),
// elsewhere it is dropped. The lines show two ways:
// - on the panel of the template "Prefabs/AdvertisementConsoleLegacy"
//   (Load), one coloured row a line under its list, with level filters and a
//   clear button that destroys the rows; a refresh that finds more than 200
//   lines clears them all;
// - in a draggable immediate-mode window (the GUIWindow rectangle), open
//   while ShowGUIConsole is set, flipped by the panel's toggle button; its
//   "Clear Console" button empties the line list and leaves the rows.
// Without a panel the list keeps the latest 200 lines.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "framework/crosspromo/ads/GUIWindow.h"

namespace Engine {
class GameObject;
class Transform;
class ScrollRect;
class Button;
class Toggle;
}  // namespace Engine

namespace Tamsel::Advertisement {

class ToggleAdvertisementConsoleButton;

class AdvertisementConsole : public GUIWindow {
public:
    static constexpr std::string_view LogTag = "AdvertisementConsole";
    static constexpr std::string_view TEMPLATE_PATH = "Prefabs/AdvertisementConsoleLegacy";
    static constexpr std::string_view MISSING_TEMPLATE_ERROR =
        "Could not find the Resource AdvertisementConsole, please check the Resources folder in the "
        "AdvertisementHelper module";
    static constexpr std::string_view ROW_ERROR = "Problem instantiating console logs";
    static constexpr std::string_view CLEAR_CONSOLE = "Clear Console";
    static constexpr std::string_view ALL_FILTER = "All";
    /// Lines beyond which a refresh clears the console (and the most kept without a panel).
    static constexpr std::size_t MAX_LINES = 200;

    enum class eLevel { SUCCESS = 0, INFO = 1, WARNING = 2, ERROR = 3 };

    /// One console line and its row on the panel (none until the row is made).
    struct AdvertisementEvent {
        std::string log;
        eLevel level = eLevel::INFO;
        Engine::Ref<Engine::GameObject> logObject;
    };
    using EventList = std::vector<AdvertisementEvent>;

    static std::string_view LevelName(eLevel level);
    static Engine::Color LevelColor(eLevel level);

    /// In development builds, creates the panel from its template (once).
    static void Load();
    static void LogMessage(eLevel level, std::string_view text);
    /// A service's answer: "|-> SDK response: " and the text.
    static void LogServiceResponse(eLevel level, std::string_view text);
    static void ToggleGUIConsole(bool show);
    static bool ShowGUIConsole();
    /// In development builds, shows or hides the panel's toggle button.
    static void SetToggleButtonVisibility(bool visible);
    static void RefreshConsole();
    static void ClearConsole();
    static void ScrollToBottom();
    static bool IsEnabled() { return false; }

    /// The lines kept, oldest first.
    static const EventList& Contents();
    /// The panel, or null.
    static AdvertisementConsole* Instance();

    static void DescribeFields(Engine::FieldTable<AdvertisementConsole>& f);

    // Set in the template.
    Engine::Ref<Engine::GameObject> m_GridTemplate;
    Engine::Ref<Engine::Transform> m_GridParent;
    Engine::Ref<Engine::ScrollRect> m_ConsoleScrollRect;
    Engine::Ref<Engine::Button> m_ClearButton;
    std::vector<Engine::Ref<Engine::Toggle>> m_Toggles;
    Engine::Ref<ToggleAdvertisementConsoleButton> m_ToggleButton;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    bool IsWindowShown() const override;
    void DrawConsoleWindow(int id) override;

private:
    void OnFilterChanged(const Engine::Toggle* toggle, bool isOn);
    void MakeRows();
};

}  // namespace Tamsel::Advertisement
