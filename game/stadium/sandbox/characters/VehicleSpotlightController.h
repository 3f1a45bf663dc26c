// The truck's spotlights: each takes its record's colour and intensity, and
// they are switched on only where the device tier allows stadium spotlights.
#pragma once

#include <functional>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "engine/render/Light.h"
#include "game/stadium/sandbox/characters/BaseCharacterController.h"
#include "game/stadium/sandbox/characters/Character.h"

namespace KOVA::Characters {

class VehicleSpotlightController : public BaseCharacterController {
public:
    struct sLightData {
        Engine::Ref<Engine::Light> Light;
        Engine::Color LightColor = Engine::Color::white;
        float Intensity = 1.0f;
        static void DescribeFields(Engine::FieldTable<sLightData>& f);
    };

    /// Whether the device tier allows the stadium's spotlights. The rendering
    /// side sets it at start-up (off on tiers without them and on low-memory
    /// devices); unset, as without a tier manager, a request stands as asked.
    using TierQuery = std::function<bool()>;
    static void SetTierQuery(TierQuery query);

    std::vector<sLightData>& LightDatas() { return _LightDatas; }

    /// Colours the lights, then switches them off.
    void Initialize(Character* character) override;
    void SetSpotlightActive(bool active);

    static void DescribeFields(Engine::FieldTable<VehicleSpotlightController>& fields);

private:
    std::vector<sLightData> _LightDatas;
};

}  // namespace KOVA::Characters
