// The engine sounds of the cars: for each engine state, the chain of clip
// prefixes (and whether each part loops) that the state plays; a car's
// engine sound set (V8, HR, MT...) completes each prefix to a sound key,
// with the V8 set as the fallback when the car's set has no clip.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/enums/GameEnums.h"

namespace Engine {
class AudioClip;
}

namespace Tamsel::Racing::Audio {

#define RACING_ENGINE_STATES(X) X(NONE) X(IDLE) X(START) X(ACCEL) X(DECEL) X(BOOST) X(BOOST_END) X(JUMP) X(SLOWED)
ENGINE_ENUM(eEngineState, int, RACING_ENGINE_STATES)

/// One clip of a state's chain.
struct EngineClip {
    std::shared_ptr<Engine::AudioClip> Clip;
    bool Loop = false;
};

class EngineSFXSettings : public Engine::DataAsset {
public:
    /// The engine sounds the race scenes read.
    static constexpr std::string_view RESOURCE_PATH = "DataAssets/Audio/EngineSFXSettings";

    struct ClipData {
        static constexpr GameEnums::eVehicleSFXCollection FALLBACK_VEHICLE_COLLECTION =
            GameEnums::eVehicleSFXCollection::V8;
        std::string ClipPrefix;
        bool IsLooping = false;

        /// The clip of the prefix and the set, else of the prefix and V8; none
        /// (logged) when neither exists or there is no game audio manager.
        std::shared_ptr<Engine::AudioClip> GetAudioClip(GameEnums::eVehicleSFXCollection vehicleCollection) const;
        static void DescribeFields(Engine::FieldTable<ClipData>& f);
    };

    struct StateSFXData {
        eEngineState EngineState = eEngineState::NONE;
        std::vector<ClipData> ClipDatas;
        static void DescribeFields(Engine::FieldTable<StateSFXData>& f);
    };

    std::vector<StateSFXData> StateSFXDatas;

    /// The first entry of the state; null when the asset has none.
    const StateSFXData* GetStateSFXData(eEngineState engineState) const;
    /// Empties `engineClips`, then fills it with the found clips of the state's chain, in order.
    void GetEngineClips(eEngineState engineState, GameEnums::eVehicleSFXCollection vehicleCollection,
                        std::vector<EngineClip>& engineClips) const;

    static void DescribeFields(Engine::FieldTable<EngineSFXSettings>& f);
};

}  // namespace Tamsel::Racing::Audio
