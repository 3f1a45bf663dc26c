// Reads a configuration document into a record by field name: the keys are
// the record's field names, enumerations by number, and a field the
// document leaves out keeps its value. The configuration's own members
// (metadata, filters) are not fields and are skipped.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/SerializationContext.h"
#include "framework/content/configurations/filtering/FilterableConfiguration.h"

namespace Tamsel::Racing {

/// False (logged) when the text is not a JSON object; the record is then untouched.
template <typename T>
bool ReadEndlessConfigurationDocument(T& record, std::string_view text, std::string_view key) {
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) {
        Engine::Debug::LogError(Tamsel::Format("[{0}] The document is not a JSON object; it is ignored.", key));
        return false;
    }
    using Filterable = Configurations::Filtering::FilterableConfiguration;
    for (std::string_view member :
         {std::string_view("Metadata"), Filterable::FiltersKey, Filterable::PriorityKey, Filterable::ContentKey})
        document.erase(std::string(member));
    Engine::ReadContext context{std::string(key)};
    Engine::FieldTable<T>::Get().Read(record, document, context);
    return true;
}

}  // namespace Tamsel::Racing
