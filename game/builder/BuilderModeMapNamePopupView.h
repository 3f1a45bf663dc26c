// The builder's track-name popup: it hosts the slot machine, saves its name
// and closes through the flow's "CLOSE" with the name in the parameters; the
// listeners take its animations' clip events.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/views/View.h"
#include "game/builder/NameSlotMachine.h"
#include "game/framework/ui/EliteUIPanel.h"

namespace Engine {
class Animator;
class Director;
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

}  // namespace Tamsel::Racing
