/*
 * Dresses a scene for the active season by replacing sprites, materials, button faces and text
 * keys and by switching on particle nodes. The manager picks one season and offers it to each
 * entry in its list, and only entries made for that season act on it. Most changes happen at once,
 * but materials come through the asset loader, and each material swap holds its handle until it is
 * released. CleanUp takes the materials off again and switches the particle nodes off.
 */
#include "game/menus/RXSeasonalVisualsManager.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "framework/content/assets/IAssetHandle.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "framework/flow_ui/sprites/TamselSpriteAtlasData.h"
#include "framework/flow_ui/text/LocalizedText.h"
#include "game/framework/services/RacingServices.h"
#include "game/menus/SeasonalService.h"
#include "game/rendering/AssetLoader.h"

namespace Tamsel::Racing {

namespace {

// One component that is NaN or infinite marks the whole vector as not set. Zero counts as set, so
// a scale of 0, 0, 0 would be applied.
bool IsSet(const Engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

void SeasonsToVisualSwap::SetupTamselSprites(RXMainMenu::SeasonalID season) {
    // Several entries may carry the same season; they all apply, in list order.
    if (season != m_SeasonalID) return;
    for (const TamselSpriteToName& swap : m_TamselSpriteToNames) {
        Sprites::TamselSprite* sprite = swap.m_Sprite.get();
        if (sprite == nullptr) continue;
        // An empty sprite name means that the sprite is hidden for this season. The position,
        // rotation and scale below are still applied to it.
        if (swap.m_SpriteId.empty()) {
            sprite->gameObject()->SetActive(false);
        } else {
            sprite->SwitchCollectionAndSprite(swap.m_NewAtlas, swap.m_SpriteId);
        }
        Engine::Transform* transform = sprite->transform();
        if (IsSet(swap.m_LocalPosition)) transform->setLocalPosition(swap.m_LocalPosition);
        if (IsSet(swap.m_LocalRotation)) transform->setLocalEulerAngles(swap.m_LocalRotation);
        if (IsSet(swap.m_LocalScale)) transform->setLocalScale(swap.m_LocalScale);
    }
    // Load stores a handle in the swap, so this loop needs the elements themselves, not const
    // references or copies.
    for (MaterialSwap& swap : m_MaterialSwaps) swap.Load();
    for (const ButtonSpriteSwap& swap : m_ButtonSpriteSwaps) {
        UI::UIButton* button = swap.m_Button.get();
        if (button == nullptr) continue;
        // One name of the pair is enough to replace both, so an entry that changes only one state
        // must still give the other name. With both empty the button's face is left alone.
        if (!swap.m_SpriteUp.empty() || !swap.m_SpriteDown.empty()) {
            if (Sprites::TamselSprite* face = button->Sprite.get())
                face->SwitchCollectionAndSprite(swap.m_NewAtlas, swap.m_SpriteUp);
            // The names are stored on the button as well as shown, so that later changes of state
            // use the season's sprites.
            button->ButtonUpSpriteName = swap.m_SpriteUp;
            button->ButtonDownSpriteName = swap.m_SpriteDown;
        }
        // The icon follows the same rule separately and draws from the same atlas as the face.
        if (!swap.m_IconUp.empty() || !swap.m_IconDown.empty()) {
            if (Sprites::TamselSprite* icon = button->IconSprite.get())
                icon->SwitchCollectionAndSprite(swap.m_NewAtlas, swap.m_IconUp);
            button->IconEnableSpriteName = swap.m_IconUp;
            button->IconDisableSpriteName = swap.m_IconDown;
        }
    }
    for (const LocalizedTextSwap& swap : m_LocalizedTextSwaps)
        if (UI::Components::Text::LocalizedText* text = swap.m_LocalizedText.get()) text->SetKey(swap.m_LocalizedKey);
    for (const EnableParticle& particle : m_EnableParticles)
        if (Engine::GameObject* node = particle.m_ParticleSystem.get()) node->SetActive(true);
}

// Runs for entries of every season, not just the active one: swaps that loaded nothing have
// nothing to release, and their particle nodes are simply set inactive. Sprite, button and text
// changes stay in place.
void SeasonsToVisualSwap::CleanUp() {
    for (MaterialSwap& swap : m_MaterialSwaps) swap.Release();
    for (const EnableParticle& particle : m_EnableParticles)
        if (Engine::GameObject* node = particle.m_ParticleSystem.get()) node->SetActive(false);
}

void RXSeasonalVisualsManager::Initialize() {
    const auto* seasons = RacingServices::Get<SeasonalService>();
    RXMainMenu::SeasonalID season =
        seasons != nullptr ? seasons->ActiveSeasonalIDValue() : RXMainMenu::SeasonalID::NONE;
    // A missing service and a service without an active season both end up here, so SKYVANE is the
    // default look.
    if (season == RXMainMenu::SeasonalID::NONE) season = RXMainMenu::SeasonalID::SKYVANE;
    for (SeasonsToVisualSwap& swap : m_SeasonsToVisualSwaps) swap.SetupTamselSprites(season);
}

void RXSeasonalVisualsManager::CleanUp() {
    for (SeasonsToVisualSwap& swap : m_SeasonsToVisualSwaps) swap.CleanUp();
}

void SeasonsToVisualSwap::TamselSpriteToName::DescribeFields(Engine::FieldTable<TamselSpriteToName>& f) {
    f.Field("m_Sprite", &TamselSpriteToName::m_Sprite);
    f.Field("m_NewAtlas", &TamselSpriteToName::m_NewAtlas);
    f.Field("m_SpriteId", &TamselSpriteToName::m_SpriteId);
    f.Field("m_LocalPosition", &TamselSpriteToName::m_LocalPosition);
    f.Field("m_LocalRotation", &TamselSpriteToName::m_LocalRotation);
    f.Field("m_LocalScale", &TamselSpriteToName::m_LocalScale);
}

// A handle already held stops a second load. The loader's callbacks point at this object, so the
// swap must keep its address until Release; growing or reordering the list in between would break
// them.
void SeasonsToVisualSwap::MaterialSwap::Load() {
    if (m_Handle != nullptr || m_Renderer.get() == nullptr || m_MaterialKey.empty()) return;
    using Handle = Assets::IAssetHandle<Engine::Material>;
    // A handle already loaded completes inside LoadAsset, so the handle is kept from the callback too.
    m_Handle = Assets::AssetLoader::Instance().LoadAsset<Engine::Material>(
        this, m_MaterialKey, Tamsel::Delegate<void(Handle&)>(this, &MaterialSwap::OnLoaded),
        Tamsel::Delegate<void(Handle&)>(this, &MaterialSwap::OnUnloaded));
}

void SeasonsToVisualSwap::MaterialSwap::OnLoaded(Assets::IAssetHandle<Engine::Material>& handle) {
    Engine::Material* material = handle.Asset();
    Engine::Renderer* renderer = m_Renderer.get();
    if (material == nullptr || renderer == nullptr) return;  // no material: the renderer keeps its own
    // The renderer's material is remembered only while nothing is applied. On a repeated load it
    // would otherwise save the season's material as the one to go back to.
    if (m_Applied == nullptr) m_PreviousMaterial = renderer->sharedMaterial();
    // The handle owns the material: the renderer's pointer shares the handle's
    // lifetime, and the swap takes the material off before the handle unloads it.
    std::shared_ptr<Assets::IAssetHandle<>> owner = handle.shared_from_this();
    // This shared_ptr form points at the material but counts references on the handle, so letting
    // go of it never deletes the material directly.
    renderer->setSharedMaterial(std::shared_ptr<Engine::Material>(std::move(owner), material));
    // Kept as a plain pointer because it serves only as a mark to compare with; it owns nothing.
    m_Applied = material;
}

// The material is about to go or has gone with its handle, so the renderer must not keep it.
void SeasonsToVisualSwap::MaterialSwap::OnUnloaded(Assets::IAssetHandle<Engine::Material>& /*handle*/) {
    RestorePrevious();
}

void SeasonsToVisualSwap::MaterialSwap::RestorePrevious() {
    if (m_Applied == nullptr) return;
    Engine::Renderer* renderer = m_Renderer.get();
    // If other code has given the renderer another material since, that one stays. The remembered
    // material is dropped either way.
    if (renderer != nullptr && renderer->sharedMaterial().get() == m_Applied)
        renderer->setSharedMaterial(m_PreviousMaterial);
    m_PreviousMaterial.reset();
    m_Applied = nullptr;
}

// The order matters: the renderer gets its old material back while the season's one is still
// loaded, then the callbacks are removed, and only then is the handle unloaded. A second call
// finds nothing applied and no handle, and does nothing.
void SeasonsToVisualSwap::MaterialSwap::Release() {
    RestorePrevious();
    if (m_Handle == nullptr) return;
    using Handle = Assets::IAssetHandle<Engine::Material>;
    // The delegates are built from the same object and methods as in Load, which is what lets them
    // match the ones to remove.
    m_Handle->Loaded -= Tamsel::Delegate<void(Handle&)>(this, &MaterialSwap::OnLoaded);
    m_Handle->Unloaded -= Tamsel::Delegate<void(Handle&)>(this, &MaterialSwap::OnUnloaded);
    Assets::AssetLoader::Instance().Unload(this, m_Handle);
    m_Handle.reset();
}

// Only the renderer and the key are described. The handle, the applied material and the previous
// one are running state that Load and the callbacks fill in.
void SeasonsToVisualSwap::MaterialSwap::DescribeFields(Engine::FieldTable<MaterialSwap>& f) {
    f.Field("m_Renderer", &MaterialSwap::m_Renderer);
    f.Field("m_MaterialKey", &MaterialSwap::m_MaterialKey);
}

void SeasonsToVisualSwap::ButtonSpriteSwap::DescribeFields(Engine::FieldTable<ButtonSpriteSwap>& f) {
    f.Field("m_Button", &ButtonSpriteSwap::m_Button);
    f.Field("m_NewAtlas", &ButtonSpriteSwap::m_NewAtlas);
    f.Field("m_SpriteUp", &ButtonSpriteSwap::m_SpriteUp);
    f.Field("m_SpriteDown", &ButtonSpriteSwap::m_SpriteDown);
    f.Field("m_IconUp", &ButtonSpriteSwap::m_IconUp);
    f.Field("m_IconDown", &ButtonSpriteSwap::m_IconDown);
}

void SeasonsToVisualSwap::LocalizedTextSwap::DescribeFields(Engine::FieldTable<LocalizedTextSwap>& f) {
    f.Field("m_LocalizedText", &LocalizedTextSwap::m_LocalizedText);
    f.Field("m_LocalizedKey", &LocalizedTextSwap::m_LocalizedKey);
}

void SeasonsToVisualSwap::EnableParticle::DescribeFields(Engine::FieldTable<EnableParticle>& f) {
    f.Field("m_ParticleSystem", &EnableParticle::m_ParticleSystem);
}

// The lists hold the nested structs, which describe their own fields above, so a new field in one
// of them belongs in that struct's function.
void SeasonsToVisualSwap::DescribeFields(Engine::FieldTable<SeasonsToVisualSwap>& f) {
    f.Field("m_Name", &SeasonsToVisualSwap::m_Name);
    f.Field("m_SeasonalID", &SeasonsToVisualSwap::m_SeasonalID);
    f.Field("m_TamselSpriteToNames", &SeasonsToVisualSwap::m_TamselSpriteToNames);
    f.Field("m_MaterialSwaps", &SeasonsToVisualSwap::m_MaterialSwaps);
    f.Field("m_ButtonSpriteSwaps", &SeasonsToVisualSwap::m_ButtonSpriteSwaps);
    f.Field("m_LocalizedTextSwaps", &SeasonsToVisualSwap::m_LocalizedTextSwaps);
    f.Field("m_EnableParticles", &SeasonsToVisualSwap::m_EnableParticles);
}

void RXSeasonalVisualsManager::DescribeFields(Engine::FieldTable<RXSeasonalVisualsManager>& f) {
    f.Field("m_SeasonsToVisualSwaps", &RXSeasonalVisualsManager::m_SeasonsToVisualSwaps);
}

}  // namespace Tamsel::Racing
