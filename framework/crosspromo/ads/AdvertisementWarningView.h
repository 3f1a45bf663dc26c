// The screen before ads start: by the facade's warning decision it shows a
// message that the app shows ads, a parental gate that records the birth
// year, both in either order, or nothing, and then moves the flow on with
// its next action. A gate that fails or is cancelled quits the app only when
// the facade's settings ask for it, through the app's quit path.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/SceneManager.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/crosspromo/ads/AdvertisementAdConfig.h"
#include "framework/flow_ui/views/View.h"
#include "framework/meta/agegates/AgeGateChallengeType.h"

namespace Tamsel::AgeGates {
class AgeGateBuilder;
}

namespace Tamsel::Advertisement {

class AdvertisementWarningView : public Flow::View {
public:
    static constexpr std::string_view LogTag = "AdvertisementWarningView";
    static constexpr std::string_view PASSED_ADVERTISEMENT_AGEGATE = "PASSED_ADVERTISEMENT_AGEGATE";
    static constexpr std::string_view BIRTHYEAR = "BIRTHYEAR";
    static constexpr std::string_view ConfirmKey = "CONFIRM_BUTTON_MSG";
    static constexpr std::string_view CloseAction = "CLOSE";
    static constexpr int MessageTextSize = 32;

    std::string m_NextSceneActionKey = "GO_TO_MAIN_MENU";
    Engine::LoadSceneMode m_SceneLoadingMode = Engine::LoadSceneMode::Additive;
    std::string m_DialogMessageKey = "AGEGATE_DISABLE_ADS";

    /// Raised as the view moves the flow on.
    static Tamsel::Event<>& OnDidPassAdWarningView();

    void OnViewOpened() override;
    void Update() override;

    virtual void ShowAdvertisementMessageBox(eWarningViewAction action);
    void ShowAdvertisementAgeGate();
    void AgeGateSucceeded();
    void OnAgeGateClosed(AgeGates::AgeGateChallengeResult result);
    virtual void TriggerNextSceneFlowAction();
    void TriggerCloseFlowAction();

    static void DescribeFields(Engine::FieldTable<AdvertisementWarningView>& f);

private:
    enum class Step { None, Decide, AgeGate, MessageBox, Next };
    void Decide();
    static bool HasBirthYear();
    bool FlowIsIdle() const;

    Step m_Pending = Step::None;
    eWarningViewAction m_Action = eWarningViewAction::NONE;
    std::shared_ptr<AgeGates::AgeGateBuilder> m_Gate;
    eWarningViewAction m_MessageBoxAction = eWarningViewAction::MESSAGE_BOX;
    bool m_Left = false;
};

}  // namespace Tamsel::Advertisement
