// The plain racing-mode selection popup: one player, two players or back.
// Each button closes the popup; what a choice leads to is the flow data's.
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/views/View.h"

namespace Tamsel::UI {
class UIButton;
}

namespace Tamsel::Racing {

class RacingModeSelectionPopupView : public Flow::View {
public:
    using ParameterDictionary = Flow::ParameterDictionary;

    // --- Set with the scene
    Engine::Ref<UI::UIButton> m_SinglePlayerButton;
    Engine::Ref<UI::UIButton> m_MultiPlayerButton;
    Engine::Ref<UI::UIButton> m_ReturnButton;

    void OnViewLoaded(const ParameterDictionary& parameters) override;
    void OnViewClosed() override;

    static void DescribeFields(Engine::FieldTable<RacingModeSelectionPopupView>& f);

private:
    void OnButtonFired();
};

}  // namespace Tamsel::Racing
