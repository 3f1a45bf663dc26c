// XML nodes turned into light element trees.
#pragma once

#include <pugixml.hpp>

#include "framework/core/platform/SecurityElement.h"

namespace Tamsel::Extensions {

class XmlNodeExtensions {
public:
    XmlNodeExtensions() = delete;

    /// The node as an element tree: its name as tag, its attributes in order,
    /// every child element converted the same way, and the value of a child
    /// text node (plain or CDATA; the last one wins) as the text. Other child
    /// nodes (comments, processing instructions) are ignored.
    static Platform::SecurityElement ToSecurityElement(const pugi::xml_node& self);
};

}  // namespace Tamsel::Extensions
