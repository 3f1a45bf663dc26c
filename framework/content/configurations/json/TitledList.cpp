/*
 * Builds a titled list either from ready parts or from a parsed JSON object.
 */
#include "framework/content/configurations/json/TitledList.h"

namespace Tamsel::Configurations::Json {

TitledList::TitledList(const std::string* name, Tamsel::Json::JsonArrayPtr entries)
    : Name(name ? *name : std::string()), Entries(entries ? std::move(entries) : Tamsel::Json::MakeArray()) {}

// Readers of Entries must allow for null on this path, unlike the other constructor, which puts an
// empty array there.
TitledList::TitledList(const Tamsel::Json::JsonObject& values) {
    if (const Tamsel::Json::JsonValue* entries = values.Find(EntriesKey); entries && entries->IsArray()) {
        Entries = entries->AsArray();
    }
    if (const Tamsel::Json::JsonValue* name = values.Find(NameKey); name && name->IsString()) Name = name->AsString();
}

}  // namespace Tamsel::Configurations::Json
