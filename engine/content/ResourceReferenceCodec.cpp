/*
 * Sorts a JSON value into null, path, inline or wrong before a codec acts on it, and builds the
 * {"resource": path} object that reads back as a path.
 */
#include "engine/content/ResourceReferenceCodec.h"

namespace Engine {

ResourceReference ResourceReference::Read(const nlohmann::json& json, ResourceReferenceForms forms,
                                          std::string_view expected, ReadContext& context) {
    if (json.is_null()) return {};
    if (json.is_object()) {
        const auto it = json.find("resource");
        if (it == json.end()) {
            // Where inline documents are not allowed, control falls to the report below, as for a
            // "resource" that is no string.
            if (forms.inlineDocument) return {eKind::Inline, {}};
        } else if (it->is_string() && (forms.otherKeys || json.size() == 1)) {
            return {eKind::Path, it->get<std::string>()};
        }
    } else if (forms.path && json.is_string()) {
        return {eKind::Path, json.get<std::string>()};
    }
    FieldCodecs::ReportWrongType(context, expected, json);
    return {eKind::Wrong, {}};
}

nlohmann::json ResourceReference::Write(std::string_view path) {
    return nlohmann::json{{"resource", std::string(path)}};
}

}  // namespace Engine
