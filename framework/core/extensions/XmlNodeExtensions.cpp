/*
 * Copies an XML node and its descendants into a separate element tree, depth first, recursing once
 * per nesting level.
 */
#include "framework/core/extensions/XmlNodeExtensions.h"

namespace Tamsel::Extensions {

Platform::SecurityElement XmlNodeExtensions::ToSecurityElement(const pugi::xml_node& self) {
    Platform::SecurityElement element;
    element.Tag = self.name();
    for (const pugi::xml_attribute& attribute : self.attributes()) {
        element.Attributes.emplace_back(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node& child : self.children()) {
        switch (child.type()) {
            case pugi::node_element:
                element.Children.push_back(ToSecurityElement(child));
                break;
            case pugi::node_pcdata:
            case pugi::node_cdata:
                // Assigned, not appended: "a<b/>c" leaves "c" as the text and b as a child, so the
                // position of text among the children is lost.
                element.Text = child.value();
                break;
            default:
                break;
        }
    }
    return element;
}

}  // namespace Tamsel::Extensions
