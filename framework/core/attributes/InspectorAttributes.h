// Marks for serialized fields and types that the engine's editor reads to
// draw its inspector. They carry data only and do nothing in the running app.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "framework/core/Exceptions.h"

namespace Tamsel::Attributes {

/// A field edited as a set of bit flags of the given type.
struct BitmaskAttribute {
    explicit BitmaskAttribute(std::type_index propertyType) : PropertyType(propertyType) {}
    std::type_index PropertyType;
};

/// A serialized field kept out of the inspector.
struct TamselHideInInspectorAttribute {};

/// A field shown only when another field is set (or, inverted, when it is not).
struct ConditionalShowAttribute {
    /// A null name (a default-constructed view) raises ArgumentNullException("conditionalFieldName").
    explicit ConditionalShowAttribute(std::string_view conditionalFieldName, bool isInverted = false)
        : IsInverted(isInverted) {
        if (conditionalFieldName.data() == nullptr) throw ArgumentNullException("conditionalFieldName");
        ConditionalFieldName = std::string(conditionalFieldName);
    }
    std::string ConditionalFieldName;
    bool IsInverted = false;
};

/// The same dependency, inverted.
struct ConditionalHideAttribute : ConditionalShowAttribute {
    explicit ConditionalHideAttribute(std::string_view conditionalFieldName)
        : ConditionalShowAttribute(conditionalFieldName, true) {}
};

/// A field shown under another label.
struct DisplayNameAttribute {
    explicit DisplayNameAttribute(std::string displayName) : DisplayName(std::move(displayName)) {}
    std::string DisplayName;
};

/// A number field that must not be negative.
struct NonNegativeAttribute {};

/// A field shown but not editable.
struct ReadOnlyAttribute {};

/// Declared for the editor; nothing carries it.
struct TamselInitializeOnLoadAttribute {};

}  // namespace Tamsel::Attributes
