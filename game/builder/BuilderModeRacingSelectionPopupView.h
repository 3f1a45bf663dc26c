// The builder's racing-selection popup: one or two players, answered
// through its race-mode handler, closing through the flow's "CLOSE" with the
// choice in the parameters.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/SequenceAsset.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/views/View.h"
#include "game/framework/effects/TamselSpriteTimeline.h"
#include "game/framework/states/ManualUpdateTimer.h"
#include "game/framework/ui/EliteUIPanel.h"

namespace Engine {
class Director;
class Material;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

/// The racing-selection popup's one-or-two-players chooser: its show, hide
/// and idle sequences, the big buttons' sheen and the smash sound.
class RaceModeSelectionUIHandler : public Engine::Behaviour, public Engine::INotificationReceiver {
public:
    static constexpr float BUTTON_SMASH_SFX_DELAY = 0.2f;
    static constexpr std::string_view RACING_SELECTION_EXIT_CHOICE_KEY = "RACING_SELECTION_EXIT_CHOICE";
    static constexpr std::string_view HIDE_DONE_SIGNAL = "OnHideAnimationDone";
    static constexpr int BACK_PANEL_HIDDEN_UP_TO_STEP = 72;
    enum class eExitChoice { BACK = 0, SINGLE_PLAYER = 1, MULTIPLAYER = 2 };

    RaceModeSelectionUIHandler();

    void Initialize();
    void CleanUp();
    void Show(bool snap = false);
    void Hide(bool snap = false);
    void PlayShowAnimation(bool snap);
    void PlayHideAnimation(bool snap);
    void UpdateUI(float deltaTime);
    /// The show sequence is on the director and past its start (without a
    /// director: shown and not hidden since).
    bool IsShowing() const;
    /// Hides; the hide sequence's end closes with BACK.
    void ProcessBackButtonFired();
    void ProcessSinglePlayerButtonFired();
    void ProcessMultiplayerButtonFired();
    void OnHideAnimationDone();

    void OnNotify(Engine::Director& origin, const Engine::SequenceTrack& track, const Engine::Marker& marker) override;

    int SmashSoundsPlayed() const { return m_SmashSoundsPlayed; }
    EliteUIPanel* BackPanel() const { return m_BackPanel.get(); }

    static void DescribeFields(Engine::FieldTable<RaceModeSelectionUIHandler>& f);

private:
    void PlaySequence(const std::shared_ptr<Engine::SequenceAsset>& sequence, bool snap);
    void Close(eExitChoice choice);
    void PlayButtonSmashSFX();

    Engine::Ref<EliteUIPanel> m_BackPanel;
    Engine::Ref<UI::UIButton> m_BackButton;
    Engine::Ref<UI::UIButton> m_SinglePlayerButton;
    Engine::Ref<UI::UIButton> m_MultiplayerButton;
    Engine::Ref<Engine::Director> m_Timeline;
    std::shared_ptr<Engine::SequenceAsset> m_ShowAnimation;
    std::shared_ptr<Engine::SequenceAsset> m_HideAnimation;
    Engine::Ref<Engine::Director> m_IdleTimeline;
    std::vector<Engine::Ref<TamselSpriteTimeline>> m_TimelineSprites;
    Engine::Ref<Engine::Transform> m_SheenPosition;
    std::vector<std::shared_ptr<Engine::Material>> m_DuplicatedMaterials;
    ManualUpdateTimer m_ButtonSmashSFXTimer{BUTTON_SMASH_SFX_DELAY};
    bool m_IsShowing = false;
    bool m_Wired = false;
    int m_SmashSoundsPlayed = 0;
};

/// A big button of the racing-selection popup: pressed, its sprites turn
/// yellower and it shrinks.
class RaceModeSelectionUIButton : public UI::UIButton {
public:
    bool OnButtonDown() override;
    void OnButtonUp() override;
    void OnButtonFire() override;
    void OnButtonCancel() override;
    static void DescribeFields(Engine::FieldTable<RaceModeSelectionUIButton>& f);

private:
    void SetPressedLook(bool pressed);

    std::vector<Engine::Ref<TamselSpriteTimeline>> m_TimelineSprites;
    std::vector<Engine::Ref<Sprites::TamselSprite>> m_TamselSprites;
    Engine::Ref<Engine::Transform> m_ScalingAnchor;
};

class BuilderModeRacingSelectionPopupView : public Flow::View {
public:
    /// Initialises the handler, hides it at once and shows it.
    void OnViewLoaded(const Flow::ParameterDictionary& parameters) override;
    void OnViewClosed() override;
    Engine::Ref<RaceModeSelectionUIHandler> m_UIHandler;
    RaceModeSelectionUIHandler* UIHandler() const { return m_UIHandler.get(); }
    void OnFocusGain() override;

    static void DescribeFields(Engine::FieldTable<BuilderModeRacingSelectionPopupView>& f);

protected:
    void Update() override;
};

}  // namespace Tamsel::Racing
