/*
 * Fits the race-controls popup to the number of players, then passes its opening and closing on to
 * its panels. Loading comes first: it reads the pause state from the parameters, decides the
 * player mode, and activates and initialises only the panels of that mode. Opening relies on that
 * choice and shows the main page of the panels that are active. Closing cleans up the panels
 * before the base view closes.
 */
#include "game/racing/mode/RaceControlsMenuView.h"

#include <any>

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/framework/stage/IRaceParticipants.h"
#include "game/racing/mode/RaceControlsMenu.h"
#include "game/racing/states/RacingModePauseState.h"

namespace Tamsel::Racing {

void RaceControlsMenuView::OnViewLoaded(const ParameterDictionary& parameters) {
    View::OnViewLoaded(parameters);
    RacingModePauseState* pauseState = nullptr;
    const auto found = parameters.find(RaceControlsMenuParameters::PAUSE_STATE);
    // The pointer form of any_cast gives null for a value of another type instead of throwing, so
    // pauseState then stays null.
    if (found != parameters.end())
        if (RacingModePauseState* const* state = std::any_cast<RacingModePauseState*>(&found->second))
            pauseState = *state;
    // Another mode's pause (an IPauseState, the endless runner's) leaves the panels without a race:
    // their flip then only announces the settings.
    const IRaceParticipants* participants = IRaceParticipants::Current();
    m_IsTwoPlayerRace = participants != nullptr && participants->IsMultiplayer();
    RaceControlsMenu* single = m_RaceControlsMenuSinglePlayer.get();
    RaceControlsMenu* one = m_RaceControlsMenuMultiplayerOne.get();
    RaceControlsMenu* two = m_RaceControlsMenuMultiplayerTwo.get();
    // A panel is activated before it is initialised; a hidden one is not initialised at all.
    const auto show = [](RaceControlsMenu* panel, bool visible, RacingModePauseState* state) {
        if (panel == nullptr) return;
        panel->gameObject()->SetActive(visible);
        if (visible) panel->Initialize(state);
    };
    show(single, !m_IsTwoPlayerRace, pauseState);
    show(one, m_IsTwoPlayerRace, pauseState);
    show(two, m_IsTwoPlayerRace, pauseState);
    m_RaceControlTelemetry = std::make_unique<Events::RaceControlTelemetry>(this, m_IsTwoPlayerRace);
}

void RaceControlsMenuView::OnViewOpened() {
    View::OnViewOpened();
    // activeSelf repeats the choice made on loading, so in a two-player race the single panel is
    // skipped.
    for (RaceControlsMenu* panel : {m_RaceControlsMenuSinglePlayer.get(), m_RaceControlsMenuMultiplayerOne.get(),
                                    m_RaceControlsMenuMultiplayerTwo.get()})
        if (panel != nullptr && panel->gameObject()->activeSelf()) panel->ShowMainUIPanel();
}

void RaceControlsMenuView::OnViewClosed() {
    // Hidden panels are cleaned up too, so CleanUp must cope with a panel that this load did not
    // initialise.
    for (RaceControlsMenu* panel : {m_RaceControlsMenuSinglePlayer.get(), m_RaceControlsMenuMultiplayerOne.get(),
                                    m_RaceControlsMenuMultiplayerTwo.get()})
        if (panel != nullptr) panel->CleanUp();
    View::OnViewClosed();
}

void RaceControlsMenuView::DescribeFields(Engine::FieldTable<RaceControlsMenuView>& f) {
    f.Field("m_RaceControlsMenuSinglePlayer", &RaceControlsMenuView::m_RaceControlsMenuSinglePlayer);
    f.Field("m_RaceControlsMenuMultiplayerOne", &RaceControlsMenuView::m_RaceControlsMenuMultiplayerOne);
    f.Field("m_RaceControlsMenuMultiplayerTwo", &RaceControlsMenuView::m_RaceControlsMenuMultiplayerTwo);
}

}  // namespace Tamsel::Racing
