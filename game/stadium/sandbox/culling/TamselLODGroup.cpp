/*
 * Raises the screen heights at which the engine group switches levels, so coarser levels take over
 * while the object is still larger on screen. All work happens in Initialize, and only on low-end
 * devices; elsewhere the group keeps its heights.
 */
#include "game/stadium/sandbox/culling/TamselLODGroup.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Mathf.h"
#include "engine/render/LODGroup.h"
#include "game/rendering/LODHelper.h"

namespace KOVA::Culling {

void LODData::DescribeFields(Engine::FieldTable<LODData>& fields) {
    fields.Field("BoundsSize", &LODData::BoundsSize);
    fields.Field("BoundsCenter", &LODData::BoundsCenter);
    fields.Field("VertCount", &LODData::VertCount);
    fields.Field("CameraDistance", &LODData::CameraDistance);
    fields.Field("Pixels", &LODData::Pixels);
}

void TamselLODGroup::DescribeFields(Engine::FieldTable<TamselLODGroup>& fields) {
    fields.Field("m_LODLimits", &TamselLODGroup::m_LODLimits);
    fields.Field("m_LODGroup", &TamselLODGroup::m_LODGroup);
    fields.Field("m_GroupStats", &TamselLODGroup::m_GroupStats);
    fields.Field("m_TotalStats", &TamselLODGroup::m_TotalStats);
}

// The assigned group wins; the component lookup on the same object is the fallback, and the result
// can be null.
Engine::LODGroup* TamselLODGroup::Group() const {
    if (Engine::LODGroup* group = m_LODGroup.get()) return group;
    return gameObject() != nullptr ? gameObject()->GetComponent<Engine::LODGroup>() : nullptr;
}

void TamselLODGroup::Initialize() {
    if (!LODHelper::IsLowEnd()) return;
    Engine::LODGroup* group = Group();
    if (group == nullptr) return;
    // Without limits the limits' own default shift applies.
    const float shift = Engine::Mathf::Clamp01(m_LODLimits != nullptr ? m_LODLimits->LowEndGroupShift() : 0.5f);
    // This is a copy, so the heights take effect only through SetLODs at the end. The shift starts
    // from the heights the group holds now, so calling Initialize twice would shift them twice.
    std::vector<Engine::LOD> lods = group->GetLODs();
    float previous = 1.0f;
    for (Engine::LOD& lod : lods) {
        // The unshifted height is kept for the next level. Heights 0.5 and 0.2 with a shift of 0.5
        // become 0.75 and 0.35, and descending heights stay descending.
        const float height = lod.screenRelativeTransitionHeight;
        lod.screenRelativeTransitionHeight = height + (previous - height) * shift;
        previous = height;
    }
    group->SetLODs(std::move(lods));
}

}  // namespace KOVA::Culling
