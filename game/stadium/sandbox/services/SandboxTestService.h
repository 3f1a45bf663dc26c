// A sandbox service for test scenes: its priorities and pause flag are set
// in the scene, and it counts the calls it receives, so that a scene (and a
// capture of it) shows the order in which the handler drives its services.
#pragma once

#include <cstdint>

#include "engine/content/FieldTableFwd.h"
#include "game/stadium/sandbox/services/SerializedService.h"

namespace KOVA::Services {

class SandboxTestService : public SerializedService {
public:
    eServiceInitializationPriority InitializationPriority() const override { return m_InitializationPriority; }
    eServiceUpdatePriority UpdatePriority() const override { return m_UpdatePriority; }
    eServiceCleanUpPriority CleanUpPriority() const override { return m_CleanUpPriority; }
    bool IsHandlingPauseManager() const override { return m_IsHandlingPauseManager; }
    void Initialize() override;
    void UpdateService(float deltaTime) override;
    void LateUpdateService(float deltaTime) override;
    void CleanUp() override;

    void SetPriorities(eServiceInitializationPriority initialization, eServiceUpdatePriority update,
                       eServiceCleanUpPriority cleanUp) {
        m_InitializationPriority = initialization;
        m_UpdatePriority = update;
        m_CleanUpPriority = cleanUp;
    }
    void SetIsHandlingPauseManager(bool value) { m_IsHandlingPauseManager = value; }

    /// What the service was told, and when: each call takes the next number
    /// of one counter shared by every test service, so that the calls of
    /// several services can be ordered.
    int InitializeCount() const { return m_InitializeCount; }
    int UpdateCount() const { return m_UpdateCount; }
    int LateUpdateCount() const { return m_LateUpdateCount; }
    int CleanUpCount() const { return m_CleanUpCount; }
    float LastDeltaTime() const { return m_LastDeltaTime; }
    std::uint64_t LastInitializeStamp() const { return m_LastInitializeStamp; }
    std::uint64_t LastUpdateStamp() const { return m_LastUpdateStamp; }
    std::uint64_t LastCleanUpStamp() const { return m_LastCleanUpStamp; }

    static void DescribeFields(Engine::FieldTable<SandboxTestService>& fields);

private:
    static std::uint64_t NextStamp();

    eServiceInitializationPriority m_InitializationPriority = eServiceInitializationPriority::MaterialDuplicator;
    eServiceUpdatePriority m_UpdatePriority = eServiceUpdatePriority::MaterialDuplicator;
    eServiceCleanUpPriority m_CleanUpPriority = eServiceCleanUpPriority::MaterialDuplicator;
    bool m_IsHandlingPauseManager = true;
    int m_InitializeCount = 0;
    int m_UpdateCount = 0;
    int m_LateUpdateCount = 0;
    int m_CleanUpCount = 0;
    float m_LastDeltaTime = 0.0f;
    std::uint64_t m_LastInitializeStamp = 0;
    std::uint64_t m_LastUpdateStamp = 0;
    std::uint64_t m_LastCleanUpStamp = 0;
};

}  // namespace KOVA::Services
