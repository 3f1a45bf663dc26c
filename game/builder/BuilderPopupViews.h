// The builder's popups as the back button answers them.
// Stand-in: the popups' animations, texts, slot-machine reels and big buttons.
// The disconnected-track popup is confirmed, the track-name popup saved
// with its current name, and the racing-selection popup answered through
// its race-mode handler.
// Each closes through the flow's "CLOSE" with its answer in the parameters.
#pragma once

#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/views/View.h"

namespace Tamsel::Racing {

class DisconnectedTrackPopupView : public Flow::View {
public:
    /// Closes with "POPUP_WAS_CONFIRMED_KEY" true.
    void OnConfirmButtonFired();
};

class BuilderModeMapNamePopupView : public Flow::View {
public:
    static constexpr std::string_view MAP_NAME_PARAMETER = "MapNameParameter";

    const std::string& CurrentName() const { return m_CurrentName; }
    void SetCurrentName(std::string name) { m_CurrentName = std::move(name); }
    /// Closes with "MapNameParameter" = the current name.
    void OnSaveButtonFired();

private:
    std::string m_CurrentName;
};

/// The racing-selection popup's one-or-two-players chooser.
class RaceModeSelectionUIHandler : public Engine::Behaviour {
public:
    static constexpr std::string_view RACING_SELECTION_EXIT_CHOICE_KEY = "RACING_SELECTION_EXIT_CHOICE";
    enum class eExitChoice { BACK = 0, SINGLE_PLAYER = 1, MULTIPLAYER = 2 };

    bool IsShowing() const { return m_IsShowing; }
    void Show() { m_IsShowing = true; }
    /// The handler's back response: it hides itself.
    void ProcessBackButtonFired() { m_IsShowing = false; }
    /// The single-player choice: the popup closes with SINGLE_PLAYER.
    void ProcessSinglePlayerButtonFired();

private:
    bool m_IsShowing = false;
};

class BuilderModeRacingSelectionPopupView : public Flow::View {
public:
    Engine::Ref<RaceModeSelectionUIHandler> m_UIHandler;
    RaceModeSelectionUIHandler* UIHandler() const { return m_UIHandler.get(); }

    static void DescribeFields(Engine::FieldTable<BuilderModeRacingSelectionPopupView>& f);
};

}  // namespace Tamsel::Racing
