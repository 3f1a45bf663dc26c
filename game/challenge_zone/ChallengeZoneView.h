// The challenge zone's screen: it runs the zone's state machine, shows and
// hides the back-button panel with the focus, plays the seasonal menu music,
// opens the day's toybox gift after a cleared challenge, and tells
// analytics, when it closes, how long the player stayed, where they came
// from and where they went.
#pragma once

#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/views/View.h"

namespace Tamsel::Racing {

class ChallengeZoneContext;
class ChallengeZoneUIManager;

class ChallengeZoneView : public Flow::View {
public:
    static constexpr std::string_view LAST_CHALLENGE_TYPE_KEY = "LAST_CHALLENGE_TYPE";
    static constexpr std::string_view CLOSE_CHALLENGE_SCREEN_EVENT = "CloseChallengeScreen";
    static constexpr std::string_view TOYBOX_POPUP_ACTION = "GO_TO_CHALLENGE_ZONE_TOYBOX_POPUP";
    static constexpr std::string_view CHALLENGE_CLEARED_VIEW = "CHALLENGE_CLEARED_SCENE";

    /// Remembers the time, settles the entry point ("main_menu", "ftux"
    /// during the onboarding, else the return marker saved by the mode left,
    /// which is then emptied) and plays the menu music.
    void OnViewLoading(const ParameterDictionary& parameters) override;
    /// Initialises the zone's context with the parameters.
    void OnViewLoaded(const ParameterDictionary& parameters) override;
    /// Starts the context, then opens the toybox popup when a gift is due.
    void OnViewOpened() override;
    /// The toybox popup over the zone when the zone was opened by a cleared
    /// challenge's payoff and the toybox says a gift is due; whether it opened.
    bool OpenToyboxWhenDue();
    void GainFocus(const ParameterDictionary& parameters) override;
    void LoseFocus(const ParameterDictionary& parameters) override;
    /// Cleans up the context and the buttons and sends the stay's analytics.
    void CloseView(const ParameterDictionary& parameters) override;

    const std::string& EntryPoint() const { return m_EntryPoint; }
    const std::string& ExitPoint() const { return m_ExitPoint; }
    void SetExitPoint(std::string_view exitPoint) { m_ExitPoint = exitPoint; }

    static void DescribeFields(Engine::FieldTable<ChallengeZoneView>& fields);

    Engine::Ref<ChallengeZoneContext> m_Context;
    Engine::Ref<ChallengeZoneUIManager> m_UIManager;

private:
    float m_LoadingStartTime = 0.0f;  // engine time in seconds when loading began
    std::string m_EntryPoint;         // where the player came from
    std::string m_ExitPoint;          // where the player went
};

}  // namespace Tamsel::Racing
