#include "game/stadium/sandbox/cameras/SandboxCameraService.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace KOVA {

void SandboxCameraService::DescribeFields(Engine::FieldTable<SandboxCameraService>& fields) {
    fields.Field("m_FramerigBrain", &SandboxCameraService::m_FramerigBrain);
}

}  // namespace KOVA
