/*
 * Connects the rendering classes to the content system, so that documents can name component types
 * and set their fields, and assets can be loaded as materials, textures and sprites.
 * RegisterRenderTypes is the entry point: it hands the Describe functions to the type registry and
 * the Load functions to the asset loaders, which call them later. Each loader either passes a
 * resource path on to RenderAssets or builds the asset from the supplied data. A texture load also
 * returns its sprites as sub-assets.
 */
#include "engine/render/RenderTypes.h"

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/AssetLoaders.h"
#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/JsonBounds.h"
#include "engine/content/ContentTypes.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/LODGroup.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace Engine {

namespace {

// Property goes through a getter and setter, while Field binds the member itself. Keep a value on
// Property when its setter does more than store, because a Field write would bypass that work. The
// strings are the names documents use, so renaming one breaks existing content.
void DescribeRenderer(FieldTable<Renderer>& f) {
    f.Property("enabled", &Renderer::enabled, &Renderer::setEnabled);
    f.Property("sharedMaterials", &Renderer::sharedMaterials, &Renderer::setSharedMaterials);
    f.Field("shadowCastingMode", &Renderer::shadowCastingMode);
    f.Field("receiveShadows", &Renderer::receiveShadows);
    f.Field("sortingOrder", &Renderer::sortingOrder);
    f.Field("sortingLayerName", &Renderer::sortingLayerName);
}

// The mesh is set through setSharedMesh, so loading takes the same path as code that assigns a
// mesh.
void DescribeMeshFilter(FieldTable<MeshFilter>& f) {
    f.Property("sharedMesh", &MeshFilter::sharedMesh, &MeshFilter::setSharedMesh);
}

}  // namespace

// Stands outside the unnamed namespace, which is closed above and reopened below, because a member
// of LOD must be defined in a namespace that encloses the class.
void LOD::DescribeFields(FieldTable<LOD>& fields) {
    fields.Field("screenRelativeTransitionHeight", &LOD::screenRelativeTransitionHeight);
    fields.Field("fadeTransitionWidth", &LOD::fadeTransitionWidth);
    fields.Field("renderers", &LOD::renderers);
}

