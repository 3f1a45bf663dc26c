#include "game/stadium/sandbox/cameras/SandboxCameraService.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Camera.h"

namespace KOVA {

Engine::Camera* SandboxCameraService::MainCamera() const {
    const Engine::Rig::CameraBrain* brain = m_FramerigBrain.get();
    Engine::Camera* camera = brain != nullptr ? brain->OutputCamera() : nullptr;
    return camera != nullptr ? camera : Engine::Camera::main();
}

void SandboxCameraService::DescribeFields(Engine::FieldTable<SandboxCameraService>& fields) {
    fields.Field("m_FramerigBrain", &SandboxCameraService::m_FramerigBrain);
}

}  // namespace KOVA
