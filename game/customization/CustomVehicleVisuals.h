// The look of a customisable car: which renderers make up its body,
// windows, rims, side decals, roof decal and hood decal, and the writes the
// editor's steps make on their own material copies (colour ramps, the
// emission pulse, decal textures with their tiling and offset). It keeps
// the chosen values for the saved file; -1 marks a choice reverted to the
// car data's default.
#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2.h"

namespace Engine {
class Renderer;
class Texture2D;
}  // namespace Engine

namespace CarCustomization::Vehicle {

class CustomVehicleData;

class CustomVehicleVisuals : public Engine::Behaviour {
public:
    using Renderers = std::vector<Engine::Ref<Engine::Renderer>>;

    static constexpr const char* ColorRampValue = "_ColorRampValue";
    static constexpr const char* ColorRampAltValue = "_ColorRampAltValue";
    static constexpr const char* MainTex = "_MainTex";
    static constexpr const char* s_emissionColourLevel = "_EmissionColourLevel";
    static constexpr const char* s_emissionPulseSpeed = "_EmissionPulseSpeed";
    static constexpr const char* s_emissionPulseLevel = "_EmissionPulseLevel";
    /// The pulse that draws the eye to the part being painted.
    static constexpr float PULSE_SPEED = 4.25f;
    static constexpr float PULSE_LEVEL = 0.5f;
    /// The stored value of a choice reverted to the data's default.
    static constexpr float REVERTED = -1.0f;

    const std::shared_ptr<CustomVehicleData>& VehicleData() const { return _vehicleData; }
    const std::shared_ptr<Engine::Texture2D>& SideDecalTexture() const { return _sideDecalTexture; }
    const std::shared_ptr<Engine::Texture2D>& TopDecalTexture() const { return _topDecalTexture; }
    float PrimaryColor() const { return _primaryRampValue; }
    float SecondaryColor() const { return _secondaryRampValue; }
    float WindowColor() const { return _windowRampValue; }
    float RimColor() const { return _rimRampValue; }

    void UpdatePrimaryColors(float value);
    void RevertPrimaryColors();
    void UpdateSecondaryColors(float value);
    void RevertSecondaryColors();
    void UpdateWindowColors(float value);
    void RevertWindowColors();
    void UpdateRimColors(float value);
    void RevertRimColors();

    void StartWindowPulse();
    void EndWindowPulse();
    void StartRimPulse();
    void EndRimPulse();

    void UpdateSideDecalTexture(std::shared_ptr<Engine::Texture2D> texture);
    void RevertSideDecalTexture();
    void UpdateTopDecalTexture(std::shared_ptr<Engine::Texture2D> texture);
    void RevertTopDecalTexture();

    static void DescribeFields(Engine::FieldTable<CustomVehicleVisuals>& f);

    // Set in the car's template.
    std::shared_ptr<CustomVehicleData> _vehicleData;
    Renderers _primaryRenderers;
    Renderers _windowRenderers;
    Renderers _rimRenderers;
    Renderers _sideDecalRenderers;
    Renderers _roofDecalRenderer;
    Renderers _hoodDecalRenderer;
    float _primaryRampValue = 0.5f;
    float _secondaryRampValue = 0.5f;
    float _windowRampValue = 0.5f;
    float _rimRampValue = 0.5f;

private:
    /// The chosen body colour, or the data's default while none is chosen.
    float ShownPrimaryRampValue() const;
    static void SetRenderersRampValues(const Renderers& renderers, float ramp, float alternate);
    static void SetRenderersPulse(const Renderers& renderers, float colourLevel, float speed, float level);
    static void SetRenderersTexture(const Renderers& renderers, const std::shared_ptr<Engine::Texture2D>& texture,
                                    Engine::Vector2 tiling, Engine::Vector2 offset);
    static void SetRenderersEnabled(const Renderers& renderers, bool enabled);

    std::shared_ptr<Engine::Texture2D> _sideDecalTexture;
    std::shared_ptr<Engine::Texture2D> _topDecalTexture;
};

}  // namespace CarCustomization::Vehicle
