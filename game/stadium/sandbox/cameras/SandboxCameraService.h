// The sandbox's camera service, as the sequence binding sees it.
// Stand-in: the sandbox cameras, their zones and the rig they drive.
// It holds only the rig brain that sequences bind their camera tracks to
// and the service's place among the sandbox services (the one service that
// still runs while the game is paused).
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/rig/CameraBrain.h"
#include "game/stadium/sandbox/services/SerializedService.h"

namespace Engine {
class Camera;
}  // namespace Engine

namespace KOVA {

class SandboxCameraService : public Services::SerializedService {
public:
    Services::eServiceInitializationPriority InitializationPriority() const override {
        return Services::eServiceInitializationPriority::Camera;
    }
    Services::eServiceUpdatePriority UpdatePriority() const override {
        return Services::eServiceUpdatePriority::Camera;
    }
    Services::eServiceCleanUpPriority CleanUpPriority() const override {
        return Services::eServiceCleanUpPriority::Camera;
    }
    bool IsHandlingPauseManager() const override { return false; }

    /// The rig brain of the sandbox's cameras, or null.
    Engine::Rig::CameraBrain* FramerigBrain() const { return m_FramerigBrain.get(); }
    void SetFramerigBrain(Engine::Rig::CameraBrain* brain) { m_FramerigBrain = brain; }
    /// The camera the rig drives, else the scene's main camera.
    Engine::Camera* MainCamera() const;

    static void DescribeFields(Engine::FieldTable<SandboxCameraService>& fields);

private:
    Engine::Ref<Engine::Rig::CameraBrain> m_FramerigBrain;
};

}  // namespace KOVA
