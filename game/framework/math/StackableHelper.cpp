/*
 * Works out stacking distances and directions for the axis chosen in the stack type.
 * GetColliderOffset yields a distance, and GetPositionOffset turns a distance into a vector on
 * that same axis, so a caller can feed the first into the second. Neither changes the object.
 */
#include "game/framework/math/StackableHelper.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing::Utilities {

Engine::Vector3 StackableHelper::GetPositionOffset(float offset) const {
    switch (_stackType) {
        case eStackType::YAxis:
            return {0.0f, offset, 0.0f};
        case eStackType::ZAxis:
            return {0.0f, 0.0f, offset};
        case eStackType::XAxis:
            return {offset, 0.0f, 0.0f};
        // None and values outside the enumerators both end at the zero vector below.
        case eStackType::None:
            break;
    }
    return Engine::Vector3::zero;
}

float StackableHelper::GetColliderOffset() const {
    const Engine::Collider* collider = _collider.get();
    // Leaving early here keeps the bounds from being read through a null collider.
    if (collider == nullptr || _stackType == eStackType::None) return _extraOffset;
    // Extents are half sizes, hence the doubling: a y extent of 1.5 with an extra offset of 0.25
    // gives 3.25 on the y axis.
    const Engine::Vector3 size = collider->bounds().extents * 2.0f;
    switch (_stackType) {
        case eStackType::YAxis:
            return _extraOffset + size.y;
        case eStackType::ZAxis:
            return _extraOffset + size.z;
        case eStackType::XAxis:
            return _extraOffset + size.x;
        case eStackType::None:
            break;
    }
    return _extraOffset;
}

void StackableHelper::DescribeFields(Engine::FieldTable<StackableHelper>& fields) {
    fields.Field("_collider", &StackableHelper::_collider);
    fields.Field("_spawnCount", &StackableHelper::_spawnCount);
    fields.Field("_stackType", &StackableHelper::_stackType);
    fields.Field("_extraOffset", &StackableHelper::_extraOffset);
}

}  // namespace Tamsel::Racing::Utilities
