// Triggers a flow action when its button is released, with the effect's
// parameters. The UI package configuration can redirect it: an entry of
// its button effects under the effect's ConfigID with a flow action
// replaces the effect's own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/flow/FlowTypes.h"
#include "framework/meta/ui/buttons/TUIButtonEffect.h"

namespace Tamsel::UI {

/// A key and a text value as the scenes write them.
struct SerializeableKeyValuePair {
    std::string _key;
    std::string _value;

    const std::string& Key() const { return _key; }
    const std::string& Value() const { return _value; }

    static void DescribeFields(Engine::FieldTable<SerializeableKeyValuePair>& f);
};

class FlowButtonEffect : public TUIButtonEffect {
public:
    std::vector<SerializeableKeyValuePair> Parameters;

    const std::string& Action() const { return _action; }
    void SetAction(std::string action) { _action = std::move(action); }

    /// Nothing for an empty action; otherwise the flow manager (when there
    /// is one) triggers it with the parameters, loading additively.
    static void TriggerFlowAction(std::string_view action, const std::vector<SerializeableKeyValuePair>& parameters);
    /// The pairs in order; a key repeated is logged and its first value kept.
    static Flow::ParameterDictionary ToDictionary(const std::vector<SerializeableKeyValuePair>& parameters);

    static void DescribeFields(Engine::FieldTable<FlowButtonEffect>& f);

protected:
    void OnButtonReleased(Interfaces::ITUIButton* button) override;
    void OnConfigurationUpdated(TamselUIConfiguration* config) override;

private:
    std::string _action;
};

}  // namespace Tamsel::UI
