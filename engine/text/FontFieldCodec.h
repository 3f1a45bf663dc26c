// Fonts as serialized fields: null or {"resource": "Fonts/DejaVuSans"}, the
// font's resource path. Copies share the font.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/FieldCodecs.h"
#include "engine/text/Font.h"

namespace Engine {

template <>
struct FieldCodec<std::shared_ptr<Font>> {
    static constexpr bool kPlain = true;
    static bool Read(const nlohmann::json& json, std::shared_ptr<Font>& out, ReadContext& context) {
        if (json.is_null()) {
            out.reset();
            return true;
        }
        auto it = json.is_object() ? json.find("resource") : json.end();
        if (!json.is_object() || it == json.end() || !it->is_string()) {
            FieldCodecs::ReportWrongType(context, "a font reference ({\"resource\": path}) or null", json);
            return false;
        }
        const std::string path = it->get<std::string>();
        out = Font::Load(path);
        if (!out) context.Report(eContentIssue::DanglingReference, "no font " + Quote(path));
        return true;
    }
    static nlohmann::json Write(const std::shared_ptr<Font>& value, WriteContext&) {
        if (!value) return nullptr;
        auto path = Font::PathOf(value.get());
        if (!path) return nullptr;
        return nlohmann::json{{"resource", *path}};
    }
    static void Copy(const std::shared_ptr<Font>& from, std::shared_ptr<Font>& to, CopyContext&) { to = from; }
};

}  // namespace Engine
