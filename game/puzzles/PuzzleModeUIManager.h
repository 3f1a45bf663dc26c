// The puzzle scene's button layer: the builder's buttons with the puzzle's
// race and back buttons. On an incomplete track the race button sends the car
// along it as a preview (a touch or the car's respawn ends it); on a complete
// one it stops the puzzle clock, saves the layout as the temporary stage and
// opens the puzzle race with the puzzle's car. The back button cancels the
// challenge and closes the scene. It hosts the help button in a sliding panel,
// shown only while the puzzle is unsolved, the player builds and a hint
// exists, and plays the completion cues once a scene.
#pragma once

#include <string_view>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/input/TouchTypes.h"
#include "game/builder/BuilderModeUIManager.h"

namespace Tamsel::Racing {

class GridObject;
class IModeStage;
class PuzzleHelpButton;
class PuzzleModeContext;
class VehicleRespawnEvent;

class PuzzleModeUIManager : public BuilderModeUIManager {
public:
    static constexpr std::string_view PUZZLE_RACE_FLOW_ACTION = "GO_TO_PUZZLE_RACE_SCENE";
    static constexpr std::string_view FROM_PUZZLE_MODE_KEY = "FromPuzzleMode";
    static constexpr std::string_view HAS_AI_OPPONENT_KEY = "HasAIOpponent";
    static constexpr std::string_view CLOSE_FLOW_ACTION = "CLOSE";
    static constexpr std::string_view SECOND_PUZZLE_COMPLETE_VO = "ONBOARDING_2ND_PUZZLE_COMPLETE_CTA";
    static constexpr std::string_view THIRD_PUZZLE_COMPLETE_VO = "ONBOARDING_3RD_PUZZLE_COMPLETE_CTA";
    static constexpr int LAST_STEP_WITHOUT_BACK_BUTTON = 59;  // the first puzzles have no back button
    static constexpr float PREVIEW_CAMERA_ZOOM = 0.6f;

    ~PuzzleModeUIManager() override;

    /// The builder's initialisation, then the help button's; the help panel's
    /// callback, the back button off during the early onboarding, the state
    /// and fire subscriptions.
    void Initialize(BuilderModeContext* context) override;
    void CleanUp() override;
    /// The builder's frame, then the help button's.
    void UpdateManager(float deltaTime) override;
    /// The builder's handling; then the puzzle race when the race is valid, else the preview.
    void OnRaceButtonTrigger() override;
    /// The builder's handling; then the challenge cancelled and the scene closed.
    void OnBackButtonFired() override;
    /// The completion cues on a valid race in a play state; the help button's visibility.
    void UpdateRaceButtonVisual() override;

    /// Only while the help button may be shown: the help panel shown (at once with snap).
    void ShowHelpButton(bool snap);
    void HideHelpButton(bool snap);
    /// The help button's hints refreshed; the panel shown while the race is
    /// invalid, a hint exists and the player builds; then OnHelpButtonVisibilityRefreshed.
    void RefreshHelpButtonVisibility();

    /// The layout made ready for saving: tiles renumbered for the full-width
    /// grid, the unfilled missing pieces cleaned up.
    static void CleanupStage(IModeStage* stage);
    /// Development aid: places every missing piece where it stands.
    void CompletePuzzle();
    /// Development aid: the "Complete Puzzle" debug button.
    void ShowCompletePuzzle();

    PuzzleHelpButton* HelpButton() const { return m_HelpButton.get(); }
    EliteUIPanel* HelpButtonPanel() const { return m_HelpButtonPanel.get(); }
    bool HelpButtonActive() const { return m_HelpButtonActive; }
    bool IsPreviewing() const { return m_IsPreviewing; }
    /// Raised with whether the help button may be shown after each visibility refresh.
    Tamsel::Event<bool>& OnHelpButtonVisibilityRefreshed() { return m_OnHelpButtonVisibilityRefreshed; }

    Engine::Ref<PuzzleHelpButton> m_HelpButton;   // the help button, set in the scene
    Engine::Ref<EliteUIPanel> m_HelpButtonPanel;  // the help button's sliding panel, set in the scene

    static void DescribeFields(Engine::FieldTable<PuzzleModeUIManager>& f);

private:
    PuzzleModeContext* Context() const;
    bool IsInPlayState() const;
    void GoToPuzzleRace();
    void StartPreview();
    void CancelPreview();
    void RemovePreviewListeners();
    void OnPreviewStageTouch(GridObject* gridObject, const Input::TouchEvent& touchEvent);
    void OnPreviewGridObjectTouch(GridObject* gridObject);
    void OnPreviewRespawn(VehicleRespawnEvent& gameEvent);
    void OnContextStatusUpdated();
    void OnHelpPanelComplete(bool isHidden, EliteUIPanel* panel);
    void SetHelpPanelShown(bool show, bool snap);

    bool m_HelpButtonActive = false;  // a hint exists and the race is not valid
    Tamsel::Event<bool> m_OnHelpButtonVisibilityRefreshed;
    bool m_VOPlayed = false;      // the completion voice-over was tried in this scene
    bool m_IsPreviewing = false;  // the car drives the unfinished track
    bool m_PuzzleWired = false;   // the puzzle's subscriptions are in place
};

}  // namespace Tamsel::Racing
