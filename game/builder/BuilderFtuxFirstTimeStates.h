// The two onboarding states that stand beside the tab sequence. The
// first-time state is the builder's short onboarding under the remote skip
// flag: it ends at once but listens for the whole visit, and plays the intro
// once ever, the lines of the first three connected pieces and the first
// reaction to each tab, each once ever (ShortFtuxManager's keys). The
// theme-tab state runs the theme tray's first-use reveal once, then only
// shows the theme tray panel.
#pragma once

#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/builder/BuilderFtuxState.h"
#include "game/builder/FinishArchArrow.h"

namespace Tamsel::Racing {

class EliteUIPanel;
class ThemeTray;

class BuilderFtuxFirstTimeState : public BuilderFtuxState {
public:
    static constexpr std::string_view INTRO_VO = "ONBOARDING_FREEBUILDER_INTRO";
    static constexpr std::string_view RACE_BUTTON_INTRO_VO = "ONBOARDING_FREEBUILDER_RACE_BUTTON_INTRO";
    static constexpr std::string_view THEME_BUTTON_INTRO_VO = "RX_VO_ONBOARDING_FREEBUILDER_CAR_THEME_BUTTON_INTRO_01";
    static constexpr std::string_view CONNECTING_TRACK_VO = "ONBOARDING_FREEBUILDER_CONNECTING_TRACK";
    static constexpr std::string_view PROPS_REACTION_VO = "ONBOARDING_FREEBUILDER_PROPS_TAB_REACTION";
    static constexpr std::string_view TERRAINS_REACTION_VO = "ONBOARDING_FREEBUILDER_TERRAINS_TAB_REACTION_SEQUENCE";
    static constexpr std::string_view CAR_REACTION_VO = "ONBOARDING_FREEBUILDER_CAR_TAB_REACTION";
    static constexpr std::string_view SWAMP_TERRAIN = "Swamp";

    /// Under the skip flag: listens to tab switches and race updates and, on
    /// the first visit ever, plays the intro and waits for the tray to show
    /// to point at the next tile. Ends at once.
    void StartState() override;
    void CleanUp() override;
    /// With the whole path counted: the line of a path of 4, 3 or 2, once ever
    /// each. Unlike the tab states it also runs while a piece is held.
    void OnRaceConfigurationUpdated() override;
    void OnTrayTabTapped(eGridTrayType oldTrayType, eGridTrayType newTrayType) override;

    void HideEndArchArrow();
    bool IsArrowShowing() const { return m_Arrow.IsShowing(); }

    static void DescribeFields(Engine::FieldTable<BuilderFtuxFirstTimeState>& fields);

private:
    void TriggerDragHint(bool ignore, EliteUIPanel* uiPanel);

    Engine::Ref<Engine::GameObject> m_EndArchArrowHint;           // the arrow above the finish arch
    Engine::Ref<Engine::Transform> m_ArchEndArrowTweenTransform;  // the part that bounces
    FinishArchArrow m_Arrow;
    bool m_WaitsForTray = false;
};

class BuilderFtuxThemeTabState : public BuilderFtuxState {
public:
    static constexpr std::string_view THEME_TRAY_FTUX_KEY = "THEME_TRAY_FTUX_KEY_DINO";

    /// The reveal when the theme tray's first use is not done, else the panel slides in; then ends.
    void StartState() override;
    /// The theme tray's first use is done (its saved flag, or the skip flag).
    bool CanShowThemePanel() const override;
    void DoTryFtux();
    void OnThemeTrayFTUXDone();

    static void DescribeFields(Engine::FieldTable<BuilderFtuxThemeTabState>& fields);

private:
    Engine::Ref<ThemeTray> _themeTray;          // the theme cards; may be absent
    Engine::Ref<EliteUIPanel> _themeTrayPanel;  // the free-play theme tray's panel
};

}  // namespace Tamsel::Racing
