// A reusable back-button action that closes one view: it applies while the
// flow's current view is opened (and is the target view, when one is set),
// and runs its close callback once.
#pragma once

#include <functional>
#include <string_view>

#include "engine/Object.h"
#include "game/framework/backbutton/AndroidBackButtonAction.h"

namespace Tamsel::Flow {
class View;
}

namespace Tamsel::Racing {

class BackButtonCloseAction : public AndroidBackButtonAction {
public:
    static constexpr std::string_view TARGET_VIEW = "TargetView";
    static constexpr std::string_view CLOSE_ACTION = "CloseAction";
    using CloseCallback = std::function<void()>;

    /// "TargetView" (a Flow::View*) and "CloseAction" (a CloseCallback);
    /// a value of another kind leaves that field empty.
    void Initialize(const ParameterDictionary* initParameters) override;
    void CleanUp() override { m_CloseAction = nullptr; }
    bool CanTriggerAction() override;
    /// Calls the close callback once and drops it.
    void TriggerAction() override;

private:
    Engine::Ref<Flow::View> m_TargetView;
    CloseCallback m_CloseAction;
};

/// The scene chain's first step: a dialog prompt on top is closed; one
/// waiting on the stack below another view swallows the press.
class ClosingDialogPromptBackButtonAction : public AndroidBackButtonAction {
public:
    void Initialize(const ParameterDictionary*) override {}
    void CleanUp() override {}
    bool CanTriggerAction() override;
    void TriggerAction() override;
};

/// Back on the builder's exit popup (a generic message popup with the id
/// "BuilderModeExitPopup") confirms leaving the builder.
class BuilderModeExitPopupAction : public AndroidBackButtonAction {
public:
    static constexpr std::string_view BUILDER_MODE_EXIT_POPUP_ID = "BuilderModeExitPopup";

    void Initialize(const ParameterDictionary*) override {}
    void CleanUp() override {}
    bool CanTriggerAction() override;
    void TriggerAction() override;
};

}  // namespace Tamsel::Racing
