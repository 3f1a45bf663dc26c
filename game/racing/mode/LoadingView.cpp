/*
 * Both overrides update the view's own state first and then hand over to the base view.
 */
#include "game/racing/mode/LoadingView.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

void LoadingView::DescribeFields(Engine::FieldTable<LoadingView>& fields) {
    fields.Field("m_WaitForLoadingScreen", &LoadingView::m_WaitForLoadingScreen);
}

bool LoadingView::OnTriggerAction(std::string_view actionKey, const Flow::ParameterDictionary& parameters) {
    // The wait ends for any action key, whatever the base returns, and the base already sees the
    // new parameters.
    m_WaitForLoadingScreen = false;
    m_ActionParameters = parameters;
    return View::OnTriggerAction(actionKey, parameters);
}

void LoadingView::StartClosingSequence() {
    if (m_WaitForLoadingScreen) m_WaitForLoadingScreen = false;
    View::StartClosingSequence();
}

}  // namespace Tamsel::Racing
