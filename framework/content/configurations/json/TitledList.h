// A named list out of a configuration document: {"Name": ..., "Entries": [...]}.
#pragma once

#include <string>
#include <string_view>

#include "framework/core/json/JsonValue.h"

namespace Tamsel::Configurations::Json {

class TitledList {
public:
    static constexpr std::string_view EntriesKey = "Entries";
    static constexpr std::string_view NameKey = "Name";

    std::string Name;
    /// None when the document's "Entries" is no array.
    Tamsel::Json::JsonArrayPtr Entries;

    /// A missing list becomes an empty one, a missing name the empty text.
    TitledList(const std::string* name, Tamsel::Json::JsonArrayPtr entries);
    explicit TitledList(const Tamsel::Json::JsonObject& values);
};

}  // namespace Tamsel::Configurations::Json
