// The builder's interface manager as the back button sees it.
// Stand-in: the builder's buttons, trays, hints and the handlers behind them.
// It holds the race, back and skip controls and its own back-button handler.
// The free-play builder's manager adds the panel shown while the track is
// not yet connected for a race.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "game/framework/ui/EliteUIPanel.h"

namespace Tamsel::Racing {

class BuilderModeUIManager : public Engine::Behaviour {
public:
    Engine::Ref<EliteUIPanel> m_RaceButtonPanel;  // the race button's panel
    Engine::Ref<EliteUIPanel> m_BackButtonPanel;  // the back button's panel
    Engine::Ref<UI::UIButton> m_SkipButton;       // the puzzle intro's skip button

    /// The manager's own back-button handler; here it only counts the calls.
    virtual void TriggerBackButton() { ++m_BackButtonTriggers; }
    int BackButtonTriggers() const { return m_BackButtonTriggers; }

    static void DescribeFields(Engine::FieldTable<BuilderModeUIManager>& f);

private:
    int m_BackButtonTriggers = 0;
};

class FreePlayBuilderModeUIManager : public BuilderModeUIManager {
public:
    Engine::Ref<EliteUIPanel> m_RaceUnconnectedPanel;  // shown while the track is not connected

    static void DescribeFields(Engine::FieldTable<FreePlayBuilderModeUIManager>& f);
};

}  // namespace Tamsel::Racing
