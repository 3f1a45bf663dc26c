#include "game/menus/RXSeasonalVisualsManager.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "framework/flow_ui/sprites/TamselSpriteAtlasData.h"
#include "framework/flow_ui/text/LocalizedText.h"
#include "game/framework/services/RacingServices.h"
#include "game/menus/SeasonalService.h"

namespace Tamsel::Racing {

namespace {

bool IsSet(const Engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

void SeasonsToVisualSwap::SetupTamselSprites(RXMainMenu::SeasonalID season) {
    if (season != m_SeasonalID) return;
    for (const TamselSpriteToName& swap : m_TamselSpriteToNames) {
        Sprites::TamselSprite* sprite = swap.m_Sprite.get();
        if (sprite == nullptr) continue;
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
    // Seam: the seasonal materials loaded by catalog key onto their renderers; the menus' seasonal visuals (subsystem 14).
    for (const ButtonSpriteSwap& swap : m_ButtonSpriteSwaps) {
        UI::UIButton* button = swap.m_Button.get();
        if (button == nullptr) continue;
        if (!swap.m_SpriteUp.empty() || !swap.m_SpriteDown.empty()) {
            if (Sprites::TamselSprite* face = button->Sprite.get())
                face->SwitchCollectionAndSprite(swap.m_NewAtlas, swap.m_SpriteUp);
            button->ButtonUpSpriteName = swap.m_SpriteUp;
            button->ButtonDownSpriteName = swap.m_SpriteDown;
        }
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

void SeasonsToVisualSwap::CleanUp() {
    for (const EnableParticle& particle : m_EnableParticles)
        if (Engine::GameObject* node = particle.m_ParticleSystem.get()) node->SetActive(false);
}

void RXSeasonalVisualsManager::Initialize() {
    const auto* seasons = RacingServices::Get<SeasonalService>();
    RXMainMenu::SeasonalID season =
        seasons != nullptr ? seasons->ActiveSeasonalIDValue() : RXMainMenu::SeasonalID::NONE;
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

void SeasonsToVisualSwap::DescribeFields(Engine::FieldTable<SeasonsToVisualSwap>& f) {
    f.Field("m_Name", &SeasonsToVisualSwap::m_Name);
    f.Field("m_SeasonalID", &SeasonsToVisualSwap::m_SeasonalID);
    f.Field("m_TamselSpriteToNames", &SeasonsToVisualSwap::m_TamselSpriteToNames);
    f.Field("m_ButtonSpriteSwaps", &SeasonsToVisualSwap::m_ButtonSpriteSwaps);
    f.Field("m_LocalizedTextSwaps", &SeasonsToVisualSwap::m_LocalizedTextSwaps);
    f.Field("m_EnableParticles", &SeasonsToVisualSwap::m_EnableParticles);
}

void RXSeasonalVisualsManager::DescribeFields(Engine::FieldTable<RXSeasonalVisualsManager>& f) {
    f.Field("m_SeasonsToVisualSwaps", &RXSeasonalVisualsManager::m_SeasonsToVisualSwaps);
}

}  // namespace Tamsel::Racing
