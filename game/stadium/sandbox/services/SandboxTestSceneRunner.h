// Runs a test scene's sandbox services the way the stadium's scene view runs
// its own: the handler is initialised when the scene starts, updated and
// late-updated every frame with the frame time, and cleaned up and emptied
// when the runner goes. Test scenes (and their captures) use it to show the
// sandbox's services working without the stadium around them. A scene that
// bakes its own navigation names the data here: it joins the navigation
// world when the scene starts and leaves it with the runner.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/navigation/NavMesh.h"

namespace Engine {
class NavMeshData;
}  // namespace Engine

namespace KOVA::Services {

class ServicesHandler;

class SandboxTestSceneRunner : public Engine::Behaviour {
public:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void SetHandler(ServicesHandler* handler) { m_Handler = handler; }

    static void DescribeFields(Engine::FieldTable<SandboxTestSceneRunner>& fields);

private:
    Engine::Ref<ServicesHandler> m_Handler;
    std::shared_ptr<Engine::NavMeshData> m_NavMeshData;
    Engine::NavMeshDataInstance m_NavMeshDataInstance;
    bool m_IsRunning = false;
};

}  // namespace KOVA::Services
