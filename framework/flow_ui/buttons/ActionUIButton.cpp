/*
 * Runs the base button's fire first and the flow action second, and converts the scene mode to and
 * from text for the field table.
 */
#include "framework/flow_ui/buttons/ActionUIButton.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include "engine/content/FieldTable.h"

#include "engine/content/FieldCodecs.h"
#include "framework/flow_ui/flow/FlowManager.h"

namespace Tamsel::UI {

namespace {

std::string ActionButtonSceneModeText(Engine::LoadSceneMode mode) {
    return mode == Engine::LoadSceneMode::Single ? "Single" : "Additive";
}

// Matches the exact spelling, so "single" throws instead of falling back to a default mode.
Engine::LoadSceneMode ActionButtonSceneModeFromText(std::string_view text) {
    if (text == "Single") return Engine::LoadSceneMode::Single;
    if (text == "Additive") return Engine::LoadSceneMode::Additive;
    throw std::invalid_argument("a scene mode is \"Single\" or \"Additive\"");
}

}  // namespace

void ActionUIButton::OnButtonFire() {
    // Taken before the base call, since that call may end this button's life. The token is tested
    // before ActionKey because a destroyed button's members must not be read.
    const std::weak_ptr<const int> alive = LifeToken();
    UIButton::OnButtonFire();
    if (alive.expired() || ActionKey.empty()) return;
    if (Flow::FlowManager* flow = Flow::FlowManager::Instance())
        flow->TriggerAction(ActionKey, nullptr, {}, _sceneMode);
}

void ActionUIButton::DescribeFields(Engine::FieldTable<ActionUIButton>& f) {
    f.Text("_sceneMode", &ActionUIButton::_sceneMode, ActionButtonSceneModeText, ActionButtonSceneModeFromText);
}

}  // namespace Tamsel::UI
