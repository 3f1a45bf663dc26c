/*
 * Fills a boost's three phase lengths from the endless runner's scene context when the duration is
 * asked for, then leaves the sum to the base class. Reading the duration therefore changes the
 * object, and the phase fields may hold other values before the first successful read.
 */
#include "game/vehicles/EndlessBoostStatsModifier.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/framework/stage/GameSceneContext.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/vehicles/IEndlessBoostConfiguration.h"

namespace Tamsel::Racing {

void EndlessBoostStatsModifier::DescribeFields(Engine::FieldTable<EndlessBoostStatsModifier>& f) {
    f.Field("m_SetConfigs", &EndlessBoostStatsModifier::m_SetConfigs);
}

float EndlessBoostStatsModifier::BoostDuration() {
    // The flag is also a content field: set there, it keeps the authored phases. Otherwise the
    // lookup repeats on each call until a configuration is found, and the current phase values
    // serve meanwhile.
    if (!m_SetConfigs) {
        const GameSceneContext* context = GameSceneContextWrapperService::SceneContext();
        const auto* config = context != nullptr && context->IsEndlessRunnerMode()
                                 ? dynamic_cast<const IEndlessBoostConfiguration*>(context)
                                 : nullptr;
        if (config != nullptr) {
            m_BoostTopSpeedDuration = config->BoostTopSpeedDuration();
            m_BoostAccelerationDuration = config->BoostAccelerationDuration();
            m_BoostDecelerationDuration = config->BoostDecelerationDuration();
            m_SetConfigs = true;
        }
    }
    return StatsModifiers::BoostDuration();
}

}  // namespace Tamsel::Racing
