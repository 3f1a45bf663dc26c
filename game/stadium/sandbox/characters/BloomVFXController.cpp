/*
 * Tweens the bloom colour on one renderer's material between black and the colour in the
 * character's definition. Initialize sets black at once, without a fade; after that
 * ToggleVisualVisibility starts the fades, and m_Tweener holds one at a time so that KillTweener
 * can finish it before the next begins or the controller is cleaned up.
 */
#include "game/stadium/sandbox/characters/BloomVFXController.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/MaterialTweens.h"
#include "engine/render/Material.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/CharacterDefinition.h"
#include "game/stadium/sandbox/utilities/ShaderConstants.h"

namespace KOVA::Characters {

namespace {

constexpr Engine::Color NoBloom{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

void BloomVFXController::Initialize(Character* character) {
    BaseCharacterController::Initialize(character);
    if (Engine::MeshRenderer* renderer = m_Renderer.get())
        if (const auto material = renderer->material())
            material->SetColor(ShaderConstants::CommonKeys::BLOOM_INTENSITY, NoBloom);
}

void BloomVFXController::CleanUp() {
    KillTweener();
    BaseCharacterController::CleanUp();
}

void BloomVFXController::KillTweener() {
    if (m_Tweener.IsActive()) m_Tweener.Complete();
    m_Tweener = {};
}

// A call for another visual type, or one without a renderer or material, returns before
// KillTweener and so leaves a running fade alone.
void BloomVFXController::ToggleVisualVisibility(const eDynamicCharacterVisualType& visualType, bool shouldBeVisible) {
    Engine::MeshRenderer* renderer = m_Renderer.get();
    if (renderer == nullptr || visualType.Value() != m_VisualType) return;
    const auto material = renderer->material();
    if (!material) return;
    // The old fade has to end first, or two tweens would write the same colour property at once.
    KillTweener();
    const Character* character = m_Character.get();
    const CharacterDefinition* definition = character != nullptr ? character->GetCharacterDefinition() : nullptr;
    // Without a character or a definition, showing also fades to NoBloom, so the visual stays
    // dark.
    const Engine::Color shown = definition != nullptr ? definition->BloomIntensityColor() : NoBloom;
    m_Tweener = Engine::Tweening::DOColor(material.get(), shouldBeVisible ? shown : NoBloom,
                                          ShaderConstants::CommonKeys::BLOOM_INTENSITY, m_ShowDuration);
}

void BloomVFXController::DescribeFields(Engine::FieldTable<BloomVFXController>& fields) {
    fields.Field("m_VisualType", &BloomVFXController::m_VisualType);
    fields.Field("m_Renderer", &BloomVFXController::m_Renderer);
    fields.Field("m_ShowDuration", &BloomVFXController::m_ShowDuration);
}

}  // namespace KOVA::Characters
