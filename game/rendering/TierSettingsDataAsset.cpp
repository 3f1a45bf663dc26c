/*
 * Ties the two tier limits to the names they are stored under, so renaming a member here also
 * changes the name looked up.
 */
#include "game/rendering/TierSettingsDataAsset.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

void TierSettingsDataAsset::DescribeFields(Engine::FieldTable<TierSettingsDataAsset>& fields) {
    fields.Field("m_MaxGridObjectInstanceMultiplier", &TierSettingsDataAsset::m_MaxGridObjectInstanceMultiplier);
    fields.Field("m_MaxDecorations", &TierSettingsDataAsset::m_MaxDecorations);
}

}  // namespace Tamsel::Racing
