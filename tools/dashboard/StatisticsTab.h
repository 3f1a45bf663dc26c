// The dashboard's "Statistics" content: a switch for every statistics
// recorder, the sampling size, an apply button and a button for the default
// counters (both close the window, so that the overlay shows over the game),
// and whether the selection starts by itself at the next launch (the tab is
// then prewarmed and its ids saved as a JSON array under
// "StatisticsSaveTabData").
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/debugging/ContentTab.h"

namespace Engine {
class Button;
class InputField;
class RectTransform;
class ScrollRect;
class Scrollbar;
class Text;
class Toggle;
}  // namespace Engine

namespace Tamsel::Debugging::Dashboard {

class Dashboard;

namespace Statistics {

class StatisticsTabLayout;

class StatisticsTab : public ContentTab {
public:
    StatisticsTab() = default;
    ~StatisticsTab() override;

    static constexpr std::string_view TabName = "Statistics";
    static constexpr std::string_view ContentUri = "DashboardStatisticsTab";
    static constexpr std::string_view StatisticsTabSaveKey = "StatisticsSaveTabData";

    std::string ContentName() const override { return std::string(TabName); }
    std::string ContentPrefabUri() const override { return std::string(ContentUri); }

    /// The tab index, the launch switch and, when it is on, the saved
    /// selection started with its overlay.
    void Load() override;
    void OnContentInstantiated(Engine::GameObject* content) override;

    bool IsEnabledOnLaunch() const { return _isEnabledOnLaunch; }
    void SetLaunchValues(const std::vector<std::string>& ids);
    void ClearLaunchValues();

    /// The ids a saved selection lists; none for an unreadable text.
    static std::optional<std::vector<std::string>> ParseLaunchValues(std::string_view json);

private:
    bool _isEnabledOnLaunch = false;
    Engine::Ref<StatisticsTabLayout> _layout;
};

/// One recorder's switch, labelled from its class's name.
class StatisticsTabButton : public Engine::Behaviour {
public:
    /// Raised with the switch's new state and the recorder id.
    Tamsel::Event<bool, std::string> Toggled;

    /// Shows `labelName` with its words split ("VerticesCountRecorder" reads
    /// "Vertices Count Recorder") and keeps the id.
    void SetupButton(std::string_view labelName, std::string classFullName);
    void RestoreButtonToActive();
    const std::string& FullName() const { return _fullName; }
    Engine::Toggle* SwitchToggle() const { return _toggle.get(); }
    Engine::Text* LabelText() const { return _labelText.get(); }

    /// A space before every capital that follows a small letter.
    static std::string SplitWords(std::string_view name);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<StatisticsTabButton>& f);

private:
    void OnToggleChanged(bool isOn);

    Engine::Ref<Engine::Text> _labelText;
    Engine::Ref<Engine::Toggle> _toggle;
    std::string _fullName;
};

class StatisticsTabLayout : public Engine::Behaviour {
public:
    /// Takes the tab that shows this layout and sets the launch switch from it.
    void SetStatisticsTabReference(StatisticsTab* tab);
    /// The tab went: the switches change nothing saved any more.
    void ForgetStatisticsTab() { _statisticsTabReference = nullptr; }
    const std::vector<std::string>& WatchedProfilers() const { return _watchedProfilers; }
    Engine::Toggle* ShowStatsOnLaunch() const { return _showStatsOnLaunch.get(); }
    Engine::InputField* SamplingSizeField() const { return _setSamplingSize.get(); }

    /// The sampling text as an integer, when it is one.
    static std::optional<int> ParseSamplingSize(std::string_view text);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<StatisticsTabLayout>& f);

private:
    void InitializeLayout();
    void OnButtonArrived(const std::string& className, const std::string& id, Engine::GameObject* instance);
    void OnButtonToggled(bool isToggled, std::string id);
    void OnEnableOnLaunchValueChanged(bool flag);
    void OnStatisticUIButtonHit();
    void OnSetDefaultProfilersButtonHit();
    void SaveLaunchSelection();
    void SaveWhenShownOnLaunch();
    std::optional<int> TypedSamplingSize() const;
    void CloseDashboard();

    std::string _buttonPrefabReference;  // catalog key of one switch
    Engine::Ref<Engine::RectTransform> _bottomViewContent;
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    Engine::Ref<Engine::Scrollbar> _scrollbar;
    Engine::Ref<Engine::Button> _enableStatisticsUIButton;
    Engine::Ref<Engine::Button> _setDefaultProfilersButton;
    Engine::Ref<Engine::InputField> _setSamplingSize;
    Engine::Ref<Engine::Toggle> _showStatsOnLaunch;
    std::vector<std::string> _watchedProfilers;
    std::vector<Engine::Ref<Engine::GameObject>> _prefabInstances;
    Engine::Ref<Dashboard> _dashboard;
    bool _isInitialized = false;
    StatisticsTab* _statisticsTabReference = nullptr;
    std::shared_ptr<StatisticsTabLayout*> _self = std::make_shared<StatisticsTabLayout*>(this);
};

}  // namespace Statistics
}  // namespace Tamsel::Debugging::Dashboard
