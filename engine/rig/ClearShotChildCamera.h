// A virtual camera that a clear-shot rig chooses between.
// Stand-in: the virtual-camera rig (shot quality, priorities, blends and the brain that drives the camera).
// Pieces carry such cameras for the race's cinematic camera; here a camera
// is only held and gathered: its priority is what the rig would sort by.
#pragma once

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Engine::Rig {

class ClearShotChildCamera : public Behaviour {
public:
    int Priority() const { return m_Priority; }
    void SetPriority(int priority) { m_Priority = priority; }

    static void DescribeFields(FieldTable<ClearShotChildCamera>& fields) {
        fields.Field("m_Priority", &ClearShotChildCamera::m_Priority);
    }

private:
    int m_Priority = 10;
};

}  // namespace Engine::Rig
