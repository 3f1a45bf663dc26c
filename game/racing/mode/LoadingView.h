// A plain view shown while a change waits for its loading screen: an action
// triggered on it, or its closing, ends the wait, and the action's
// parameters become the view's.
#pragma once

#include <string_view>

#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/views/View.h"

namespace Tamsel::Racing {

class LoadingView : public Flow::View {
public:
    bool OnTriggerAction(std::string_view actionKey, const Flow::ParameterDictionary& parameters) override;
    void StartClosingSequence() override;

    bool WaitsForLoadingScreen() const { return m_WaitForLoadingScreen; }
    /// The parameters of the last action triggered on the view.
    const Flow::ParameterDictionary& ActionParameters() const { return m_ActionParameters; }

    static void DescribeFields(Engine::FieldTable<LoadingView>& fields);

private:
    bool m_WaitForLoadingScreen = false;  // set in the scene
    Flow::ParameterDictionary m_ActionParameters;
};

}  // namespace Tamsel::Racing
