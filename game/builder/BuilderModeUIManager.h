// The builder screen's button layer: the race and back buttons, the rotate,
// delete and deselect buttons of a selected piece, the skip button and the
// sliding panels that hold them. It turns presses into grid operations, flow
// decisions and state changes, and lets the builder's states show or hide
// the whole default interface at once. The builder's context initialises
// it, runs its frame and cleans it up; in the grid's deselect chain it
// stands at the UI place and never takes a drop.
//
// The free-play builder's manager adds the undo button, the theme tray's
// panel, the exit-camera-mode button, the race button's ready panel and the
// decision tree of leaving the builder by the back button.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "game/framework/effects/PulsingSpriteUIButtonEffects.h"
#include "game/framework/ui/EliteUIButton.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "game/grid/IGridObjectTouchBehaviour.h"

namespace Engine {
class Transform;
}
namespace Tamsel::Sprites {
class TamselSprite;
}

namespace Tamsel::Racing {

class ThemeTray;

class BrushSizeManager;
class BuilderModeContext;
class CarSlotsBar;
class DPadManager;
class GridObject;
class GridTrayController;
class IBenchmarkModeContext;
class UndoButton;

class BuilderModeUIManager : public Engine::Behaviour, public IGridObjectTouchBehaviour {
public:
    static constexpr float INDICATOR_IPAD_SCALE = 75.0f;
    static constexpr float INDICATOR_IPHONE_SCALE = 100.0f;

    /// Which flow button led to the decision being taken.
    enum class ePreviousTappedButton { NONE = 0, RACE = 1, BACK = 2 };

    ~BuilderModeUIManager() override;

    // --- IGridObjectTouchBehaviour: never takes a drop; a deselection hides the rotate panel.
    eGridObjectTouchPriority Priority() const override { return eGridObjectTouchPriority::UI; }
    bool OnGridObjectDeselected(GridObject* gridObject, IGridObjectTouchBehaviour* interceptingTouchBehaviour) override;
    void OnPostProcessGridObjectDeselected(GridObject* /*gridObject*/) override {}
    std::string_view BehaviourName() const override { return "BuilderModeUIManager"; }

    /// Binds the builder's context and wires the buttons, the grid's touch
    /// callbacks, the deselect chain and the race validation.
    virtual void Initialize(BuilderModeContext* context);
    /// As Initialize, for the benchmark scene: no builder context, the
    /// benchmark's tray and no painting controls.
    void Initialize(BuilderModeContext* context, IBenchmarkModeContext* benchmarkModeContext);
    /// The benchmark's tray controller when a benchmark context is bound, else
    /// the builder context's, else none.
    GridTrayController* GetGridTrayController() const;
    /// Removes every handler it added and drops the context.
    virtual void CleanUp();
    /// The builder context's frame.
    virtual void UpdateManager(float deltaTime);
    /// Shows the game-flow buttons (at once with snap) and hides the painting
    /// controls; then raises OnDefaultUIChangeCallback(true).
    virtual void ShowDefaultUI(bool snap, int defaultTrayType);
    /// Hides the game-flow buttons and the painting controls; then raises
    /// OnDefaultUIChangeCallback(false).
    virtual void HideDefaultUI(bool snap);
    /// The back and race panels, at once with snap, else with their slide;
    /// never with their sound, always with their completion callback.
    virtual void ShowGameFlowButtons(bool snap);
    virtual void HideGameFlowButtons(bool snap);
    /// The race button: the flow-button step, then (free play) SAVE_MAP or
    /// the disconnected-track popup.
    virtual void OnRaceButtonTrigger();
    /// The back button: the flow-button step, then (free play) the way out.
    virtual void OnBackButtonFired();
    /// After every validation of the race; nothing in the base manager.
    virtual void UpdateRaceButtonVisual() {}

    /// Activates or deactivates every node switched with the interface.
    void SetUIActive(bool enabled);
    void ShowPaintingUIElements();
    void HidePaintingUIElements();
    /// Removes the button handlers.
    void ClearButtons();
    /// The back and race handlers run from code (the device back button).
    void TriggerBackButton() { OnBackButtonFired(); }
    void TriggerRaceButton() { OnRaceButtonTrigger(); }
    /// The race button's pulse, repeating, or once (the onboarding).
    void PlayRaceButtonCallToActionSequence();
    void PlayRaceButtonCallToActionSequenceOnce();

    /// Whether the default interface was last shown.
    bool IsDefaultUIShown() const { return m_IsDefaultUIShown; }
    ePreviousTappedButton PreviousTappedButton() const { return m_PreviousTappedButton; }
    /// Raised with true when the default interface is shown, false when hidden.
    Tamsel::Event<bool>& OnDefaultUIChangeCallback() { return m_OnDefaultUIChange; }
    const std::vector<Engine::Ref<Engine::GameObject>>& UIElements() const { return m_UIElements; }

