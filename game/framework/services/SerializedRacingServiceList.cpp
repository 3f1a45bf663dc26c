/*
 * Makes the list's private service references known to the engine's field table under the member's
 * own name.
 */
#include "game/framework/services/SerializedRacingServiceList.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

void SerializedRacingServiceList::DescribeFields(Engine::FieldTable<SerializedRacingServiceList>& fields) {
    fields.Field("m_SerializedServices", &SerializedRacingServiceList::m_SerializedServices);
}

}  // namespace Tamsel::Racing