namespace {

// A document sets a group's levels (heights and renderers by reference), its size and fading.
void DescribeLODGroup(FieldTable<LODGroup>& f) {
    // The levels are read and replaced as one list through the group's own methods; the fields of
    // a single level come from LOD::DescribeFields.
    f.Property("lods", &LODGroup::GetLODs, &LODGroup::SetLODs);
    f.Field("size", &LODGroup::size);
    f.Field("localReferencePoint", &LODGroup::localReferencePoint);
    f.Field("fadeMode", &LODGroup::fadeMode);
    f.Field("animateCrossFading", &LODGroup::animateCrossFading);
}

// Lists settings only. The points a trail has gathered are not described here, unlike a line's
// positions below.
void DescribeTrailRenderer(FieldTable<TrailRenderer>& f) {
    f.Field("time", &TrailRenderer::time);
    f.Field("startWidth", &TrailRenderer::startWidth);
    f.Field("endWidth", &TrailRenderer::endWidth);
    f.Field("widthMultiplier", &TrailRenderer::widthMultiplier);
    f.Field("startColor", &TrailRenderer::startColor);
    f.Field("endColor", &TrailRenderer::endColor);
    f.Field("minVertexDistance", &TrailRenderer::minVertexDistance);
    f.Field("emitting", &TrailRenderer::emitting);
    f.Field("autodestruct", &TrailRenderer::autodestruct);
}

void DescribeLineRenderer(FieldTable<LineRenderer>& f) {
    // Lambdas adapt the line's methods to a getter and setter of the whole list. The setter takes
    // its vector by value and moves it on, which saves a second copy of the points.
    f.Property(
        "positions", [](const LineRenderer& line) { return line.GetPositions(); },
        [](LineRenderer& line, std::vector<Vector3> positions) { line.SetPositions(std::move(positions)); });
    f.Field("startWidth", &LineRenderer::startWidth);
    f.Field("endWidth", &LineRenderer::endWidth);
    f.Field("widthMultiplier", &LineRenderer::widthMultiplier);
    f.Field("startColor", &LineRenderer::startColor);
    f.Field("endColor", &LineRenderer::endColor);
    f.Field("useWorldSpace", &LineRenderer::useWorldSpace);
    f.Field("loop", &LineRenderer::loop);
    f.Field("numCornerVertices", &LineRenderer::numCornerVertices);
    f.Field("numCapVertices", &LineRenderer::numCapVertices);
    f.Field("alignment", &LineRenderer::alignment);
}

// These are bound as plain fields, so a document's values arrive without a setter call and in
// whatever combination it gives.
void DescribeCamera(FieldTable<Camera>& f) {
    f.Field("clearFlags", &Camera::clearFlags);
    f.Field("backgroundColor", &Camera::backgroundColor);
    f.Field("cullingMask", &Camera::cullingMask);
    f.Field("orthographic", &Camera::orthographic);
    f.Field("orthographicSize", &Camera::orthographicSize);
    f.Field("fieldOfView", &Camera::fieldOfView);
    f.Field("nearClipPlane", &Camera::nearClipPlane);
    f.Field("farClipPlane", &Camera::farClipPlane);
    f.Field("rect", &Camera::rect);
    f.Field("depth", &Camera::depth);
    f.Field("targetTexture", &Camera::targetTexture);
    f.Field("targetDisplay", &Camera::targetDisplay);
    f.Field("allowHDR", &Camera::allowHDR);
    f.Field("allowMSAA", &Camera::allowMSAA);
    f.Field("useOcclusionCulling", &Camera::useOcclusionCulling);
}

void DescribeLight(FieldTable<Light>& f) {
    f.Field("type", &Light::type);
    f.Field("color", &Light::color);
    f.Field("intensity", &Light::intensity);
    f.Field("range", &Light::range);
    f.Field("spotAngle", &Light::spotAngle);
    f.Field("bounceIntensity", &Light::bounceIntensity);
    f.Field("shadows", &Light::shadows);
    f.Field("shadowStrength", &Light::shadowStrength);
    f.Field("renderMode", &Light::renderMode);
    f.Field("cullingMask", &Light::cullingMask);
}

// ---- typed loads: materials, textures and their sprites ------------------------

AssetLoadResult LoadMaterialAsset(const AssetData& data) {
    // An asset with a resource path is left to RenderAssets; the rest of the function handles a
    // material whose JSON came with the data. Without JSON the result is empty.
    if (!data.resourcePath.empty()) return AssetLoadResult{RenderAssets::LoadMaterial(data.resourcePath), {}};
    const nlohmann::json* json = data.Json();
    if (json == nullptr) return {};
    // Turns a texture path inside the material into a texture through the data's own reference
    // callback. It gives null when there is no callback or when the asset found is not a Texture.
    // It captures data by reference, so it must not be kept beyond this call.
    auto resolve = [&data](std::string_view path) -> std::shared_ptr<Texture> {
        return data.reference ? std::dynamic_pointer_cast<Texture>(data.reference(path, "Texture2D")) : nullptr;
    };
    auto material = RenderAssets::BuildMaterial(*json, data.name, resolve);
    // A name written in the JSON wins; otherwise the material is named after its path. The null
    // check comes first because the build may give no material.
    if (material && !json->contains("name")) material->setName(AssetLoaders::NameFromPath(data.name));
    return AssetLoadResult{material, {}};
}

std::shared_ptr<Sprite> MakeSprite(const std::shared_ptr<Texture2D>& texture, const SubAssetInfo& info,
                                   std::string_view owner) {
    // Within the bounds of outside JSON: the look-ups below copy what they find.
    const nlohmann::json json = JsonBounds{}.Parse(info.data).value_or(nlohmann::json());
    // Reads one list element, or the fallback when the value is not a list, is too short or holds
    // something other than a number there. A pivot of [0.25] therefore becomes (0.25, 0.5), and a
    // missing pivot becomes the centre.
    auto number = [](const nlohmann::json& list, std::size_t i, float fallback) {
        return list.is_array() && i < list.size() && list[i].is_number() ? list[i].get<float>() : fallback;
    };
    // value() throws on JSON that is not an object, hence the test before each look-up. Text that
    // fails to parse has become null above, so it ends up here with an empty rect and is turned
    // down below.
    const nlohmann::json rect = json.is_object() ? json.value("rect", nlohmann::json()) : nlohmann::json();
    const nlohmann::json pivot = json.is_object() ? json.value("pivot", nlohmann::json()) : nlohmann::json();
    // The key is checked with contains first because operator[] on a const object requires it to
    // exist. A missing or non-numeric value gives 100.
    const float ppu = json.is_object() && json.contains("pixelsPerUnit") && json["pixelsPerUnit"].is_number()
                          ? json["pixelsPerUnit"].get<float>()
                          : 100.0f;
    // The rect has no sensible default, unlike the pivot and scale, so a sprite without one is
    // skipped. Null tells the caller to go on with the other sprites.
    if (!rect.is_array() || rect.size() != 4) {
        Debug::LogErrorFormat("{0}: the sprite '{1}' has no rect of 4 numbers; it is left out.", owner, info.name);
        return nullptr;
    }
    auto sprite =
        Sprite::Create(texture, Rect(number(rect, 0, 0), number(rect, 1, 0), number(rect, 2, 0), number(rect, 3, 0)),
                       Vector2(number(pivot, 0, 0.5f), number(pivot, 1, 0.5f)), ppu);
    if (sprite) sprite->setName(info.name);
    return sprite;
}

// A texture with the sprites described for it; without any, one sprite over
// the whole texture, named after it.
AssetLoadResult LoadTextureAsset(const AssetData& data) {
    std::shared_ptr<Texture2D> texture;
    if (!data.resourcePath.empty()) {
        texture = RenderAssets::LoadTexture(data.resourcePath);
    } else {
        // The 1 x 1 size is only a start: LoadImage fills the texture from the encoded bytes, and
        // the real size is read from it afterwards.
        texture = std::make_shared<Texture2D>(1, 1, TextureFormat::RGBA32, true);
        if (!texture->LoadImage(data.bytes)) {
            Debug::LogErrorFormat("{0}: the texture is not a readable picture.", data.name);
            return {};
        }
        texture->setName(AssetLoaders::NameFromPath(data.name));
    }
    // Covers a failed load by resource path; the sprites below need a texture to refer to.
    if (!texture) return {};
    AssetLoadResult result{texture, {}};
    // Entries of other types are passed over, and a sprite that cannot be made is left out without
    // failing the texture.
    for (const SubAssetInfo& info : data.subAssets)
        if (info.typeName == "Sprite")
            if (auto sprite = MakeSprite(texture, info, data.name)) result.subAssets.push_back(sprite);
    // Tests the described entries, not the sprites made from them. If a texture describes one
    // sprite and that one is rejected, it gets no whole-texture sprite in its place. For a 128 x
    // 64 picture the default sprite has the rect (0, 0, 128, 64) and a centred pivot.
    if (data.subAssets.empty()) {
        auto whole = Sprite::Create(
            texture, Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
            Vector2(0.5f, 0.5f));
        if (whole) {
            whole->setName(texture->name());
            result.subAssets.push_back(whole);
        }
    }
    return result;
}

}  // namespace

