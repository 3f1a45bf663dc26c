// Typed reads of an XML element's attributes, as the flow graph reader takes
// them: a bool is "true" or "false" in any letter case with white space
// around; a float is any usual number form in the invariant culture ("." for
// decimals, "," between groups). An absent attribute or a text that does not
// parse leaves the result at its start value and answers false.
#pragma once

#include <string>

#include <pugixml.hpp>

namespace Tamsel::Flow {

class XmlAttributeCollectionExtensions {
public:
    XmlAttributeCollectionExtensions() = delete;

    /// `result` starts false. A null element raises ArgumentNullException("self"),
    /// a null name ArgumentNullException("name").
    static bool TryParseBool(const pugi::xml_node* self, const char* name, bool& result);
    /// `result` starts at 0; the number may take every standard form.
    static bool TryParseFloat(const pugi::xml_node* self, const char* name, float& result);
    /// Every text inside the element (nested elements' included), in document order.
    static std::string TextContent(const pugi::xml_node& element);
};

}  // namespace Tamsel::Flow
