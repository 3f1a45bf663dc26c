/*
 * Applies colour, pulse and decal choices to groups of renderers and remembers the colours and
 * decals chosen. The writes go through four shared helpers, which skip null renderers. Both body
 * colours live on one renderer group with two ramp slots, main and alternate; a primary write sets
 * both, so a secondary colour has to be applied after it. Decals go through the car data first:
 * without data or a matching entry the choice is remembered but no renderer is written.
 */
#include "game/customization/CustomVehicleVisuals.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "game/customization/CustomVehicleData.h"

namespace CarCustomization::Vehicle {

namespace {
// The neutral placement, unscaled and unshifted. Reverts write it so that the last decal's tiling
// and offset do not carry over to the default texture.
constexpr Engine::Vector2 kNoTiling{1.0f, 1.0f};
constexpr Engine::Vector2 kNoOffset{0.0f, 0.0f};
}  // namespace

// Material writes go to each renderer's own copy, so the edited car never
// changes a material another car shares.

void CustomVehicleVisuals::SetRenderersRampValues(const Renderers& renderers, float ramp, float alternate) {
    for (const auto& ref : renderers) {
        Engine::Renderer* renderer = ref.get();
        if (renderer == nullptr) continue;
        const auto material = renderer->material();
        if (!material) continue;
        material->SetFloat(ColorRampValue, ramp);
        // A negative alternate means leave that slot as it is; zero is still written.
        if (alternate >= 0.0f) material->SetFloat(ColorRampAltValue, alternate);
    }
}

void CustomVehicleVisuals::SetRenderersPulse(const Renderers& renderers, float colourLevel, float speed, float level) {
    for (const auto& ref : renderers) {
        Engine::Renderer* renderer = ref.get();
        if (renderer == nullptr) continue;
        const auto material = renderer->material();
        if (!material) continue;
        // The three values are written together, so an End call, which passes zeros, wipes out
        // what the matching Start call set.
        material->SetFloat(s_emissionColourLevel, colourLevel);
        material->SetFloat(s_emissionPulseSpeed, speed);
        material->SetFloat(s_emissionPulseLevel, level);
    }
}

void CustomVehicleVisuals::SetRenderersTexture(const Renderers& renderers,
                                               const std::shared_ptr<Engine::Texture2D>& texture,
                                               Engine::Vector2 tiling, Engine::Vector2 offset) {
    for (const auto& ref : renderers) {
        Engine::Renderer* renderer = ref.get();
        if (renderer == nullptr) continue;
        const auto material = renderer->material();
        if (!material) continue;
        // Scale and offset belong to the texture slot, so they are written with each texture;
        // otherwise a new decal would be placed by the old one's numbers.
        material->SetTexture(MainTex, texture);
        material->SetTextureScale(MainTex, tiling);
        material->SetTextureOffset(MainTex, offset);
    }
}

void CustomVehicleVisuals::SetRenderersEnabled(const Renderers& renderers, bool enabled) {
    // Enabling needs no material, so a renderer without one is still switched.
    for (const auto& ref : renderers)
        if (Engine::Renderer* renderer = ref.get()) renderer->setEnabled(enabled);
}

// Colours.

void CustomVehicleVisuals::UpdatePrimaryColors(float value) {
    // The getters hand out the stored value, so it is set even if the car has no body renderers. A
    // call with 0.7 writes 0.7 to both slots and replaces any secondary colour shown before.
    _primaryRampValue = value;
    SetRenderersRampValues(_primaryRenderers, value, value);
}

void CustomVehicleVisuals::RevertPrimaryColors() {
    // REVERTED must be stored before ShownPrimaryRampValue is asked, or it would return the old
    // choice. With 0.7 chosen and a default of 0.3, both slots get 0.3.
    _primaryRampValue = REVERTED;
    const float value = ShownPrimaryRampValue();
    SetRenderersRampValues(_primaryRenderers, value, value);
}

// A body without a chosen colour shows the data's default: the stored -1 is
// "none chosen", never a ramp value for the body.
float CustomVehicleVisuals::ShownPrimaryRampValue() const {
    // Zero counts as a chosen colour; only negative values fall through to the default, and 0.5
    // stands in when the car has no data.
    if (_primaryRampValue >= 0.0f) return _primaryRampValue;
    return _vehicleData ? _vehicleData->DefaultPrimaryColorValue : 0.5f;
}

void CustomVehicleVisuals::UpdateSecondaryColors(float value) {
    _secondaryRampValue = value;
    // The helper always writes the main slot, so it is given the colour already shown. With
    // primary 0.7 and secondary 0.2 the body gets 0.7 and 0.2; with the primary reverted and a
    // default of 0.3 it gets 0.3 and 0.2.
    SetRenderersRampValues(_primaryRenderers, ShownPrimaryRampValue(), value);
}

void CustomVehicleVisuals::RevertSecondaryColors() {
    _secondaryRampValue = REVERTED;
    const float primary = ShownPrimaryRampValue();
    // The alternate slot takes the primary's value, so the body returns to a single colour: 0.7
    // and 0.2 become 0.7 and 0.7.
    SetRenderersRampValues(_primaryRenderers, primary, primary);
}

void CustomVehicleVisuals::UpdateWindowColors(float value) {
    _windowRampValue = value;
    // REVERTED is passed here as the helper's skip mark for the alternate slot; the window colour
    // itself is not being reverted.
    SetRenderersRampValues(_windowRenderers, value, REVERTED);
}

void CustomVehicleVisuals::RevertWindowColors() {
    _windowRampValue = REVERTED;
    // The field keeps -1 while the renderers get the data's default, or 0.5 without data. Passing
    // the stored field instead would write -1 as a ramp value.
    SetRenderersRampValues(_windowRenderers, _vehicleData ? _vehicleData->DefaultWindowColorValue : 0.5f, REVERTED);
}

void CustomVehicleVisuals::UpdateRimColors(float value) {
    _rimRampValue = value;
    SetRenderersRampValues(_rimRenderers, value, REVERTED);
}

void CustomVehicleVisuals::RevertRimColors() {
    _rimRampValue = REVERTED;
    SetRenderersRampValues(_rimRenderers, _vehicleData ? _vehicleData->DefaultRimColorValue : 0.5f, REVERTED);
}

// Pulses.

void CustomVehicleVisuals::StartWindowPulse() { SetRenderersPulse(_windowRenderers, 0.0f, PULSE_SPEED, PULSE_LEVEL); }
// Zero speed and level end the pulse. The window colour stays, because the ramp values are
// separate material properties.
void CustomVehicleVisuals::EndWindowPulse() { SetRenderersPulse(_windowRenderers, 0.0f, 0.0f, 0.0f); }
void CustomVehicleVisuals::StartRimPulse() { SetRenderersPulse(_rimRenderers, 0.0f, PULSE_SPEED, PULSE_LEVEL); }
void CustomVehicleVisuals::EndRimPulse() { SetRenderersPulse(_rimRenderers, 0.0f, 0.0f, 0.0f); }

// Decals.

void CustomVehicleVisuals::UpdateSideDecalTexture(std::shared_ptr<Engine::Texture2D> texture) {
    _sideDecalTexture = std::move(texture);
    const TextureData* entry = _vehicleData ? _vehicleData->GetDecalData(_sideDecalTexture.get()) : nullptr;
    // A null texture finds no entry, so passing null clears the choice without touching the
    // renderers; taking a shown decal off is the revert's job.
    if (entry == nullptr || !entry->UseSideDecals) return;
    SetRenderersTexture(_sideDecalRenderers, entry->Texture, entry->SideModifiersData.Tiling,
                        entry->SideModifiersData.Offset);
    // The revert switches these renderers off, so setting a texture alone would not bring them
    // back.
    SetRenderersEnabled(_sideDecalRenderers, true);
}

void CustomVehicleVisuals::RevertSideDecalTexture() {
    // The entry is found through the decal still stored, so the reset has to stay last. Cleared
    // first, the lookup would find nothing and the decal would stay on the car.
    const TextureData* entry = _vehicleData ? _vehicleData->GetDecalData(_sideDecalTexture.get()) : nullptr;
    // A decal the car has no entry for never reached the car; it stops being
    // chosen all the same, so no saved file names a decal the car does not show.
    if (entry != nullptr && entry->UseSideDecals) {
        SetRenderersTexture(_sideDecalRenderers, _vehicleData->DefaultSideDecalTexture, kNoTiling, kNoOffset);
        SetRenderersEnabled(_sideDecalRenderers, false);
    }
    _sideDecalTexture.reset();
}

void CustomVehicleVisuals::UpdateTopDecalTexture(std::shared_ptr<Engine::Texture2D> texture) {
    _topDecalTexture = std::move(texture);
    const TextureData* entry = _vehicleData ? _vehicleData->GetDecalData(_topDecalTexture.get()) : nullptr;
    if (entry == nullptr) return;
    // Roof and hood are checked one by one, each with its own tiling and offset, so a decal can go
    // on both, on one or on neither.
    if (entry->UseRoofDecals) {
        SetRenderersTexture(_roofDecalRenderer, entry->Texture, entry->RoofModifiersData.Tiling,
                            entry->RoofModifiersData.Offset);
        SetRenderersEnabled(_roofDecalRenderer, true);
    }
    if (entry->UseHoodDecals) {
        SetRenderersTexture(_hoodDecalRenderer, entry->Texture, entry->HoodModifiersData.Tiling,
                            entry->HoodModifiersData.Offset);
        SetRenderersEnabled(_hoodDecalRenderer, true);
    }
}

void CustomVehicleVisuals::RevertTopDecalTexture() {
    const TextureData* entry = _vehicleData ? _vehicleData->GetDecalData(_topDecalTexture.get()) : nullptr;
    if (entry != nullptr) {
        // Only the parts this decal uses are put back and switched off.
        if (entry->UseRoofDecals) {
            SetRenderersTexture(_roofDecalRenderer, _vehicleData->DefaultTopDecalTexture, kNoTiling, kNoOffset);
            SetRenderersEnabled(_roofDecalRenderer, false);
        }
        if (entry->UseHoodDecals) {
            SetRenderersTexture(_hoodDecalRenderer, _vehicleData->DefaultTopDecalTexture, kNoTiling, kNoOffset);
            SetRenderersEnabled(_hoodDecalRenderer, false);
        }
    }
    _topDecalTexture.reset();
}

void CustomVehicleVisuals::DescribeFields(Engine::FieldTable<CustomVehicleVisuals>& f) {
    using V = CustomVehicleVisuals;
    f.Field("_vehicleData", &V::_vehicleData);
    f.Field("_primaryRenderers", &V::_primaryRenderers);
    f.Field("_windowRenderers", &V::_windowRenderers);
    f.Field("_rimRenderers", &V::_rimRenderers);
    f.Field("_sideDecalRenderers", &V::_sideDecalRenderers);
    f.Field("_roofDecalRenderer", &V::_roofDecalRenderer);
    f.Field("_hoodDecalRenderer", &V::_hoodDecalRenderer);
    // The ramp values are in the table but the two chosen decal textures are not; those start out
    // null and are set only through the Update calls.
    f.Field("_primaryRampValue", &V::_primaryRampValue);
    f.Field("_secondaryRampValue", &V::_secondaryRampValue);
    f.Field("_windowRampValue", &V::_windowRampValue);
    f.Field("_rimRampValue", &V::_rimRampValue);
}

}  // namespace CarCustomization::Vehicle
