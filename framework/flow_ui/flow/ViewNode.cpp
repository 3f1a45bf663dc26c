/*
 * Builds a view from its XML element or from plain values, and keeps its parameters and actions by
 * key. The XML constructor fills both tables through the same Add methods that other callers use,
 * so the first entry under a key wins either way.
 */
#include "framework/flow_ui/flow/ViewNode.h"

#include <pugixml.hpp>

#include "engine/Debug.h"
#include "framework/flow_ui/flow/XmlAttributeCollectionExtensions.h"

namespace Tamsel::Flow {

// pugixml gives an empty text for a missing attribute, so these four members end up empty rather
// than failing.
ViewNode::ViewNode(const pugi::xml_node& element)
    : Key(element.attribute("key").value()),
      Name(element.attribute("name").value()),
      DefaultAction(element.attribute("defaultAction").value()),
      ContextName(element.attribute("contextName").value()) {
    bool flag = false;
    // The member is assigned only when parsing succeeds; otherwise the default from its
    // declaration stays. That is also why flag can be reused below without being cleared.
    if (XmlAttributeCollectionExtensions::TryParseBool(&element, "exitsOnBack", flag)) ExitsOnBack = flag;
    float offset = 0.0f;
    if (XmlAttributeCollectionExtensions::TryParseFloat(&element, "overlayOffset", offset)) OverlayOffset = offset;
    if (XmlAttributeCollectionExtensions::TryParseBool(&element, "trackTelemetry", flag)) TrackTelemetry = flag;
    if (XmlAttributeCollectionExtensions::TryParseBool(&element, "clearActionQueue", flag)) ClearActionQueue = flag;
    for (pugi::xml_node parameter : element.children("parameter")) {
        const std::string_view key = parameter.attribute("key").value();
        if (key.empty()) continue;
        AddParameter(key, std::any(XmlAttributeCollectionExtensions::TextContent(parameter)));
    }
    for (pugi::xml_node action : element.children("action")) AddAction(std::make_shared<ActionNode>(action));
}

// DefaultAction stays empty and ClearActionQueue false here; parameters and actions have to be
// added afterwards.
ViewNode::ViewNode(std::string key, std::string name, std::optional<float> overlayOffset, bool exitOnBack,
                   std::string contextName, bool trackTelemetry)
    : Key(std::move(key)),
      Name(std::move(name)),
      ContextName(std::move(contextName)),
      ExitsOnBack(exitOnBack),
      OverlayOffset(overlayOffset),
      TrackTelemetry(trackTelemetry) {}

void ViewNode::AddParameter(std::string_view key, std::any value) {
    if (m_Parameters.contains(key)) {
        Engine::Debug::Log("A parameter with the key " + std::string(key) + " already exists in the view " + Key);
        return;
    }
    m_Parameters.emplace(std::string(key), std::move(value));
}

void ViewNode::AddAction(std::shared_ptr<ActionNode> action) {
    // The null check must come first, as both the insertion and the log message read the action's
    // key.
    if (!action) return;
    if (!m_Actions.TryAdd(action->Key(), action))
        Engine::Debug::Log("An action with the key " + action->Key() + " already exists in the view " + Key);
}

std::shared_ptr<ActionNode> ViewNode::GetAction(std::string_view key) const {
    const auto* found = m_Actions.Find(std::string(key));
    return found ? *found : nullptr;
}

const std::any* ViewNode::GetParameter(std::string_view key) const {
    auto found = m_Parameters.find(key);
    // The pointer refers to the stored value itself; adding further parameters does not invalidate
    // it, because an unordered_map keeps its elements in place when it rehashes.
    return found == m_Parameters.end() ? nullptr : &found->second;
}

}  // namespace Tamsel::Flow
