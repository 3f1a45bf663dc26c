/*
 * Records each life-cycle call in a counter, and all but the late update also take a stamp from a
 * sequence shared by the instances.
 */
#include "game/stadium/sandbox/services/SandboxTestService.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace KOVA::Services {

// Increments before returning, so the first stamp is 1 and a stored 0 means the call has not come
// yet.
std::uint64_t SandboxTestService::NextStamp() {
    static std::uint64_t s_Stamp = 0;
    return ++s_Stamp;
}

void SandboxTestService::Initialize() {
    ++m_InitializeCount;
    m_LastInitializeStamp = NextStamp();
}

void SandboxTestService::UpdateService(float deltaTime) {
    ++m_UpdateCount;
    m_LastDeltaTime = deltaTime;
    m_LastUpdateStamp = NextStamp();
}

// Takes no stamp, and shares m_LastDeltaTime with UpdateService, so the more recent of the two
// calls sets it.
void SandboxTestService::LateUpdateService(float deltaTime) {
    ++m_LateUpdateCount;
    m_LastDeltaTime = deltaTime;
}

void SandboxTestService::CleanUp() {
    ++m_CleanUpCount;
    m_LastCleanUpStamp = NextStamp();
}

void SandboxTestService::DescribeFields(Engine::FieldTable<SandboxTestService>& fields) {
    fields.Field("m_InitializationPriority", &SandboxTestService::m_InitializationPriority);
    fields.Field("m_UpdatePriority", &SandboxTestService::m_UpdatePriority);
    fields.Field("m_CleanUpPriority", &SandboxTestService::m_CleanUpPriority);
    fields.Field("m_IsHandlingPauseManager", &SandboxTestService::m_IsHandlingPauseManager);
}

}  // namespace KOVA::Services
