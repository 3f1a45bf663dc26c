/*
 * Colours sprites by looking up a ramp texture instead of using their own colour. A registry holds
 * one wrapper per enum type, and the wrapper writes an enum entry's colour to a sprite; the ramp
 * shaders then read the vertex colour's green channel as the position on the ramp. The material
 * functions replace the sprites' shared materials with ramp copies, kept in a map that the caller
 * owns. RegisterShaders has to run before materials are made, or the copies keep their source's
 * shader.
 */
#include "game/framework/rendering/ColourRampingUtilities.h"

#include <algorithm>
#include <unordered_map>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "game/framework/logging/TRDetamsel.h"

namespace Tamsel::Racing::ColourRamping {

namespace {

constexpr std::string_view kColourRampLogTag = "ColourRamping";

using RampMap = std::unordered_map<std::type_index, std::unique_ptr<ColourRampingWrapper>>;

// The registered ramps; made on first use with the vehicle colours, and
// made again after an engine reset.
RampMap& ColourRampWrappers() {
    static RampMap s_Wrappers;
    static bool s_Ready = false;
    // The static initialiser registers the hook once per process, while the ready flag can be
    // cleared again and again. The hook empties the map, so wrapper pointers obtained earlier are
    // invalid after a reset.
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("ColourRampingUtilities", [] {
            s_Wrappers.clear();
            s_Ready = false;
        });
        return true;
    }();
    (void)s_Hooked;
    if (!s_Ready) {
        s_Ready = true;
        const RampEnumType vehicleColours = RampEnumType::Of<ColourRampingUtilities::eVehicleColour>();
        // The built-in enum goes straight into the map, without the checks that AddColourRamp
        // makes.
        s_Wrappers.emplace(vehicleColours.id, std::make_unique<ColourRampingWrapper>(vehicleColours));
    }
    return s_Wrappers;
}

bool IsRampIgnored(const Sprites::TamselSprite& sprite) {
    // A sprite without a game object has no tag and so is not ignored.
    return sprite.gameObject() != nullptr &&
           sprite.gameObject()->CompareTag(ColourRampingUtilities::COLOUR_RAMP_IGNORE_TAG);
}

// The ramp's colour at the vertex colour's green coordinate (white without a ramp).
Engine::Color RampColourAt(const Engine::FragmentInput& input) {
    const auto ramp = input.material ? std::dynamic_pointer_cast<Engine::Texture2D>(
                                           input.material->GetTexture(ColourRampingUtilities::RAMP_TEXTURE_PROPERTY))
                                     : nullptr;
    // The horizontal coordinate is fixed at the middle, so only the vertical position matters: a
    // green value of 0.25 reads the ramp a quarter of the way along its height.
    return ramp ? ramp->GetPixelBilinear(0.5f, input.vertexColor.g) : Engine::Color(1, 1, 1, 1);
}

}  // namespace

void ColourRampingUtilities::AddColourRamp(const RampEnumType& enumType) {
    if (!enumType.isEnum) {
        TRDetamsel::LogError(kColourRampLogTag, enumType.fullName + " is not an Enum type!");
        return;
    }
    // The NONE entry is required because SetSpriteColour gives it to sprites that do not carry the
    // ramp tag.
    if (std::find(enumType.names.begin(), enumType.names.end(), NONE_RAMP_NAME) == enumType.names.end()) {
        TRDetamsel::LogError(kColourRampLogTag, enumType.fullName + " is missing the expected NONE");
        return;
    }
    RampMap& wrappers = ColourRampWrappers();
    // A second registration keeps the existing wrapper, so pointers already handed out stay valid.
    if (wrappers.contains(enumType.id)) return;
    auto wrapper = std::make_unique<ColourRampingWrapper>(enumType);
    // A wrapper that reports itself invalid is discarded, and GetWrapper then returns null for
    // that enum as if it had not been added.
    if (!wrapper->IsValid()) return;
    wrappers.emplace(enumType.id, std::move(wrapper));
}

// The registry keeps ownership. The pointer survives later registrations, since the map stores
// unique pointers and the wrappers themselves do not move, but it does not survive an engine
// reset.
ColourRampingWrapper* ColourRampingUtilities::GetWrapper(std::type_index enumType) {
    RampMap& wrappers = ColourRampWrappers();
    auto it = wrappers.find(enumType);
    return it == wrappers.end() ? nullptr : it->second.get();
}

