// Copies another node's position onto a transform every frame, local or
// world as set. Rotation and scale are left alone.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace Engine {
class Transform;
template <typename T>
class FieldTable;
}  // namespace Engine

namespace Tamsel::Racing {

class TransformSyncHandler : public Engine::Behaviour {
public:
    /// Which position is copied.
    struct SyncProperties {
        bool m_Sync = false;       // copy at all
        bool m_SyncLocal = false;  // the local position instead of the world one

        bool Sync() const { return m_Sync; }
        bool SyncLocal() const { return m_SyncLocal; }

        static void DescribeFields(Engine::FieldTable<SyncProperties>& fields);
    };

    Engine::Ref<Engine::Transform> m_Transform;        // the transform that follows
    Engine::Ref<Engine::Transform> m_TargetTransform;  // the transform it follows
    SyncProperties m_SyncPositionProperties;

    static void DescribeFields(Engine::FieldTable<TransformSyncHandler>& fields);

protected:
    void Update() override;
};

}  // namespace Tamsel::Racing
