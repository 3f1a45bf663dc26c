// The builder's naming and racing-selection popups.
// Stand-in: the map-name popup's slot-machine reels and animations, and the racing-selection popup's big buttons and sequences.
// As the flow and the back button use them: the track-name popup is saved with its current name, and the
// racing-selection popup answered through its race-mode handler; each closes
// through the flow's "CLOSE" with its answer in the parameters.
#pragma once

#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/views/View.h"

namespace Tamsel::Racing {

class BuilderModeMapNamePopupView : public Flow::View {
public:
    static constexpr std::string_view MAP_NAME_PARAMETER = "MapNameParameter";

    /// Wires the save button; without reels to spin, the name starts as the
    /// localised "TRACK_UNTITLED" (empty without a localisation).
    void OnViewLoaded(const Flow::ParameterDictionary& parameters) override;
    void OnViewClosed() override;

    const std::string& CurrentName() const { return m_CurrentName; }
    void SetCurrentName(std::string name) { m_CurrentName = std::move(name); }
    /// Closes with "MapNameParameter" = the current name.
    void OnSaveButtonFired();

    static void DescribeFields(Engine::FieldTable<BuilderModeMapNamePopupView>& f);

private:
    Engine::Ref<UI::UIButton> m_SaveMapButton;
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
