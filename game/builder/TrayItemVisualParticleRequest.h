// A particle effect that a tray picture asks for: a component inside the
// picture's asset naming the effect's template by its asset link. In the
// tray the effect is loaded, hung under the request's node on its layer and
// played; when the picture goes, it is stopped and its asset given back.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/content/assets/IAssetHandle.h"
#include "game/rendering/AssetLink.h"

namespace Engine {
class GameObject;
class ParticleSystem;
}  // namespace Engine

namespace Tamsel::Racing {

class TrayItemVisualParticleRequest : public Engine::Behaviour {
public:
    /// Loads the effect at the link's resources path; it plays once it is made.
    void LoadParticleSystem();
    /// Stops the effect (its particles cleared) and unloads its asset.
    void CleanUp();

    const Assets::AssetLink& ParticleSystemAsset() const { return m_ParticleSystemAsset; }
    void SetParticleSystemAsset(Assets::AssetLink link) { m_ParticleSystemAsset = std::move(link); }
    Engine::ParticleSystem* ParticleSystem() const { return m_ParticleSystem.get(); }

    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<TrayItemVisualParticleRequest>& f);

private:
    void OnAssetLoaded(Assets::IAssetHandle<Engine::GameObject>& handle);

    Assets::AssetLink m_ParticleSystemAsset;
    Engine::Ref<Engine::ParticleSystem> m_ParticleSystem;
    std::shared_ptr<Assets::IAssetHandle<Engine::GameObject>> m_AssetHandle;
};

}  // namespace Tamsel::Racing
