/*
 * Shows two cars from the progression and slides the second into the first one's place. Initialize
 * picks them from a saved index and starts two asynchronous loads; each finished load parents its
 * car to an anchor, swaps in stencil materials and raises a shared count. The slide waits for both
 * that count and TryStartAnimation, in whichever order they come. Starting it saves the next
 * index, and CleanUp releases the tween, the handles and the copied materials.
 */
#include "game/menus/MainMenuGarageManager.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "framework/core/extensions/SceneNodeExtensions.h"
#include "framework/core/saving/SaveManager.h"
#include "game/audio/GameAudioEvents.h"
#include "game/challenges/VehicleProgressionManager.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/services/RacingServices.h"
#include "game/rendering/AssetLoader.h"

namespace Tamsel::Racing {

namespace {

/// The unlit stencil shader of the garage window (registered once, as the
/// shader assets are): drawn where the stencil holds "_StencilRef" by the
/// comparison "_StencilComp".
std::shared_ptr<Engine::Shader> StencilShader() {
    // Once registered, the shader is found by its key, so later cars reuse it instead of
    // registering it again.
    if (auto shader = Engine::Shader::Find(MainMenuGarageManager::SHADER_KEY)) return shader;
    Engine::Shader::Description stencil;
    stencil.name = std::string(MainMenuGarageManager::SHADER_KEY);
    stencil.properties = {
        {"_Color", Engine::ShaderPropertyType::Color, {1, 1, 1, 1}, ""},
        {"_MainTex", Engine::ShaderPropertyType::Texture, {}, "white"},
        {std::string(MainMenuGarageManager::STENCIL_REF), Engine::ShaderPropertyType::Float, {}, ""},
        {std::string(MainMenuGarageManager::STENCIL_COMP), Engine::ShaderPropertyType::Float, {8, 0, 0, 0}, ""}};
    stencil.tags = {{"RenderType", "Opaque"}, {"Queue", "Geometry"}};
    return Engine::Shader::Register(std::move(stencil));
}

}  // namespace

void MainMenuGarageManager::DescribeFields(Engine::FieldTable<MainMenuGarageManager>& f) {
    f.Field("m_NewCarAnchor", &MainMenuGarageManager::m_NewCarAnchor);
    f.Field("m_OldCarAnchor", &MainMenuGarageManager::m_OldCarAnchor);
    f.Field("m_SparkParticleFX", &MainMenuGarageManager::m_SparkParticleFX);
}

void MainMenuGarageManager::RebuildShowcaseCars() {
    // Cleared before the progression is looked up, so without one the list is empty and Initialize
    // loads nothing.
    m_ShowcaseCars.clear();
    const auto* cars = RacingServices::Get<VehicleProgressionManager>();
    if (cars == nullptr) return;
    // The progression's order is kept, because the saved index counts positions in this filtered
    // list and not in the full one.
    for (const auto& car : cars->AllCarDatas())
        if (car != nullptr && (car->IsMonsterTruck() || car->IsFeaturedLead())) m_ShowcaseCars.push_back(car);
}

void MainMenuGarageManager::Initialize(bool /*isCarInPayoff*/) {
    _played = false;
    m_LoadedCars = 0;
    auto* saves = Saving::SaveManager::Instance();
    // Without a save manager the round starts at the first car.
    m_LastLoadedIndex = saves != nullptr ? saves->Load(CURRENT_INDEX, 0) : 0;
    RebuildShowcaseCars();
    if (m_ShowcaseCars.empty()) return;
    const int count = static_cast<int>(m_ShowcaseCars.size());
    // An index past the end restarts the round, and so does a negative one, which would read before the list.
    if (m_LastLoadedIndex >= count || m_LastLoadedIndex < 0) m_LastLoadedIndex = 0;
    // Both anchors stay hidden while their cars load; TryStartAnimation shows them.
    if (Engine::Transform* anchor = m_OldCarAnchor.get()) anchor->gameObject()->SetActive(false);
    if (Engine::Transform* anchor = m_NewCarAnchor.get()) anchor->gameObject()->SetActive(false);
    m_OldCarHandleCollection = LoadCar(m_LastLoadedIndex, true);
    // The modulo wraps the second car round: with 5 cars and index 4, the old car is 4 and the new
    // one 0. With a single car both indices are 0.
    m_NewCarHandleCollection = LoadCar((m_LastLoadedIndex + 1) % count, false);
}

MainMenuGarageManager::Handle MainMenuGarageManager::LoadCar(int index, bool oldCar) {
    const std::string key = m_ShowcaseCars[static_cast<std::size_t>(index)]->VisualPath();
    // The load can finish after this manager is gone, so the callback holds a Ref and checks it
    // instead of using a bare this.
    auto onLoaded = [self = Engine::Ref<MainMenuGarageManager>(this),
                     oldCar](Assets::IAssetHandle<Engine::GameObject>& handle) {
        if (MainMenuGarageManager* manager = self.get()) manager->OnCarLoaded(handle, oldCar);
    };
    // Each handle has a caller of its own, so the same car can load into both.
    const void* caller = oldCar ? static_cast<const void*>(&m_OldCarHandleCollection) : &m_NewCarHandleCollection;
    return Assets::AssetLoaderExtension::Load(caller, key,
                                              Assets::AssetLoader::HandleCallback(caller, std::move(onLoaded)));
}

void MainMenuGarageManager::OnCarLoaded(Assets::IAssetHandle<Engine::GameObject>& handle, bool oldCar) {
    // A car without an asset is not counted, so the count stays below two and the slide does not
    // start.
    if (handle.Asset() == nullptr) return;
    const void* caller = oldCar ? static_cast<const void*>(&m_OldCarHandleCollection) : &m_NewCarHandleCollection;
    // The key is copied into the callback because ParentToAnchor needs it later, when the instance
    // is ready, to tell whether the car is a truck.
    auto done = [self = Engine::Ref<MainMenuGarageManager>(this), oldCar, key = handle.Key()](
                    Engine::GameObject* car, const Assets::AssetLoader::HandlePtr&) {
        MainMenuGarageManager* manager = self.get();
        if (manager == nullptr || car == nullptr) return;
        manager->ParentToAnchor(car, oldCar ? manager->m_OldCarAnchor.get() : manager->m_NewCarAnchor.get(), key);
        manager->ApplyStencilMaterials(car);
        // Counted only after the car is parented and has its materials, so the slide cannot start
        // with a half-prepared car.
        ++manager->m_LoadedCars;
        manager->TryPlayAnimation();
    };
    Assets::AssetLoaderExtension::InstantiateAssetAsync(caller, handle.shared_from_this(), std::move(done));
}

void MainMenuGarageManager::ParentToAnchor(Engine::GameObject* car, Engine::Transform* anchor, std::string_view key) {
    if (anchor == nullptr) return;
    // Checked before the new car is attached: an anchor with two or more children loses its first,
    // while one with a single child keeps it.
    if (anchor->childCount() > 1) Engine::Object::Destroy(anchor->GetChild(0)->gameObject());
    bool truck = false;
    // Only the path is known here, so the truck is recognised by comparing it with both visual
    // paths of each showcase truck.
    for (const auto& showcase : m_ShowcaseCars)
        if (showcase->IsMonsterTruck() && (showcase->VisualPath() == key || showcase->LowPolyVisualPath() == key))
            truck = true;
    const float scale = truck ? MONSTER_TRUCK_SCALE : 1.0f;
    // Written for ordinary cars too, so an anchor that held a truck at 0.7 goes back to 1.
    anchor->setLocalScale({scale, scale, scale});
    // The car keeps its local transform and so takes on the anchor's position and scale.
    car->transform()->SetParent(anchor, false);
    Extensions::SceneNodeExtensions::ChangeLayersRecursively(car, gameObject()->layer());
}

void MainMenuGarageManager::ApplyStencilMaterials(Engine::GameObject* car) {
    const std::shared_ptr<Engine::Shader> stencil = StencilShader();
    for (Engine::MeshRenderer* renderer : car->GetComponentsInChildren<Engine::MeshRenderer>(true)) {
        const std::shared_ptr<Engine::Material> source = renderer->sharedMaterial();
        if (source == nullptr) continue;
        // The shader is changed on a copy, since the shared source material may be in use by other
        // renderers, which would otherwise change with it.
        auto material = std::make_shared<Engine::Material>(*source);
        material->setShader(stencil);
        material->SetFloat(STENCIL_REF, static_cast<float>(STENCIL_REF_VALUE));
        material->SetFloat(STENCIL_COMP, static_cast<float>(STENCIL_COMP_EQUAL));
        renderer->setSharedMaterial(material);
        // Kept so that CleanUp can destroy the copies.
        m_NewMaterials.push_back(std::move(material));
    }
}

void MainMenuGarageManager::TryStartAnimation() {
    // After the slide has started, further calls do nothing until Initialize clears the flag.
    if (_played) return;
    if (Engine::Transform* anchor = m_OldCarAnchor.get()) anchor->gameObject()->SetActive(true);
    if (Engine::Transform* anchor = m_NewCarAnchor.get()) anchor->gameObject()->SetActive(true);
    m_CanPlay = true;
    TryPlayAnimation();
}

void MainMenuGarageManager::TryPlayAnimation() {
    // Called both by TryStartAnimation and after each loaded car; the call that finds permission
    // given and two cars loaded starts the slide.
    if (!m_CanPlay || m_LoadedCars <= 1) return;
    Engine::Transform* oldAnchor = m_OldCarAnchor.get();
    Engine::Transform* newAnchor = m_NewCarAnchor.get();
    if (oldAnchor == nullptr || newAnchor == nullptr) return;
    if (m_MoveTween.IsActive()) m_MoveTween.Kill();
    using namespace Engine::Tweening;
    m_MoveTween = Tweens::NewSequence();
    m_MoveTween.AppendInterval(TWEEN_DELAY);
    // The old car moves from its present local x, for example from 0 to 1.5. With the 0.5 s delay
    // and the 1 s move, the sequence lasts 1.5 s.
    m_MoveTween.Append(DOLocalMoveX(oldAnchor, oldAnchor->localPosition().x + OLD_CAR_MOVE, TWEEN_DURATION));
    // Joined, so both cars move at once. The target is the old anchor's world x read now, before
    // it moves, so the new car ends where the old one stood.
    m_MoveTween.Join(DOMoveX(newAnchor, oldAnchor->position().x, TWEEN_DURATION));
    _played = true;
    // Saved when the slide starts, not when it ends, so cutting it short still advances the round.
    // With 5 cars, index 4 saves 5, which the next Initialize turns back into 0.
    if (auto* saves = Saving::SaveManager::Instance()) saves->Save(CURRENT_INDEX, m_LastLoadedIndex + 1);
}

void MainMenuGarageManager::ParentNewVehicle(const std::shared_ptr<RewardDefinition>& /*reward*/, bool doPopupTween) {
    if (!doPopupTween) return;
    if (Engine::ParticleSystem* sparks = m_SparkParticleFX.get()) {
        // The sparks are moved to the old car's anchor before they play; without that anchor they
        // play where they are.
        if (Engine::Transform* anchor = m_OldCarAnchor.get()) sparks->transform()->setPosition(anchor->position());
        sparks->Play(true);
    }
    Audio::MainMenuAudioEvents::TriggerEvent(Audio::MainMenuAudioEvents::eEventType::LENS_FLARE, 0);
}

void MainMenuGarageManager::CleanUp() {
    // The tween moves the anchors, so it is stopped before the cars' handles are unloaded.
    if (m_MoveTween.IsActive()) m_MoveTween.Kill();
    // Each handle is unloaded with the caller address it was loaded under, here the address of the
    // member itself.
    Assets::AssetLoaderExtension::Unload(&m_OldCarHandleCollection, m_OldCarHandleCollection);
    Assets::AssetLoaderExtension::Unload(&m_NewCarHandleCollection, m_NewCarHandleCollection);
    for (const auto& material : m_NewMaterials)
        if (material != nullptr) Engine::Object::Destroy(material.get());
    m_NewMaterials.clear();
}

}  // namespace Tamsel::Racing
