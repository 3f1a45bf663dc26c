// One screen of the screen-flow graph (a `view` element): its key, the name
// of its scene (and of the view object in it), the action its back button
// triggers, its telemetry context, its overlay offset, its parameters and the
// actions defined inside it.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/collections/OrderedDictionary.h"
#include "framework/flow_ui/flow/ActionNode.h"
#include "framework/flow_ui/flow/FlowTypes.h"

namespace pugi {
class xml_node;
}

namespace Tamsel::Flow {

class ViewNode {
public:
    using ActionTable = Collections::OrderedDictionary<std::string, std::shared_ptr<ActionNode>>;

    /// The overlay offset a view has when its element gives none.
    static constexpr float DefaultOverlayOffset = 1.0f;

    /// Reads a `view` element: its attributes, then its `parameter` and
    /// `action` children.
    explicit ViewNode(const pugi::xml_node& element);
    ViewNode(std::string key, std::string name, std::optional<float> overlayOffset = DefaultOverlayOffset,
             bool exitOnBack = false, std::string contextName = {}, bool trackTelemetry = true);

    std::string Key;
    /// The view's scene, and the name of the view object in it.
    std::string Name;
    /// What the back button triggers on this view; empty: nothing.
    std::string DefaultAction;
    /// The telemetry context of the view.
    std::string ContextName;
    /// The back button asks to quit the app.
    bool ExitsOnBack = false;
    /// How far in front of the top view the overlay is placed.
    std::optional<float> OverlayOffset = DefaultOverlayOffset;
    bool TrackTelemetry = true;
    /// Queued actions are dropped after a change onto this view.
    bool ClearActionQueue = false;

    const ParameterDictionary& Parameters() const { return m_Parameters; }
    const ActionTable& Actions() const { return m_Actions; }

    /// Adds the entry; a key already there is logged and keeps its first value.
    void AddParameter(std::string_view key, std::any value);
    /// Adds under the action's key; a key already there is logged and keeps the first.
    void AddAction(std::shared_ptr<ActionNode> action);
    /// The view's action of that key, or null.
    std::shared_ptr<ActionNode> GetAction(std::string_view key) const;
    /// The value, or null when absent.
    const std::any* GetParameter(std::string_view key) const;

private:
    ParameterDictionary m_Parameters;
    ActionTable m_Actions;
};

}  // namespace Tamsel::Flow