    Engine::Ref<UI::UIButton> m_RaceButton;
    Engine::Ref<UI::UIButton> m_RotateButton;
    Engine::Ref<UI::UIButton> m_BackButton;
    Engine::Ref<UI::UIButton> m_DeleteGridObjectButton;
    Engine::Ref<UI::UIButton> m_DeselectGridObjectButton;
    Engine::Ref<UI::UIButton> m_SkipButton;  // the puzzle intro's and the naming payoff's skip button
    Engine::Ref<PulsingSpriteUIButtonEffects> m_RaceButtonEffects;  // the race button's call to action
    Engine::Ref<EliteUIPanel> m_RaceButtonPanel;
    Engine::Ref<EliteUIPanel> m_RotatePanel;
    Engine::Ref<EliteUIPanel> m_BackButtonPanel;
    Engine::Ref<EliteUIPanel> m_SkipButtonPanel;
    Engine::Ref<Engine::Transform> m_DrawingIndicator;  // the painting cursor
    Engine::Ref<DPadManager> m_DPadManager;             // the painting camera scroll; may be absent
    Engine::Ref<BrushSizeManager> m_BrushSizeManager;   // the brush-size button; may be absent
    Engine::Ref<CarSlotsBar> m_CarSlotsBar;             // the cars on the track, shown in the car tray; may be absent

    // Takes the tray's colour ramp; may be absent.
    Engine::Ref<Sprites::TamselSprite> m_RaceCornerSprite;

    static void DescribeFields(Engine::FieldTable<BuilderModeUIManager>& f);

protected:
    /// Shows or hides a panel: at once with snap, without its sound, with its callback.
    static void SetPanelShown(EliteUIPanel* panel, bool show, bool snap);
    /// Records the flow button in the builder's context.
    void RecordSelectedButton(bool race);
    /// Touches cancelled, the selection dropped, drops snapped, the race validated.
    void ProcessFlowButton();

    BuilderModeContext* m_BuilderModeContext = nullptr;       // bound by Initialize
    IBenchmarkModeContext* m_BenchmarkModeContext = nullptr;  // bound by the benchmark's Initialize
    ePreviousTappedButton m_PreviousTappedButton = ePreviousTappedButton::NONE;
    std::vector<Engine::Ref<Engine::GameObject>> m_UIElements;

private:
    void SetUpButtons();
    void OnRotateButtonFired();
    void OnDeleteGridObjectButtonFired();
    void OnDeselectGridObjectButtonFired();
    void OnGridObjectTouchEnded(GridObject* gridObject);
    void OnGridObjectMoved(GridObject* gridObject);
    void OnRaceConfigurationUpdated() { UpdateRaceButtonVisual(); }

    Tamsel::Event<bool> m_OnDefaultUIChange;
    bool m_IsDefaultUIShown = false;
    bool m_IsWired = false;
};

class FreePlayBuilderModeUIManager : public BuilderModeUIManager {
public:
    static constexpr std::string_view BUILDER_MODE_EXIT_POPUP_ID = "BuilderModeExitPopup";
    static constexpr std::string_view SAVE_AND_QUIT_KEY = "SAVE_QUIT_POPUP";
    static constexpr std::string_view DISCONNECTED_TRACK_POPUP_ACTION = "GO_TO_DISCONNECTED_TRACK_POPUP";
    static constexpr std::string_view GENERIC_MESSAGE_POPUP_ACTION = "GO_TO_GENERIC_MESSAGE_POPUP";

    void Initialize(BuilderModeContext* context) override;
    void CleanUp() override;
    void ShowGameFlowButtons(bool snap) override;
    void HideGameFlowButtons(bool snap) override;
    void OnRaceButtonTrigger() override;
    void OnBackButtonFired() override;
    /// Shows the ready panel when the race became valid, hides it when it
    /// became invalid; nothing when the validity did not change.
    void UpdateRaceButtonVisual() override;

    /// The theme tray takes the stage's initial theme (the context's start).
    void InitializeThemeTray();
    /// Opens "GO_TO_DISCONNECTED_TRACK_POPUP" with the context and the button that led to it.
    void TriggerDisconnectedStartLinePopup();
    /// A valid track leaves: the save-and-quit question for an unnamed track
    /// (or after a disconnected back press), else saved and left.
    void ProcessBackButtonClosingAction();
    /// Leaves a camera mode: the context's previous state.
    void OnExitCameraModeButtonFired();

    bool DisableBackButtonSaveMap() const { return m_DisableBackButtonSaveMap; }
    void SetDisableBackButtonSaveMap(bool value) { m_DisableBackButtonSaveMap = value; }

    Engine::Ref<EliteUIPanel> m_UndoPanel;
    Engine::Ref<UndoButton> m_UndoButton;
    Engine::Ref<EliteUIPanel> m_RaceUnconnectedPanel;  // the race button's ready panel
    Engine::Ref<EliteUIPanel> m_ExitCameraModePanel;
    Engine::Ref<EliteUIButton> m_ExitCameraModeButton;
    Engine::Ref<EliteUIPanel> m_ThemeTrayPanel;  // may be absent
    Engine::Ref<ThemeTray> m_ThemeTray;          // the theme cards; may be absent

    static void DescribeFields(Engine::FieldTable<FreePlayBuilderModeUIManager>& f);

private:
    bool m_DisableBackButtonSaveMap = false;  // the back button leaves without saving
    bool m_WasRaceButtonEnabled = true;       // the last validity the ready panel showed
};

}  // namespace Tamsel::Racing