float ColourRampingUtilities::GetValue(std::type_index enumType, std::string_view enumName) {
    const ColourRampingWrapper* wrapper = GetWrapper(enumType);
    // An unregistered enum type gives -1.
    return wrapper ? wrapper->GetValue(enumName) : -1.0f;
}

std::string_view ColourRampingUtilities::VehicleColourName(GameEnums::eVehicleID vehicleID) {
    // No vehicle is an expected case and takes the base colour without the warning below.
    if (vehicleID == GameEnums::eVehicleID::NONE) return Engine::EnumName(eVehicleColour::BASE);
    const std::string_view name = Engine::EnumName(vehicleID);
    // The two enums are matched by name, not by number, so their values may differ freely, but
    // renaming an entry in just one of them sends that vehicle to BASE.
    if (auto colour = Engine::EnumFromName<eVehicleColour>(name)) return Engine::EnumName(*colour);
    // No vehicle id names a vehicle colour: the car keeps the base colour.
    TRDetamsel::LogWarning(kColourRampLogTag, "The vehicle " + Engine::EnumToString(vehicleID) +
                                                  " has no colour ramp entry; it takes BASE.");
    return Engine::EnumName(eVehicleColour::BASE);
}

ColourRampingUtilities::MaterialPtr ColourRampingUtilities::CreateMaterial(const MaterialPtr& source,
                                                                           const TexturePtr& colourRamp,
                                                                           eRampingShader shader) {
    if (source == nullptr) return nullptr;
    // Working on a copy leaves the source material, and whatever else uses it, unchanged.
    auto material = std::make_shared<Engine::Material>(*source);
    const std::string_view shaderName =
        shader == eRampingShader::DIFFUSE ? DIFFUSE_SHADER_NAME : COLOUR_RAMP_SHADER_NAME;
    if (auto found = Engine::Shader::Find(shaderName))
        material->setShader(std::move(found));
    else
        TRDetamsel::LogWarning(kColourRampLogTag, "The shader " + std::string(shaderName) +
                                                      " is not registered; the ramp material keeps its source's.");
    // Without a ramp texture the copy keeps whatever the source had under this property.
    if (colourRamp != nullptr) material->SetTexture(RAMP_TEXTURE_PROPERTY, colourRamp);
    return material;
}

void ColourRampingUtilities::CreateMaterial(const SpriteList& sprites, SharedMaterials& sharedMaterials,
                                            const TexturePtr& colourRamp, eRampingShader shader) {
    // With no enum type there is no wrapper, so the materials change but no colour entry is
    // written.
    SetSpriteColour(sprites, std::nullopt, {}, sharedMaterials, colourRamp, shader);
}

void ColourRampingUtilities::SetSpriteColour(const SpriteList& sprites, std::optional<std::type_index> enumType,
                                             std::string_view enumEntry, SharedMaterials& sharedMaterials,
                                             const TexturePtr& colourRamp, eRampingShader shader) {
    // An unregistered enum type behaves like none at all: the sprites still get their ramp
    // materials, only the entry is left out.
    ColourRampingWrapper* wrapper = enumType ? GetWrapper(*enumType) : nullptr;
    for (Sprites::TamselSprite* sprite : sprites) {
        if (sprite == nullptr || IsRampIgnored(*sprite)) continue;
        Engine::MeshRenderer* renderer = sprite->MeshRenderer();
        const MaterialPtr source = renderer ? renderer->sharedMaterial() : nullptr;
        if (source != nullptr) {
            // Already on a ramp material of this map: left alone, entry too.
            const bool isRamp = std::any_of(sharedMaterials.begin(), sharedMaterials.end(),
                                            [&](const auto& entry) { return entry.second == source; });
            // A repeated call with another entry therefore does not recolour such a sprite; the
            // overloads without a material map do. A sprite listed twice is also skipped the
            // second time.
            if (isRamp) continue;
            // Sprites with the same source share one ramp material: ten sprites over two sources
            // make two copies. The map also carries over between calls, so for a source already in
            // it a later call's ramp texture and shader have no effect.
            MaterialPtr& ramp = sharedMaterials[source];
            if (ramp == nullptr) ramp = CreateMaterial(source, colourRamp, shader);
            renderer->setSharedMaterial(ramp);
            // The sprite no longer shows its own material: image switches keep the ramp.
            sprite->UsingOriginalMaterial = false;
        }
        // This sits outside the material check, so a sprite without a renderer or material still
        // receives its entry.
        if (wrapper != nullptr) SetSpriteColour(*sprite, enumEntry, *wrapper);
    }
}

