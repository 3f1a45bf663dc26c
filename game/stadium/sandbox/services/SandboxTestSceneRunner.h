// Runs a test scene's sandbox services the way the stadium's scene view runs
// its own: the handler is initialised when the scene starts, updated and
// late-updated every frame with the frame time, and cleaned up and emptied
// when the runner goes. Test scenes (and their captures) use it to show the
// sandbox's services working without the stadium around them.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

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
    bool m_IsRunning = false;
};

}  // namespace KOVA::Services
