/*
 * Pairs the name of each simulation setting with the private member that holds it, so the engine's
 * field table can reach the values; a setting left out here would be unknown to that table.
 */
#include "game/framework/stage/GameContextProperties.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

void GameContextProperties::DescribeFields(Engine::FieldTable<GameContextProperties>& fields) {
    fields.Field("m_MaxSpeedMultiplier", &GameContextProperties::m_MaxSpeedMultiplier);
    fields.Field("m_DeltaTimeMultiplier", &GameContextProperties::m_DeltaTimeMultiplier);
    fields.Field("m_MaxBounceCount", &GameContextProperties::m_MaxBounceCount);
    fields.Field("m_ForceConstantJump", &GameContextProperties::m_ForceConstantJump);
    fields.Field("m_ToggleJumpExtension", &GameContextProperties::m_ToggleJumpExtension);
}

}  // namespace Tamsel::Racing
