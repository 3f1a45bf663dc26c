// The per-car data of a customisable car: its model, the default ramp
// values its colours go back to, the decals it accepts (each with the
// tiling and offset it takes on the sides, the roof and the hood) and the
// textures a reverted decal shows.
#pragma once

#include <memory>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2.h"
#include "game/framework/enums/GameEnums.h"

namespace Engine {
class Texture2D;
}

namespace CarCustomization::Vehicle {

/// The main-texture scale and offset a decal takes on one part of the car.
struct TextureModifiersData {
    Engine::Vector2 Tiling{1.0f, 1.0f};
    Engine::Vector2 Offset{0.0f, 0.0f};

    static void DescribeFields(Engine::FieldTable<TextureModifiersData>& f);
};

/// One decal the car accepts, and where it goes.
struct TextureData {
    std::shared_ptr<Engine::Texture2D> Texture;
    bool UseSideDecals = false;
    TextureModifiersData SideModifiersData;
    bool UseRoofDecals = false;
    TextureModifiersData RoofModifiersData;
    bool UseHoodDecals = false;
    TextureModifiersData HoodModifiersData;

    static void DescribeFields(Engine::FieldTable<TextureData>& f);
};

class CustomVehicleData : public Engine::DataAsset {
public:
    Tamsel::Racing::GameEnums::eVehicleType VehicleType{};
    float DefaultPrimaryColorValue = 0.5f;
    float DefaultSecondaryColorValue = 0.5f;
    float DefaultWindowColorValue = 0.5f;
    float DefaultRimColorValue = 0.5f;
    std::shared_ptr<Engine::Texture2D> DefaultSideDecalTexture;  // shown again when a side decal is reverted
    std::shared_ptr<Engine::Texture2D> DefaultTopDecalTexture;   // shown again when a top decal is reverted
    std::vector<TextureData> DecalData;
    bool HasSideDecals = false;  // without, the editor skips the side decal step
    bool HasTopDecals = false;   // without, the editor skips the top decal step

    /// The first entry whose texture is that very texture, or null.
    const TextureData* GetDecalData(const Engine::Texture2D* texture) const;

    static void DescribeFields(Engine::FieldTable<CustomVehicleData>& f);
};

}  // namespace CarCustomization::Vehicle
