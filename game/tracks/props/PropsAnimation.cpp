/*
 * Stores the piece before checking the spawn flag, so that an override of PlayAnimation started
 * from Initialize can already use m_GridObject.
 */
#include "game/tracks/props/PropsAnimation.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/grid/GridObject.h"

namespace Tamsel::Racing {

void PropsAnimation::DescribeFields(Engine::FieldTable<PropsAnimation>& f) {
    f.Field("m_PlayAnimOnSpawn", &PropsAnimation::m_PlayAnimOnSpawn);
}

void PropsAnimation::Initialize(GridObject* gridObject) {
    m_GridObject = gridObject;
    if (m_PlayAnimOnSpawn) PlayAnimation();
}

}  // namespace Tamsel::Racing
