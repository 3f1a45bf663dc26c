// Sprites in content documents. A sprite field is null or an object naming
// its texture by resource path, with optional keys for the rectangle of the
// texture (pixels), the pivot (fractions), the pixels per unit and the
// nine-slice border (pixels: left, bottom, right, top):
//     {"resource": "UI/Textures/Panel", "rect": [0, 0, 64, 64], "pivot": [0.5, 0.5],
//      "pixelsPerUnit": 100, "border": [8, 8, 8, 8]}
// Without a rectangle the sprite covers the whole texture. Equal
// descriptions share one sprite. A missing texture or a bad rectangle is
// reported and the field reads null.
#pragma once

#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/content/FieldCodecs.h"
#include "engine/content/ResourceReferenceCodec.h"
#include "engine/render/Sprite.h"

namespace Engine {

class SpriteAssets {
public:
    SpriteAssets() = delete;

    /// The sprite a description names, or null with `problem` saying why.
    static std::shared_ptr<Sprite> Load(const nlohmann::json& description, std::string& problem);
    /// The description a loaded sprite came from.
    static std::optional<nlohmann::json> DescriptionOf(const Sprite* sprite);
};

template <>
struct FieldCodec<std::shared_ptr<Sprite>> : ResourceReferenceCodec<Sprite> {
    static bool Read(const nlohmann::json& json, std::shared_ptr<Sprite>& out, ReadContext& context) {
        // The description is the reference with the sprite's keys beside the texture's path.
        const ResourceReference reference = ResourceReference::Read(
            json, {.path = false}, "a sprite ({\"resource\": texture path, ...}) or null", context);
        if (reference.kind == ResourceReference::eKind::Null) out.reset();
        if (reference.kind != ResourceReference::eKind::Path) return reference.kind == ResourceReference::eKind::Null;
        std::string problem;
        out = SpriteAssets::Load(json, problem);
        if (!out) context.Report(eContentIssue::DanglingReference, problem);
        return true;
    }
    static nlohmann::json Write(const std::shared_ptr<Sprite>& value, WriteContext&) {
        if (!value) return nullptr;
        auto description = SpriteAssets::DescriptionOf(value.get());
        return description ? *description : nlohmann::json();
    }
};

}  // namespace Engine
