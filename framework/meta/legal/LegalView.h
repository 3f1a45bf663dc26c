// The invisible step of the screen flow that shows the terms-and-privacy
// popup when it is due. The legacy popup opens at once; the current popup
// is preceded by a multiplication gate (unlimited attempts, no close
// button; the back key there offers to quit the app). Accepting saves the
// acceptance, logs "CloseLegalPopup" on the current path and moves the flow
// on with the view's "NEXT_ACTION"; so does closing the popup, and nothing
// due moves it on at once. The flow is moved on only while it is idle: a
// move asked for during a screen change waits for its end, as long as this
// view is still on top.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/views/View.h"

namespace Tamsel::AgeGates {
class AgeGateBuilder;
}
namespace Tamsel::Flow {
class ViewNode;
}

namespace Tamsel::Legal::Views {

class LegalView : public Flow::View {
public:
    static constexpr std::string_view NextActionKey = "NEXT_ACTION";
    static constexpr std::string_view ActionKey = "GO_TO_LEGAL_PROMPT";
    static constexpr std::string_view FirstInstructionKey = "FIRST_MESSAGE_GROWNUP_REQUIRED";
    static constexpr std::string_view UpdateInstructionKey = "UPDATE_MESSAGE_GROWNUP_REQUIRED";
    static constexpr std::string_view ConfirmKey = "LEGAL_POPUP_ACCEPT";
    static constexpr std::string_view LogTag = "LegalView";

    void OnViewOpened() override;
    void Update() override;

    bool IsModernPopup() const { return _isModernPopup; }
    const std::string& NextAction() const { return _actionKey; }

    /// Saves the acceptance, logs it on the current path and moves the flow on.
    void Accept();
    /// Moves the flow on with the next action (now, or once the flow is idle).
    void Continue();

    static void DescribeFields(Engine::FieldTable<LegalView>& f);

private:
    enum class Step { None, Decide, OpenPopup, Continue };

    void Decide();
    void OpenGate();
    void OpenPopup();
    bool FlowIsIdle() const;

    std::string _actionKey;
    bool _isModernPopup = false;
    double _internalStartTime = 0.0;
    Step m_Pending = Step::None;
    std::shared_ptr<Tamsel::AgeGates::AgeGateBuilder> m_Gate;
    std::shared_ptr<Flow::ViewNode> m_GateNode;  // the gate's node while its back key quits
    bool m_GateNodeExitedOnBack = false;
};

}  // namespace Tamsel::Legal::Views
