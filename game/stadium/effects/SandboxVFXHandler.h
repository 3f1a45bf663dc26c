// The sandbox's particle effects: the named pools of the scene, set up when
// the service is initialised and let go at its clean-up. Behaviours take
// pooled effects from its provider by name.
#pragma once

#include <vector>

#include "engine/content/FieldTableFwd.h"
#include "game/rendering/ParticleProvider.h"
#include "game/stadium/sandbox/services/SerializedService.h"

namespace KOVA::Services {

class SandboxVFXHandler : public SerializedService {
public:
    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::SandboxVFXHandler;
    }
    eServiceUpdatePriority UpdatePriority() const override { return eServiceUpdatePriority::SandboxVFXHandler; }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::SandboxVFXHandler; }

    void Initialize() override;
    void CleanUp() override;
    void OnPause() {}
    void OnResume() {}

    Tamsel::Racing::ParticleProvider* ParticleProvider() { return &m_ParticleProvider; }
    std::vector<Tamsel::Racing::sParticlePool>& ParticlePools() { return m_ParticlePools; }

    static void DescribeFields(Engine::FieldTable<SandboxVFXHandler>& fields);

private:
    std::vector<Tamsel::Racing::sParticlePool> m_ParticlePools;  // set in the scene
    Tamsel::Racing::ParticleProvider m_ParticleProvider;
};

}  // namespace KOVA::Services
