// A light element tree: a tag, attributes in order, child elements in order
// and a text. XML documents are turned into it where code only needs to read
// names, attributes and texts.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tamsel::Platform {

struct SecurityElement {
    std::string Tag;                                              // the element's name
    std::vector<std::pair<std::string, std::string>> Attributes;  // name and value, in document order
    std::vector<SecurityElement> Children;                        // child elements, in document order
    std::string Text;                                             // the element's text

    /// The value of the first attribute with the name, or null.
    const std::string* Attribute(std::string_view name) const {
        for (const auto& [key, value] : Attributes) {
            if (key == name) return &value;
        }
        return nullptr;
    }

    /// The first child with the tag, or null.
    const SecurityElement* SearchForChildByTag(std::string_view tag) const {
        for (const SecurityElement& child : Children) {
            if (child.Tag == tag) return &child;
        }
        return nullptr;
    }
};

}  // namespace Tamsel::Platform