void ColourRampingUtilities::SetSpriteColour(const SpriteList& sprites, std::type_index enumType,
                                             std::string_view enumName) {
    ColourRampingWrapper* wrapper = GetWrapper(enumType);
    if (wrapper == nullptr) return;
    for (Sprites::TamselSprite* sprite : sprites)
        if (sprite != nullptr) SetSpriteColour(*sprite, enumName, *wrapper);
}

void ColourRampingUtilities::SetSpriteColour(Sprites::TamselSprite& sprite, std::type_index enumType,
                                             std::string_view enumName) {
    // Unlike the list versions, this writes the entry directly and looks at neither the ignore tag
    // nor the ramp tag.
    if (ColourRampingWrapper* wrapper = GetWrapper(enumType)) wrapper->SetMultiRampColor(enumName, sprite);
}

void ColourRampingUtilities::SetSpriteColour(Sprites::TamselSprite& sprite, std::string_view enumName,
                                             ColourRampingWrapper& wrapper) {
    if (IsRampIgnored(sprite)) return;
    // There are three outcomes: ignored sprites stay untouched, tagged ones take the requested
    // entry, and the others, including those without a game object, are set to NONE.
    const bool ramped = sprite.gameObject() != nullptr && sprite.gameObject()->CompareTag(COLOUR_RAMP_TAG);
    wrapper.SetMultiRampColor(ramped ? enumName : NONE_RAMP_NAME, sprite);
}

void ColourRampingUtilities::RegisterShaders() {
    using Engine::ShaderProperty;
    using Engine::ShaderPropertyType;
    // Both shaders declare the same properties, so a ramp material can use either of them.
    const std::vector<ShaderProperty> properties = {
        {"_MainTex", ShaderPropertyType::Texture, {}, "white"},
        {"_Color", ShaderPropertyType::Color, {1, 1, 1, 1}, ""},
        {std::string(RAMP_TEXTURE_PROPERTY), ShaderPropertyType::Texture, {}, "white"},
    };
    // The ramp gives the colour (looked up at the green vertex channel); the
    // texture, the tint's alpha and the main colour give the shape and fade.
    Engine::Shader::Description sprite;
    sprite.name = std::string(COLOUR_RAMP_SHADER_NAME);
    sprite.renderQueue = 3000;
    sprite.properties = properties;
    sprite.tags = {{"RenderType", "Transparent"}, {"Queue", "Transparent"}};
    sprite.cull = Engine::CullMode::Off;
    // Blended sprites must not write depth, or they would hide things drawn after them that lie
    // behind their transparent parts.
    sprite.zWrite = false;
    sprite.program.fragment = [](const Engine::FragmentInput& input) {
        const Engine::Color ramp = RampColourAt(input);
        return Engine::Color(ramp.r, ramp.g, ramp.b, input.baseColor.a);
    };
    Engine::Shader::Register(std::move(sprite));

    Engine::Shader::Description diffuse;
    diffuse.name = std::string(DIFFUSE_SHADER_NAME);
    // The lower queue number draws these opaque, lit surfaces before the transparent sprites at
    // 3000, which can then blend over them.
    diffuse.renderQueue = 2000;
    diffuse.properties = properties;
    diffuse.tags = {{"RenderType", "Opaque"}, {"Queue", "Geometry"}};
    diffuse.cull = Engine::CullMode::Off;
    diffuse.lit = true;
    diffuse.program.fragment = [](const Engine::FragmentInput& input) {
        const Engine::Color ramp = RampColourAt(input);
        return Engine::Color(ramp.r, ramp.g, ramp.b, input.baseColor.a);
    };
    Engine::Shader::Register(std::move(diffuse));
}

}  // namespace Tamsel::Racing::ColourRamping
