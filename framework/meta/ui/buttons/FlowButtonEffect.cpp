/*
 * Turns a button release into a flow action. The release handler passes the stored action and
 * parameters to a static helper, which builds a dictionary and hands both to the flow manager; a
 * configuration update may have swapped the stored action beforehand.
 */
#include "framework/meta/ui/buttons/FlowButtonEffect.h"

#include <any>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/meta/ui/startup/TamselUIConfiguration.h"

namespace Tamsel::UI {

void SerializeableKeyValuePair::DescribeFields(Engine::FieldTable<SerializeableKeyValuePair>& f) {
    f.Field("_key", &SerializeableKeyValuePair::_key);
    f.Field("_value", &SerializeableKeyValuePair::_value);
}

Flow::ParameterDictionary FlowButtonEffect::ToDictionary(const std::vector<SerializeableKeyValuePair>& parameters) {
    Flow::ParameterDictionary dictionary;
    for (const SerializeableKeyValuePair& pair : parameters)
        Flow::FlowManager::AddParameter(dictionary, pair.Key(), std::any(pair.Value()));
    return dictionary;
}

void FlowButtonEffect::TriggerFlowAction(std::string_view action,
                                         const std::vector<SerializeableKeyValuePair>& parameters) {
    if (action.empty()) return;
    // Built before the manager check, so a repeated key is reported even when no manager exists to
    // take the action.
    const Flow::ParameterDictionary dictionary = ToDictionary(parameters);
    if (Flow::FlowManager::IsInstanceNull()) return;
    Flow::FlowManager::Instance()->TriggerAction(action, dictionary, {}, Engine::LoadSceneMode::Additive);
}

void FlowButtonEffect::OnButtonReleased(Interfaces::ITUIButton* button) {
    TUIButtonEffect::OnButtonReleased(button);
    TriggerFlowAction(_action, Parameters);
}

void FlowButtonEffect::OnConfigurationUpdated(TamselUIConfiguration* config) {
    TUIButtonEffect::OnConfigurationUpdated(config);
    if (config == nullptr) return;
    const auto* settings = config->FindButtonEffectsSettings(ConfigID);
    // The override is written into _action itself, so a later configuration without an entry, or
    // with an empty flow action, leaves the last override in force.
    if (settings != nullptr && !settings->FlowAction.empty()) _action = settings->FlowAction;
}

void FlowButtonEffect::DescribeFields(Engine::FieldTable<FlowButtonEffect>& f) {
    f.Field("_action", &FlowButtonEffect::_action);
    f.Field("Parameters", &FlowButtonEffect::Parameters);
}

}  // namespace Tamsel::UI
