#include "game/stadium/sandbox/services/SandboxTestSceneRunner.h"

#include "engine/Time.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/stadium/sandbox/services/ServicesHandler.h"

namespace KOVA::Services {

void SandboxTestSceneRunner::DescribeFields(Engine::FieldTable<SandboxTestSceneRunner>& fields) {
    fields.Field("m_Handler", &SandboxTestSceneRunner::m_Handler);
}

void SandboxTestSceneRunner::Start() {
    ServicesHandler* handler = m_Handler.get();
    if (handler == nullptr) return;
    handler->InitializeServices();
    m_IsRunning = true;
}

void SandboxTestSceneRunner::Update() {
    if (ServicesHandler* handler = m_Handler.get(); m_IsRunning && handler != nullptr)
        handler->UpdateServices(Engine::Time::deltaTime());
}

void SandboxTestSceneRunner::LateUpdate() {
    if (ServicesHandler* handler = m_Handler.get(); m_IsRunning && handler != nullptr)
        handler->LateUpdateServices(Engine::Time::deltaTime());
}

void SandboxTestSceneRunner::OnDestroy() {
    ServicesHandler* handler = m_Handler.get();
    if (!m_IsRunning || handler == nullptr) return;
    m_IsRunning = false;
    handler->CleanUpServices();
    handler->RemoveServices();
}

}  // namespace KOVA::Services
