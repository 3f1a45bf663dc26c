// The builder's interface manager as the back button sees it.
// Stand-in: the builder's buttons, trays, hints and the handlers behind them.
// It holds the race, back and skip controls and its own back-button handler,
// and shows or hides the builder's default interface (the race and back
// panels) for the builder's states. The free-play builder's manager adds
// the panel shown while the track is not yet connected for a race.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "game/framework/ui/EliteUIPanel.h"

namespace Tamsel::Racing {

class BuilderModeContext;

class BuilderModeUIManager : public Engine::Behaviour {
public:
    /// Which flow button led to the decision being taken.
    enum class ePreviousTappedButton { NONE = 0, RACE = 1, BACK = 2 };

    /// Binds the builder's context.
    virtual void Initialize(BuilderModeContext* context) { m_BuilderModeContext = context; }
    virtual void CleanUp() { m_BuilderModeContext = nullptr; }
    /// The builder context's frame.
    virtual void UpdateManager(float /*deltaTime*/) {}
    /// Shows the race and back panels (at once with snap); the tray of that
    /// type opens with them.
    virtual void ShowDefaultUI(bool snap, int defaultTrayType);
    /// Hides the race and back panels (at once with snap).
    virtual void HideDefaultUI(bool snap);
    /// Whether the default interface was last shown.
    bool IsDefaultUIShown() const { return m_IsDefaultUIShown; }

    Engine::Ref<EliteUIPanel> m_RaceButtonPanel;  // the race button's panel
    Engine::Ref<EliteUIPanel> m_BackButtonPanel;  // the back button's panel
    Engine::Ref<UI::UIButton> m_SkipButton;       // the puzzle intro's and the naming payoff's skip button
    Engine::Ref<EliteUIPanel> m_SkipButtonPanel;  // the skip button's panel

    /// The manager's own back-button handler; here it only counts the calls.
    virtual void TriggerBackButton() { ++m_BackButtonTriggers; }
    int BackButtonTriggers() const { return m_BackButtonTriggers; }

    static void DescribeFields(Engine::FieldTable<BuilderModeUIManager>& f);

protected:
    BuilderModeContext* m_BuilderModeContext = nullptr;  // bound by Initialize

private:
    int m_BackButtonTriggers = 0;
    bool m_IsDefaultUIShown = false;
};

class FreePlayBuilderModeUIManager : public BuilderModeUIManager {
public:
    Engine::Ref<EliteUIPanel> m_RaceUnconnectedPanel;  // shown while the track is not connected

    static void DescribeFields(Engine::FieldTable<FreePlayBuilderModeUIManager>& f);
};

}  // namespace Tamsel::Racing
