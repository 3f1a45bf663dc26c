/*
 * Forwards to TamselJson: reading replaces whatever is not an object with a new table, and both
 * writers use the compact form.
 */
#include "framework/core/json/TamselJsonExtensions.h"

namespace Tamsel::Json {

JsonObjectPtr TamselJsonExtensions::HashtableFromJson(std::string_view json) {
    JsonValue value = TamselJson::JSONDecode(json);
    if (value.IsObject()) {
        return value.AsObject();
    }
    // A syntax error decodes to null and so ends here too, like the valid text [1];
    // TamselJson::LastDecodeSuccessful() tells them apart.
    return MakeObject();
}

std::optional<std::string> TamselJsonExtensions::ToJson(const JsonObject& table, bool sortKeysAlphabetically) {
    return TamselJson::JSONEncode(table, false, sortKeysAlphabetically);
}

std::optional<std::string> TamselJsonExtensions::ToJson(const JsonObjectPtr& table, bool sortKeysAlphabetically) {
    return TamselJson::JSONEncode(JsonValue(table), false, sortKeysAlphabetically);
}

}  // namespace Tamsel::Json
