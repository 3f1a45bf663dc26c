// Marks a text field (or a list of texts) of a component as holding values
// of one string enumeration, so that the editor offers that class's values.
// No behaviour at run time.
#pragma once

#include <typeindex>

namespace Tamsel::Types {

struct TypeSafeEnumAttribute {
    explicit TypeSafeEnumAttribute(std::type_index type) : Type(type) {}
    const std::type_index Type;  // the enumeration class
};

}  // namespace Tamsel::Types
