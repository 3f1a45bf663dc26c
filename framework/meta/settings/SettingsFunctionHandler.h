// Actions a host app attaches to a settings button. The reset button's
// handler asks first: its confirmation dialog closes on either answer and
// runs the actions only when confirmed. This app installs no reset actions,
// so its reset section stays hidden.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "framework/flow_ui/flow/FlowTypes.h"

namespace Tamsel::Settings::Configurations {

class SettingsFunctionHandler {
public:
    using Action = std::function<void()>;

    explicit SettingsFunctionHandler(const std::vector<Action>& actions = {});
    virtual ~SettingsFunctionHandler() = default;

    Tamsel::Event<> Actions;

    void InvokeActions() { Actions.Invoke(); }
    /// Triggers the flow action (loading additively) when a flow exists and the action is not empty.
    static void TriggerFlowAction(std::string_view action, const Flow::ParameterDictionary& parameters = {});
};

/// Held by a shared pointer (SettingsConfiguration::ResetHandler), so that
/// an open dialog runs the actions only while the handler lives.
class ResetHandler final : public SettingsFunctionHandler, public std::enable_shared_from_this<ResetHandler> {
public:
    static constexpr std::string_view MessageText = "RESET_ALL_CONFIRM_MSG";
    static constexpr std::string_view ConfirmButtonText = "CONFIRM_BUTTON_MSG";
    static constexpr std::string_view CancelButtonText = "CANCEL_BUTTON_MSG";
    static constexpr std::string_view CloseFlowAction = "CLOSE";

    using SettingsFunctionHandler::SettingsFunctionHandler;

    /// Opens the confirmation dialog; true when the flow took it.
    bool ShowConfirmationPrompt();
    static void TriggerCloseFlowAction() { TriggerFlowAction(CloseFlowAction); }
};

}  // namespace Tamsel::Settings::Configurations
