/*
 * Binds the stage reference, the pause flag and the time multiplier to field names, through which
 * field data reaches these private members.
 */
#include "game/stage/StageDebugger.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/stage/Stage.h"

namespace Tamsel::Racing {

void StageDebugger::DescribeFields(Engine::FieldTable<StageDebugger>& f) {
    f.Field("m_Stage", &StageDebugger::m_Stage);
    f.Field("m_IsStagePaused", &StageDebugger::m_IsStagePaused);
    f.Field("m_StageDeltaTimeMultiplier", &StageDebugger::m_StageDeltaTimeMultiplier);
}

}  // namespace Tamsel::Racing
