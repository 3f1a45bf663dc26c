/*
 * Finds a car's entry for a given decal texture and lists the fields of the data and its two
 * nested structs by name for the field tables. The visuals go through this lookup before they show
 * or take off a decal, so an entry in DecalData is what makes a decal usable on the car.
 */
#include "game/customization/CustomVehicleData.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Texture2D.h"

namespace CarCustomization::Vehicle {

const TextureData* CustomVehicleData::GetDecalData(const Engine::Texture2D* texture) const {
    // Without this check a null texture would match the first entry whose own Texture is unset.
    if (texture == nullptr) return nullptr;
    // Pointers are compared, not image contents, so a second copy of the same picture finds
    // nothing. The result points into DecalData and dangles once the vector is changed or the data
    // is destroyed.
    for (const TextureData& entry : DecalData)
        if (entry.Texture.get() == texture) return &entry;
    return nullptr;
}

void TextureModifiersData::DescribeFields(Engine::FieldTable<TextureModifiersData>& f) {
    f.Field("Tiling", &TextureModifiersData::Tiling);
    f.Field("Offset", &TextureModifiersData::Offset);
}

void TextureData::DescribeFields(Engine::FieldTable<TextureData>& f) {
    f.Field("Texture", &TextureData::Texture);
    // Side, roof and hood are switched separately, so one texture can go on the hood with its own
    // tiling and stay off the roof.
    f.Field("UseSideDecals", &TextureData::UseSideDecals);
    f.Field("SideModifiersData", &TextureData::SideModifiersData);
    f.Field("UseRoofDecals", &TextureData::UseRoofDecals);
    f.Field("RoofModifiersData", &TextureData::RoofModifiersData);
    f.Field("UseHoodDecals", &TextureData::UseHoodDecals);
    f.Field("HoodModifiersData", &TextureData::HoodModifiersData);
}

void CustomVehicleData::DescribeFields(Engine::FieldTable<CustomVehicleData>& f) {
    using D = CustomVehicleData;
    f.Field("VehicleType", &D::VehicleType);
    f.Field("DefaultPrimaryColorValue", &D::DefaultPrimaryColorValue);
    f.Field("DefaultSecondaryColorValue", &D::DefaultSecondaryColorValue);
    f.Field("DefaultWindowColorValue", &D::DefaultWindowColorValue);
    f.Field("DefaultRimColorValue", &D::DefaultRimColorValue);
    f.Field("DefaultSideDecalTexture", &D::DefaultSideDecalTexture);
    f.Field("DefaultTopDecalTexture", &D::DefaultTopDecalTexture);
    f.Field("DecalData", &D::DecalData);
    f.Field("HasSideDecals", &D::HasSideDecals);
    f.Field("HasTopDecals", &D::HasTopDecals);
}

}  // namespace CarCustomization::Vehicle
