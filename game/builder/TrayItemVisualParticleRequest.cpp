/*
 * Makes and plays the particle effect named by an asset link. LoadParticleSystem requests the
 * template, and OnAssetLoaded copies it under this node and starts it, whether the load finishes
 * at once or later. The asset handle is held while the effect is in use and given back by CleanUp
 * or OnDestroy, whichever comes first.
 */
#include "game/builder/TrayItemVisualParticleRequest.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/logging/Detamsel.h"
#include "game/rendering/AssetLoader.h"
#include "game/rendering/SceneNodeUtility.h"

namespace Tamsel::Racing {

namespace {

constexpr std::string_view kParticleRequestLogTag = "TrayItemVisual";

}  // namespace

void TrayItemVisualParticleRequest::LoadParticleSystem() {
    // A load under way or an effect already made turns a repeated call into a no-op, so no second
    // copy is made.
    if (m_AssetHandle != nullptr || m_ParticleSystem.get() != nullptr) return;
    const std::string path = m_ParticleSystemAsset.RessourcesPath();
    if (path.empty()) return;
    // The load can finish after this component is destroyed; the callback then gets null from the
    // Ref and does nothing.
    Engine::Ref<TrayItemVisualParticleRequest> self(this);
    m_AssetHandle = AssetLoaderExtension::LoadAtPath<Engine::GameObject>(
        this, path,
        Tamsel::Delegate<void(Assets::IAssetHandle<Engine::GameObject>&)>(
            [self](Assets::IAssetHandle<Engine::GameObject>& handle) {
                if (TrayItemVisualParticleRequest* request = self.get()) request->OnAssetLoaded(handle);
            }));
    // Covers an asset that is already loaded when LoadAtPath returns. The last test skips the call
    // if the callback has made the effect by then.
    if (m_AssetHandle != nullptr && m_AssetHandle->IsLoaded() && m_ParticleSystem.get() == nullptr)
        OnAssetLoaded(*m_AssetHandle);
}

void TrayItemVisualParticleRequest::OnAssetLoaded(Assets::IAssetHandle<Engine::GameObject>& handle) {
    if (m_ParticleSystem.get() != nullptr) return;
    // A missing asset or one that is not a GameObject gives null here, and null passes down
    // through copy and particles, so one branch handles these failures and a template without a
    // ParticleSystem.
    const auto* original = dynamic_cast<const Engine::GameObject*>(handle.Asset());
    Engine::GameObject* copy = original != nullptr ? Engine::Instantiate(original, transform()) : nullptr;
    Engine::ParticleSystem* particles = copy != nullptr ? copy->GetComponent<Engine::ParticleSystem>() : nullptr;
    if (particles == nullptr) {
        Debugging::Detamsel::LogWarningFormat(kParticleRequestLogTag,
                                              "The picture's effect {0} could not be made; it plays none.",
                                              m_ParticleSystemAsset.AssetPath());
        // Only the template without a ParticleSystem gets here with a copy; it would otherwise
        // stay under the node unused.
        if (copy != nullptr) Engine::Object::Destroy(copy);
        return;
    }
    Rendering::Highlights::SceneNodeUtility::SetLayer(copy, gameObject()->layer());
    copy->transform()->setLocalPosition(Engine::Vector3::zero);
    copy->transform()->setLocalRotation(Engine::Quaternion::identity);
    copy->transform()->setLocalScale(Engine::Vector3::one);
    m_ParticleSystem = particles;
    particles->Play(true);
}

// Stops the effect before its asset is given back. The handle is then null, so a following
// OnDestroy does not unload it a second time.
void TrayItemVisualParticleRequest::CleanUp() {
    if (Engine::ParticleSystem* particles = m_ParticleSystem.get())
        particles->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    if (m_AssetHandle != nullptr) AssetLoaderExtension::Unload(this, m_AssetHandle);
    m_AssetHandle = nullptr;
}

void TrayItemVisualParticleRequest::OnDestroy() {
    if (m_AssetHandle != nullptr) AssetLoaderExtension::Unload(this, m_AssetHandle);
    m_AssetHandle = nullptr;
}

void TrayItemVisualParticleRequest::DescribeFields(Engine::FieldTable<TrayItemVisualParticleRequest>& f) {
    f.Field("m_ParticleSystemAsset", &TrayItemVisualParticleRequest::m_ParticleSystemAsset);
}

}  // namespace Tamsel::Racing
