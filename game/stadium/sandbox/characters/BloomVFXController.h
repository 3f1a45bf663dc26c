// Fades the bloom colour of one renderer of the truck in when a dynamic
// visual of its type is shown and out when it is hidden.
#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/Tween.h"
#include "engine/render/MeshRenderer.h"
#include "game/stadium/sandbox/characters/BaseCharacterController.h"
#include "game/stadium/sandbox/characters/DynamicCharacterVisual.h"

namespace KOVA::Characters {

class BloomVFXController : public BaseCharacterController, public IDynamicCharacterVisual {
public:
    std::string m_VisualType = "NONE";
    float m_ShowDuration = 0.25f;

    void SetRenderer(Engine::MeshRenderer* renderer) { m_Renderer = renderer; }

    void Initialize(Character* character) override;
    void CleanUp() override;
    void ToggleVisualVisibility(const eDynamicCharacterVisualType& visualType, bool shouldBeVisible) override;
    /// Completes and forgets the running fade.
    void KillTweener();

    static void DescribeFields(Engine::FieldTable<BloomVFXController>& fields);

private:
    Engine::Ref<Engine::MeshRenderer> m_Renderer;
    Engine::Tweening::Tween m_Tweener;
};

}  // namespace KOVA::Characters
