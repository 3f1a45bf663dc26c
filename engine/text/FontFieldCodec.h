// Fonts as serialized fields: null or {"resource": "Fonts/DejaVuSans"}, the
// font's resource path. Copies share the font.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/FieldCodecs.h"
#include "engine/content/ResourceReferenceCodec.h"
#include "engine/text/Font.h"

namespace Engine {

template <>
struct FieldCodec<std::shared_ptr<Font>> : ResourceReferenceCodec<Font> {
    // The base codec does the reading from this description of a font reference. Loading goes
    // through Font::Load, so fields that name the same path share the font it keeps.
    static bool Read(const nlohmann::json& json, std::shared_ptr<Font>& out, ReadContext& context) {
        static constexpr ResourceReferenceKind<Font> kFontReference{
            .expected = "a font reference ({\"resource\": path}) or null",
            .missing = "no font ",
            .load = &Font::Load,
            .forms = {.path = false},
            .readsWhenMissing = true};
        return ResourceReferenceCodec<Font>::Read(json, out, context, kFontReference);
    }
    static nlohmann::json Write(const std::shared_ptr<Font>& value, WriteContext&) {
        if (!value) return nullptr;
        auto path = Font::PathOf(value.get());
        // A font for which PathOf has no path is written as null, just like an empty field, so the
        // output does not tell the two apart.
        if (!path) return nullptr;
        return ResourceReference::Write(*path);
    }
};

}  // namespace Engine
