// Colour ramping: one ramp texture colours many things. Enumerations are
// registered as ramps; an entry's ramp coordinate (the middle of its band)
// is written into the green channel of atlas sprites' vertex colours, and
// the sprites get copies of their materials that use a ramp shader and the
// ramp texture ("_RampTex"), which look the colour up at that coordinate.
// The vehicle-colour ramp is registered on first use.
//
// Sprites tagged "IgnoreColourRamp" are left alone; sprites tagged
// "ColourRamped" take the requested entry, any other sprite the entry
// "NONE" (the member every ramp enumeration must have). A vehicle id is
// taken as the vehicle colour of the same name; an id that names no colour
// (every id but NONE) is warned about and takes BASE.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/content/EnumNames.h"
#include "game/framework/enums/GameEnums.h"
#include "game/framework/rendering/ColourRampingWrapper.h"

namespace Engine {
class Material;
class Texture;
}  // namespace Engine

#define RACING_ERAMPINGSHADER_LIST(X) X(REGULAR, 0) X(DIFFUSE, 1)
#define RACING_EVEHICLECOLOUR_LIST(X) \
    X(BASE, 0) X(Charge, 1) X(Nova, 2) X(Rumble, 3) X(Zoom, 4) X(Junko, 5) X(Surge, 6) X(NONE, 7)

namespace Tamsel::Racing::ColourRamping {

class ColourRampingUtilities {
public:
    ColourRampingUtilities() = delete;

    using MaterialPtr = std::shared_ptr<Engine::Material>;
    using TexturePtr = std::shared_ptr<Engine::Texture>;
    /// Source material to ramp material; the caller keeps it across calls,
    /// so sprites sharing a material share one ramp material.
    using SharedMaterials = std::map<MaterialPtr, MaterialPtr>;
    using SpriteList = std::vector<Sprites::TamselSprite*>;

    static constexpr std::string_view NONE_RAMP_NAME = "NONE";
    static constexpr std::string_view RAMP_TEXTURE_PROPERTY = "_RampTex";
    static constexpr std::string_view COLOUR_RAMP_TAG = "ColourRamped";
    static constexpr std::string_view COLOUR_RAMP_IGNORE_TAG = "IgnoreColourRamp";
    static constexpr std::string_view COLOUR_RAMP_SHADER_NAME = "TamselSprite/Color Ramp Alpha Multi";
    static constexpr std::string_view DIFFUSE_SHADER_NAME = "TamselRacing/Diffuse/DiffuseCullOff-ColorRampTamselSprite";

    ENGINE_NESTED_ENUM(eRampingShader, int, RACING_ERAMPINGSHADER_LIST)
    ENGINE_NESTED_ENUM(eVehicleColour, int, RACING_EVEHICLECOLOUR_LIST)

    // --- Registration ---

    /// Registers a type as a ramp: refused (an error) when it is no
    /// enumeration or has no member NONE; a second registration does nothing.
    template <typename T>
    static void AddColourRamp() {
        AddColourRamp(RampEnumType::Of<T>());
    }
    static void AddColourRamp(const RampEnumType& enumType);
    /// The wrapper of a registered enumeration, or null.
    static ColourRampingWrapper* GetWrapper(std::type_index enumType);

    // --- Coordinates ---

    /// The entry's ramp coordinate; -1 when its enumeration is not registered.
    template <Engine::NamedEnum E>
    static float GetValue(E enumEntry) {
        const auto [type, name] = ValidateEnumEntry(enumEntry);
        return GetValue(type, name);
    }
    static float GetValue(std::type_index enumType, std::string_view enumName);

    /// A vehicle id as the vehicle colour of the same name (NONE and ids
    /// naming no colour: BASE); any other entry as itself.
    template <Engine::NamedEnum E>
    static std::pair<std::type_index, std::string_view> ValidateEnumEntry(E enumEntry) {
        if constexpr (std::is_same_v<E, GameEnums::eVehicleID>)
            return {std::type_index(typeid(eVehicleColour)), VehicleColourName(enumEntry)};
        else
            return {std::type_index(typeid(E)), Engine::EnumName(enumEntry)};
    }

    // --- Materials ---

    /// A copy of the source material on the ramp shader (DIFFUSE: the
    /// diffuse one) with the ramp texture as "_RampTex"; none without a source.
    static MaterialPtr CreateMaterial(const MaterialPtr& source, const TexturePtr& colourRamp, eRampingShader shader);
    /// Ramp materials for the sprites, no entry written.
    static void CreateMaterial(const SpriteList& sprites, SharedMaterials& sharedMaterials,
                               const TexturePtr& colourRamp, eRampingShader shader);

    // --- Sprites ---

    /// Ramp materials and the entry for a list of sprites (tags respected). A
    /// sprite already showing a ramp material of the map is left alone.
    template <Engine::NamedEnum E>
    static void SetSpriteColour(const SpriteList& sprites, E enumEntry, SharedMaterials& sharedMaterials,
                                const TexturePtr& colourRamp, eRampingShader shader) {
        const auto [type, name] = ValidateEnumEntry(enumEntry);
        SetSpriteColour(sprites, std::optional<std::type_index>(type), name, sharedMaterials, colourRamp, shader);
    }
    static void SetSpriteColour(const SpriteList& sprites, std::optional<std::type_index> enumType,
                                std::string_view enumEntry, SharedMaterials& sharedMaterials,
                                const TexturePtr& colourRamp, eRampingShader shader);
    /// The entry only, for every sprite of the list (tags respected).
    template <Engine::NamedEnum E>
    static void SetSpriteColour(const SpriteList& sprites, E enumEntry) {
        const auto [type, name] = ValidateEnumEntry(enumEntry);
        SetSpriteColour(sprites, type, name);
    }
    static void SetSpriteColour(const SpriteList& sprites, std::type_index enumType, std::string_view enumName);
    /// The entry only, for one sprite, tags not looked at.
    template <Engine::NamedEnum E>
    static void SetSpriteColour(Sprites::TamselSprite& sprite, E enumEntry) {
        const auto [type, name] = ValidateEnumEntry(enumEntry);
        SetSpriteColour(sprite, type, name);
    }
    static void SetSpriteColour(Sprites::TamselSprite& sprite, std::type_index enumType, std::string_view enumName);
    /// One sprite, tags respected: ignored, the entry, or NONE.
    static void SetSpriteColour(Sprites::TamselSprite& sprite, std::string_view enumName,
                                ColourRampingWrapper& wrapper);

    /// Registers the two ramp shaders with the engine (start-up).
    static void RegisterShaders();

private:
    static std::string_view VehicleColourName(GameEnums::eVehicleID vehicleID);
};

}  // namespace Tamsel::Racing::ColourRamping
