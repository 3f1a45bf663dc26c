/*
 * Registers both anchor lists with the field table under their member names, which serve as the
 * content keys.
 */
#include "game/endless/BackgroundAnchors.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

void BackgroundAnchors::DescribeFields(Engine::FieldTable<BackgroundAnchors>& f) {
    f.Field("m_LeftAnchors", &BackgroundAnchors::m_LeftAnchors);
    f.Field("m_RightAnchors", &BackgroundAnchors::m_RightAnchors);
}

}  // namespace Tamsel::Racing
