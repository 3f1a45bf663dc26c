/*
 * Gives each light its record's colour and intensity once, in Initialize, then turns the lights on
 * or off through SetSpotlightActive. One tier query, shared by every controller, can veto
 * switching on but is not asked about switching off. Records whose light is gone are skipped.
 */
#include "game/stadium/sandbox/characters/VehicleSpotlightController.h"

#include <utility>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/stadium/sandbox/characters/Character.h"

namespace KOVA::Characters {

namespace {

// The static is built on first use, so SetTierQuery works whatever the order of static
// initialisation.
VehicleSpotlightController::TierQuery& Tier() {
    static VehicleSpotlightController::TierQuery s_Query;
    return s_Query;
}

}  // namespace

void VehicleSpotlightController::SetTierQuery(TierQuery query) { Tier() = std::move(query); }

void VehicleSpotlightController::Initialize(Character* character) {
    BaseCharacterController::Initialize(character);
    for (const sLightData& data : _LightDatas)
        if (Engine::Light* light = data.Light.get()) {
            light->color = data.LightColor;
            light->intensity = data.Intensity;
        }
    SetSpotlightActive(false);
}

void VehicleSpotlightController::SetSpotlightActive(bool active) {
    const TierQuery& tier = Tier();
    // An empty query counts as permission. The answer is read per call, so a new query affects the
    // lights only at the next call.
    const bool on = active && (!tier || tier());
    for (const sLightData& data : _LightDatas)
        if (Engine::Light* light = data.Light.get()) light->setEnabled(on);
}

void VehicleSpotlightController::sLightData::DescribeFields(Engine::FieldTable<sLightData>& f) {
    f.Field("Light", &sLightData::Light);
    f.Field("LightColor", &sLightData::LightColor);
    f.Field("Intensity", &sLightData::Intensity);
}

void VehicleSpotlightController::DescribeFields(Engine::FieldTable<VehicleSpotlightController>& fields) {
    fields.Field("_LightDatas", &VehicleSpotlightController::_LightDatas);
}

}  // namespace KOVA::Characters
