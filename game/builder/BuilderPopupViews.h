// The builder's naming and racing-selection popups.
// The track-name popup hosts the slot machine and saves its name; the
// racing-selection popup is answered through its race-mode handler; each
// closes through the flow's "CLOSE" with its answer in the parameters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/SequenceAsset.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/views/View.h"
#include "game/builder/NameSlotMachine.h"
#include "game/framework/effects/TamselSpriteTimeline.h"
#include "game/framework/states/ManualUpdateTimer.h"
#include "game/framework/ui/EliteUIPanel.h"

namespace Engine {
class Animator;
class Director;
class Material;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class BuilderModeMapNamePopupView : public Flow::View {
public:
    static constexpr std::string_view ANIMATOR_BOOST_FIRE_KEY = "BoostActive_In";
    static constexpr std::string_view ANIMATOR_BOOST_FIRE_DOWN_KEY = "BoostActive_Down";
    static constexpr std::string_view ANIMATOR_ACTIVATED_CLIP_SPEED_MULTIPLIER_KEY = "ActivatedClipSpeed";
    static constexpr std::string_view HAS_TRIGGERED_FTUX_VO = "HasTriggeredNameSlotFTUXVO";
    static constexpr std::string_view MAP_NAME_PARAMETER = "MapNameParameter";
    static constexpr std::string_view FIRST_NAME_VO = "ONBOARDING_NAME_YOUR_TRACK";
    static constexpr std::string_view NAME_VO = "NAME_YOUR_TRACK";

    /// Wires the save button and opens: the "Open" state of the track-name
    /// animator shows the slot machine through its clip event (at once
    /// without an animator), and the slot machine spins the first name.
    void OnViewLoaded(const Flow::ParameterDictionary& parameters) override;
    /// Unwires the save button and cleans the slot machine up.
    void OnViewClosed() override;

    /// The slot machine's name (or the name set by hand without one).
    const std::string& CurrentName() const;
    void SetCurrentName(std::string name);
    /// Plays "Close" and closes with "MapNameParameter" = the current name.
    void OnSaveButtonFired();

    // Clip events of the popup's animations.
    void ShowNameSlotMachine();
    void OnNameSlotHidden();
    void OnRocketFireDownAnimationEnd();

    void OnSpinStart();
    void OnSpinStop();
    SlotMachine::NameSlotMachine* GetNameSlotMachine() const { return m_NameSlotMachine.get(); }

    static void DescribeFields(Engine::FieldTable<BuilderModeMapNamePopupView>& f);

private:
    void DeactivateRocketFire();

    Engine::Ref<SlotMachine::NameSlotMachine> m_NameSlotMachine;
    Engine::Ref<Engine::Animator> m_TrackNameAnimator;
    std::vector<Engine::Ref<Engine::Animator>> m_BoostFireAnimators;
    Engine::Ref<EliteUIPanel> m_SaveMapPanel;
    Engine::Ref<UI::UIButton> m_SaveMapButton;
    bool m_SpinButtonIsShown = false;
    std::string m_CurrentName;  // without a slot machine
};

/// Receives the track-name animator's clip events.
class TrackNameGeneratorEventListener : public Engine::Behaviour {
public:
    void ShowNameSlotMachine();
    void ShowSpinButton();
    void OnOpenEnd() {}
    void OnCloseSpriteHidden();
    static void DescribeFields(Engine::FieldTable<TrackNameGeneratorEventListener>& f);

protected:
    void Awake() override;

private:
    Engine::Ref<BuilderModeMapNamePopupView> m_BuilderModeMapNamePopupView;
    Engine::Ref<Engine::Director> m_ShowSpinButtonTimeline;
    Engine::Ref<Engine::GameObject> m_SpinText;
    Engine::Ref<Engine::GameObject> m_Logo;
};

/// Receives the rocket fire's clip event.
class RocketFireAnimationListener : public Engine::Behaviour {
public:
    void OnDownAnimationEnd();
    static void DescribeFields(Engine::FieldTable<RocketFireAnimationListener>& f);

protected:
    void Awake() override;

private:
    Engine::Ref<BuilderModeMapNamePopupView> m_BuilderModeMapNamePopupView;
};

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
