// The endless runner's pause menu, the race-challenge menu with a button to
// the challenge zone: restart (inherited) restarts the run in place, the
// challenge zone leaves the run as cancelled (not restarted), and back
// resumes the stage and closes the popup. Without the default race layout the
// challenge-zone button takes the race-controls button's place of that
// layout. The race challenge's cancellation is not sent for this mode.
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/racing/mode/PauseMenu.h"

namespace Tamsel::Racing {

class EndlessRunnerPauseMenu : public RaceChallengePauseMenu {
public:
    // --- Set with the scene
    Engine::Ref<UI::UIButton> m_ChallengeZoneButton;

    void OnChallengeFired();
    void CleanUp() override;

    static void DescribeFields(Engine::FieldTable<EndlessRunnerPauseMenu>& f);

protected:
    void DoInit(bool isMultiplayer) override;
    void OnBackButtonFired() override;
    void RepositionPauseButtons(bool showDefaultRacePauseMenu) override;
    void SendChallengeCancelledEvent() override {}
};

}  // namespace Tamsel::Racing
