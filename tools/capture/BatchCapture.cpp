/*
 * Pairs each batch setting's member with a text name in the engine's field table, so that the
 * table can reach the captures, the anchor and the paths by name.
 */
#include "tools/capture/BatchCapture.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/customization/CarCapture.h"

namespace Tamsel::Racing {

void BatchCapture::DescribeFields(Engine::FieldTable<BatchCapture>& f) {
    f.Field("m_CarCapture", &BatchCapture::m_CarCapture);
    f.Field("m_MonsterTruckCapture", &BatchCapture::m_MonsterTruckCapture);
    f.Field("m_CarAnchor", &BatchCapture::m_CarAnchor);
    f.Field("m_SavePath", &BatchCapture::m_SavePath);
    f.Field("m_VehiclePaths", &BatchCapture::m_VehiclePaths);
}

}  // namespace Tamsel::Racing
