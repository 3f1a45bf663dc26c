/*
 * Builds an action from XML or from explicit values and holds its parameters under unique keys.
 * Both constructors store the action's own key first, so a later parameter named ACTION is logged
 * and dropped instead of replacing it.
 */
#include "framework/flow_ui/flow/ActionNode.h"

#include <pugixml.hpp>

#include "engine/Debug.h"
#include "framework/flow_ui/flow/XmlAttributeCollectionExtensions.h"

namespace Tamsel::Flow {

namespace {

void ReadBool(const pugi::xml_node& element, const char* name, bool& field) {
    bool value = false;
    // The field is written only after a successful parse, so otherwise the member's default
    // stands: reposition and overlay remain true, the other flags false.
    if (XmlAttributeCollectionExtensions::TryParseBool(&element, name, value)) field = value;
}

}  // namespace

// pugixml returns an empty string for a missing attribute, so an element without a view becomes an
// action that closes the top view.
ActionNode::ActionNode(const pugi::xml_node& element)
    : m_Key(element.attribute("key").value()), m_View(element.attribute("view").value()) {
    ReadBool(element, "loading", m_Loading);
    ReadBool(element, "reload", m_Reload);
    ReadBool(element, "popup", m_Popup);
    ReadBool(element, "reposition", m_Reposition);
    ReadBool(element, "overlay", m_Overlay);
    ReadBool(element, "queue", m_Queue);
    ReadBool(element, "unstackAllPopup", m_UnstackAllPopup);
    ReadBool(element, "unstackPreviousPopup", m_UnstackPreviousPopup);
    m_Parameters.emplace(std::string(ActionParam), std::any(m_Key));
    for (pugi::xml_node parameter : element.children("parameter")) {
        const std::string_view key = parameter.attribute("key").value();
        // An entry without a key could not be looked up sensibly, so it is skipped without a log.
        if (key.empty()) continue;
        AddParameter(key, std::any(XmlAttributeCollectionExtensions::TextContent(parameter)));
    }
}

ActionNode::ActionNode(std::string key, std::string view, bool loading, bool popup, bool reload, bool reposition,
                       bool overlay, bool unstackAllPopup, bool unstackPreviousPopup, bool queue)
    : m_Key(std::move(key)),
      m_View(std::move(view)),
      m_Loading(loading),
      m_Popup(popup),
      m_Reload(reload),
      m_Reposition(reposition),
      m_Overlay(overlay),
      m_Queue(queue),
      m_UnstackAllPopup(unstackAllPopup),
      m_UnstackPreviousPopup(unstackPreviousPopup) {
    m_Parameters.emplace(std::string(ActionParam), std::any(m_Key));
}

void ActionNode::AddParameter(std::string_view key, std::any value) {
    if (m_Parameters.contains(key)) {
        Engine::Debug::Log("A parameter with the key " + std::string(key) + " already exists in the action " + m_Key);
        return;
    }
    m_Parameters.emplace(std::string(key), std::move(value));
}

const std::any* ActionNode::GetParameter(std::string_view key) const {
    // The pointer leads into this node's own dictionary and must not be used after the node is
    // gone.
    auto found = m_Parameters.find(key);
    return found == m_Parameters.end() ? nullptr : &found->second;
}

}  // namespace Tamsel::Flow
