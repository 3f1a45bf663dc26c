// The garage's back button: it closes the garage, or leads to the challenge
// zone while the onboarding's introduction runs. The Android back key does
// the same.
#pragma once

#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::UI {
class UIButton;
}

namespace Tamsel::Racing {

class EliteUIPanel;

class GarageUIManager : public Engine::Behaviour {
public:
    static constexpr std::string_view CLOSE_ACTION = "CLOSE";
    static constexpr std::string_view CHALLENGE_ZONE_ACTION = "GO_TO_CHALLENGE_ZONE";

    Engine::Ref<UI::UIButton> m_BackButton;
    Engine::Ref<EliteUIPanel> m_BackButtonPanel;  // optional

    /// Listens to the back button and the flow's back key.
    void Initialize();
    void CleanUp();
    void OnBackButtonPressed() { Close(); }
    void Close();
    void ShowUI(bool showBackButton);
    void HideUI();
    void SetFtuxBack(bool value) { m_FtuxBack = value; }
    bool FtuxBack() const { return m_FtuxBack; }
    EliteUIPanel* BackButtonPanel() const { return m_BackButtonPanel.get(); }

    void OnDestroy() override { CleanUp(); }

    static void DescribeFields(Engine::FieldTable<GarageUIManager>& f);

private:
    bool m_FtuxBack = false;  // the back button leads to the challenge zone
    bool m_Listening = false;
};

}  // namespace Tamsel::Racing
