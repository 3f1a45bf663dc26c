// The door-impact overlay of a racing camera: circles that fade in and grow
// one after another from their authored sizes across the screen; hiding
// switches them off at once.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace Tamsel::Racing {

class DoorImpactVignettesHandler : public Engine::Behaviour {
public:
    static constexpr std::string_view COLOR_KEY = "_Color";
    static constexpr float DELAY_BETWEEN_CIRCLES = 0.15f;
    static constexpr float CIRCLES_SCALE_DELAY = 0.75f;
    static constexpr float FADE_DELAY = 0.5f;
    static constexpr Engine::Vector3 MAX_CIRCLE_SIZE{5000.0f, 5000.0f, 1.0f};

    std::vector<Engine::Ref<Engine::Renderer>> m_CircleVignettes;

    void Initialize();
    void CleanUp();
    void ShowDoorImpactCameraVignette();
    void HideDoorImpactCameraVignette();
    bool IsBusy() const;

    Engine::Material* CircleMaterial() const { return m_CopiedCircleMaterial.get(); }

    static void DescribeFields(Engine::FieldTable<DoorImpactVignettesHandler>& fields);

protected:
    void OnDestroy() override { KillTweens(); }

private:
    void SetAlpha(float value);
    void KillTweens();
    void SetRenderersActive(bool active);

    std::shared_ptr<Engine::Material> m_CopiedCircleMaterial;  // one copy for every circle
    Engine::Tweening::Tween m_FadeTween;
    Engine::Tweening::Sequence m_CircleResizeTween;
    std::vector<Engine::Vector3> m_DefaultCircleScales;  // the circles' authored scales, in order
};

}  // namespace Tamsel::Racing