void RegisterRenderTypes() {
    if (!Engine::FirstRegistration(&RegisterRenderTypes)) return;  // reached from every library above
    RegisterContentTypes();
    // Renderer comes before the three types that name it as their base. NoFactory marks it as a
    // base that is not to be created by name; documents use the derived types.
    TypeRegistry::Register<Renderer, Component>("Renderer", &DescribeRenderer, eTypeFlags::NoFactory);
    TypeRegistry::Register<MeshRenderer, Renderer>("MeshRenderer");
    TypeRegistry::Register<TrailRenderer, Renderer>("TrailRenderer", &DescribeTrailRenderer);
    TypeRegistry::Register<LineRenderer, Renderer>("LineRenderer", &DescribeLineRenderer);
    TypeRegistry::Register<MeshFilter, Component>("MeshFilter", &DescribeMeshFilter);
    TypeRegistry::Register<Camera, Behaviour>("Camera", &DescribeCamera);
    TypeRegistry::Register<Light, Behaviour>("Light", &DescribeLight);
    TypeRegistry::Register<ParticleSystem, Component>("ParticleSystem", &DescribeParticleSystemFields);
    TypeRegistry::Register<LODGroup, Component>("LODGroup", &DescribeLODGroup);

    AssetLoaders::Register<Material>("Material", &LoadMaterialAsset);
    AssetLoaders::Register<Texture2D>("Texture2D", &LoadTextureAsset);
    // Shares the texture loader because sprites are made together with their texture: the result
    // has the texture as its main asset and the sprites among its sub-assets.
    AssetLoaders::Register<Sprite>("Sprite", &LoadTextureAsset);
}

}  // namespace Engine
