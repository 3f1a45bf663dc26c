/*
 * Turns XML attribute text into typed values and gathers an element's text. Both parsers give the
 * result its start value first, then fetch the attribute through one shared lookup that throws on
 * null arguments, so a missing or malformed attribute is reported by the return value instead.
 * Text gathering is separate and recursive.
 */
#include "framework/flow_ui/flow/XmlAttributeCollectionExtensions.h"

#include <cctype>
#include <string_view>

#include "framework/core/Exceptions.h"
#include "framework/core/extensions/AnyNumberText.h"

namespace Tamsel::Flow {

namespace {

// Narrows the view without copying, so the characters must outlive the result. The unsigned char
// casts matter because std::isspace is undefined for negative char values.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

bool AttributeEqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Equal lengths let the loop index both views by the size of one.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

pugi::xml_attribute Find(const pugi::xml_node* self, const char* name) {
    if (self == nullptr) throw ArgumentNullException("self");
    if (name == nullptr) throw ArgumentNullException("name");
    return self->attribute(name);
}

}  // namespace

bool XmlAttributeCollectionExtensions::TryParseBool(const pugi::xml_node* self, const char* name, bool& result) {
    result = false;
    const pugi::xml_attribute attribute = Find(self, name);
    // pugixml returns an empty handle for an absent attribute, and that handle tests false.
    if (!attribute) return false;
    const std::string_view text = Trim(attribute.value());
    if (AttributeEqualsIgnoringCase(text, "true")) {
        result = true;
        return true;
    }
    // The result is already false here, so " FALSE " answers true with false stored, while "1"
    // answers false.
    return AttributeEqualsIgnoringCase(text, "false");
}

bool XmlAttributeCollectionExtensions::TryParseFloat(const pugi::xml_node* self, const char* name, float& result) {
    result = 0.0f;
    const pugi::xml_attribute attribute = Find(self, name);
    if (!attribute) return false;
    return Extensions::AnyNumberText::TryParseFloat(attribute.value(), result);
}

std::string XmlAttributeCollectionExtensions::TextContent(const pugi::xml_node& element) {
    std::string text;
    for (pugi::xml_node node = element.first_child(); node; node = node.next_sibling()) {
        // Text x, a nested element holding y, then text z give "xyz"; comments and other node
        // types add nothing.
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
            text += node.value();
        else if (node.type() == pugi::node_element)
            text += TextContent(node);
    }
    return text;
}

}  // namespace Tamsel::Flow
