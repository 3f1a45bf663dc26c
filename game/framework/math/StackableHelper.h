// Tells how far apart copies of an object stack along one axis: its
// collider's full size on that axis plus an extra offset. The spawn count is
// for the level-design tools.
#pragma once

#include <utility>  // std::in_range, used by the name tables

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace Tamsel::Racing::Utilities {

#define RACING_STACK_TYPE_LIST(X) X(None, 0) X(YAxis, 1) X(ZAxis, 2) X(XAxis, 3)

class StackableHelper : public Engine::Behaviour {
public:
    ENGINE_NESTED_ENUM(eStackType, int, RACING_STACK_TYPE_LIST)

    Engine::Collider* Collider() const { return _collider.get(); }
    void SetCollider(Engine::Collider* collider) { _collider = collider; }
    eStackType StackType() const { return _stackType; }
    void SetStackType(eStackType type) { _stackType = type; }
    float ExtraOffset() const { return _extraOffset; }
    void SetExtraOffset(float offset) { _extraOffset = offset; }
    int SpawnCount() const { return _spawnCount; }

    /// The offset on the stack axis, 0 elsewhere; zero for None.
    Engine::Vector3 GetPositionOffset(float offset) const;
    /// The extra offset plus the collider's full size on the stack axis
    /// (the extra offset alone for None or without a collider).
    float GetColliderOffset() const;

    static void DescribeFields(Engine::FieldTable<StackableHelper>& fields);

private:
    Engine::Ref<Engine::Collider> _collider;  // the object's collider
    int _spawnCount = 1;                      // copies the tools spawn
    eStackType _stackType = eStackType::YAxis;
    float _extraOffset = 0.0f;  // added to the collider's size
};

}  // namespace Tamsel::Racing::Utilities
