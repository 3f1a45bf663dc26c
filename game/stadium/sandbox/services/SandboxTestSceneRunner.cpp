/*
 * Drives a ServicesHandler from the component's own life cycle, with m_IsRunning set only after
 * the services are initialised. Without a handler the navigation data is still added and removed,
 * and the frame calls do nothing.
 */
#include "game/stadium/sandbox/services/SandboxTestSceneRunner.h"

#include "engine/Time.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/navigation/NavMeshData.h"
#include "game/stadium/sandbox/services/ServicesHandler.h"

namespace KOVA::Services {

void SandboxTestSceneRunner::DescribeFields(Engine::FieldTable<SandboxTestSceneRunner>& fields) {
    fields.Field("m_Handler", &SandboxTestSceneRunner::m_Handler);
    fields.Field("m_NavMeshData", &SandboxTestSceneRunner::m_NavMeshData);
}

void SandboxTestSceneRunner::Start() {
    // Added before the services start, so that their Initialize can already use the navigation
    // data.
    if (m_NavMeshData) m_NavMeshDataInstance = Engine::NavMesh::AddNavMeshData(m_NavMeshData.get());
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
    // Clean-up comes before removal, so services can still find one another in the locator during
    // CleanUp.
    if (ServicesHandler* handler = m_Handler.get(); m_IsRunning && handler != nullptr) {
        m_IsRunning = false;
        handler->CleanUpServices();
        handler->RemoveServices();
    }
    // Outside the condition, since the data may have been added without a handler.
    Engine::NavMesh::RemoveNavMeshData(m_NavMeshDataInstance);
    m_NavMeshDataInstance = {};
}

}  // namespace KOVA::Services
