// Rendering assets stored under resources/: materials, meshes and render
// textures as JSON documents, 2D textures as PNG files. Each path is loaded
// once and shared (until an engine reset or UnloadAll). Content documents
// refer to them as {"resource": path}; the field codec below lets field
// tables hold std::shared_ptr to these assets.
//
// A material document:
//     {"shader": "Unlit/Texture", "renderQueue": 2000,
//      "floats": {"_Cutoff": 0.5}, "colors": {"_Color": [1, 0, 0, 1]},
//      "vectors": {"_Wave": [0, 1, 0, 0]}, "keywords": ["FOG_ON"],
//      "textures": {"_MainTex": {"resource": "Textures/Grid", "scale": [2, 2], "offset": [0, 0]}}}
// A mesh document:
//     {"vertices": [[0, 0, 0], ...], "triangles": [0, 1, 2, ...], "uv": [[0, 0], ...],
//      "normals": [...], "colors": [[1, 1, 1, 1], ...]}   (bounds and missing normals are computed)
// A render texture document:
//     {"width": 256, "height": 256, "depth": 24, "format": "ARGB32", "antiAliasing": 1, "filterMode": "Bilinear"}
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/content/FieldCodecs.h"
#include "engine/content/ResourceReferenceCodec.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace Engine {

class RenderAssets {
public:
    /// Null (logged) when the resource is missing or unreadable.
    static std::shared_ptr<Material> LoadMaterial(std::string_view path);
    static std::shared_ptr<Texture2D> LoadTexture(std::string_view path);
    static std::shared_ptr<RenderTexture> LoadRenderTexture(std::string_view path);
    static std::shared_ptr<Mesh> LoadMesh(std::string_view path);
    /// A texture of either kind: a JSON resource is a render texture, any other a PNG.
    static std::shared_ptr<Texture> LoadAnyTexture(std::string_view path);

    /// The asset type's loader.
    template <typename T>
    static std::shared_ptr<T> Load(std::string_view path) {
        if constexpr (std::is_base_of_v<Material, T>)
            return std::dynamic_pointer_cast<T>(LoadMaterial(path));
        else if constexpr (std::is_base_of_v<Mesh, T>)
            return std::dynamic_pointer_cast<T>(LoadMesh(path));
        else if constexpr (std::is_same_v<T, Texture2D>)
            return LoadTexture(path);
        else if constexpr (std::is_same_v<T, RenderTexture>)
            return LoadRenderTexture(path);
        else
            return std::dynamic_pointer_cast<T>(LoadAnyTexture(path));
    }

    /// The resource path a loaded asset came from.
    static std::optional<std::string> PathOf(const Object* asset);

    /// Finds the texture a material document names (a pack's own texture).
    using TextureResolver = std::function<std::shared_ptr<Texture>(std::string_view path)>;

    /// Builds a material from a parsed document (outside the cache); problems
    /// are logged under `documentName`. Its textures come from `resolveTexture`
    /// when given (which may answer null: then from the built-in resources).
    static std::shared_ptr<Material> BuildMaterial(const nlohmann::json& document, std::string_view documentName,
                                                   const TextureResolver& resolveTexture = nullptr);
    static std::shared_ptr<Mesh> BuildMesh(const nlohmann::json& document, std::string_view documentName);

    /// Forgets every loaded asset (holders keep theirs).
    static void UnloadAll();
};

/// Rendering assets in field tables: null or {"resource": path}.
template <typename T>
    requires(std::is_base_of_v<Material, T> || std::is_base_of_v<Mesh, T> || std::is_base_of_v<Texture, T>)
struct FieldCodec<std::shared_ptr<T>> : ResourceReferenceCodec<T> {
    static bool Read(const nlohmann::json& json, std::shared_ptr<T>& out, ReadContext& context) {
        static constexpr ResourceReferenceKind<T> kAssetReference{
            .expected = "an asset reference ({\"resource\": path}) or null",
            .missing = "no asset ",
            .load = &RenderAssets::Load<T>,
            .forms = {.path = false},
            .readsWhenMissing = true};
        return ResourceReferenceCodec<T>::Read(json, out, context, kAssetReference);
    }
    static nlohmann::json Write(const std::shared_ptr<T>& value, WriteContext&) {
        if (!value) return nullptr;
        auto path = RenderAssets::PathOf(value.get());
        if (!path) return nullptr;
        return ResourceReference::Write(*path);
    }
};

}  // namespace Engine
