// Typed views of parsed JSON arrays: a typed list of the elements, and the
// elements' texts joined with commas.
#pragma once

#include <string>
#include <vector>

#include "framework/core/Exceptions.h"
#include "framework/core/json/JsonValue.h"
#include "framework/core/json/ValueConversion.h"

namespace Tamsel::Extensions {

class ArrayListExtensions {
public:
    ArrayListExtensions() = delete;

    /// Every element taken as T without conversion, in order; an element of
    /// another kind raises InvalidCastException.
    template <ReadableType T>
    static std::vector<T> ToList(const Json::JsonArray& self) {
        std::vector<T> list;
        list.reserve(self.size());
        for (const Json::JsonValue& element : self) {
            list.push_back(ValueConversion::Cast<T>(element));
        }
        return list;
    }
    template <ReadableType T>
    static std::vector<T> ToList(const Json::JsonArrayPtr& self) {
        return ToList<T>(Require(self));
    }

    /// The elements' own texts joined with "," (no spaces, no quoting); a
    /// null element contributes nothing.
    static std::string ToCommaSeparatedString(const Json::JsonArray& self);
    static std::string ToCommaSeparatedString(const Json::JsonArrayPtr& self) {
        return ToCommaSeparatedString(Require(self));
    }

    /// The same as ToCommaSeparatedString.
    static std::string ToCsv(const Json::JsonArray& self) { return ToCommaSeparatedString(self); }
    static std::string ToCsv(const Json::JsonArrayPtr& self) { return ToCommaSeparatedString(self); }

private:
    static const Json::JsonArray& Require(const Json::JsonArrayPtr& self) {
        if (!self) {
            throw ArgumentNullException("self");
        }
        return *self;
    }
};

}  // namespace Tamsel::Extensions
