// The plain virtual camera: a lens and a pipeline of the components on its
// object, run in stage order each update: the body (Transposer,
// FramingTransposer, OrbitalTransposer, TrackedDolly) places it, the aim
// (Composer, GroupComposer) turns it, and the extensions are called after
// every stage. Without a body it stays where its transform is; without an
// aim it keeps its transform's rotation. The raw pose it computes is written
// back to its own transform, so the next update starts from it.
//
// A lens that is not valid (NaN, a field of view outside (0, 180), near at or
// beyond far) is refused: logged once, and the camera holds its last state.
#pragma once

#include "engine/GameObject.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/rig/LensSettings.h"
#include "engine/rig/VirtualCameraBase.h"

namespace Engine::Rig {

class RigComponentBase;

class VirtualCamera : public VirtualCameraBase {
public:
    LensSettings m_Lens;

    /// The enabled component of a stage on this object, or null.
    RigComponentBase* GetComponentOfStage(eStage stage) const;
    /// The component of that type on this object, or null.
    template <typename T>
    T* GetRigComponent() const {
        return gameObject() ? gameObject()->template GetComponent<T>() : nullptr;
    }

    static void DescribeFields(FieldTable<VirtualCamera>& fields);

protected:
    void InternalUpdateCameraState(Vector3 worldUp, float deltaTime, bool previousStateIsValid) override;

private:
    bool m_ReportedBadLens = false;
};

}  // namespace Engine::Rig
