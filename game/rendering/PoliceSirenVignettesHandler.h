// The flashing police-siren overlay of a racing camera: a red and a blue
// quad fading in and out one after the other, a second each cycle, until
// hidden, when both fade out together.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/Tween.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace Tamsel::Racing {

class PoliceSirenVignettesHandler : public Engine::Behaviour {
public:
    static constexpr float MAX_ALPHA = 1.0f;
    static constexpr float MIN_ALPHA = 0.0f;
    static constexpr float TOGGLE_EACH_SIDE_DURATION = 0.25f;

    Engine::Ref<Engine::Renderer> m_RedMeshRenderer;
    Engine::Ref<Engine::Renderer> m_BlueMeshRenderer;

    void Initialize() { DuplicateMaterials(); }
    void CleanUp();
    void ShowPoliceSirenCameraVignette();
    void HidePoliceSirenCameraVignette();
    bool IsBusy() const { return m_PoliceSirenSequence.IsActive() && m_PoliceSirenSequence.IsPlaying(); }

    Engine::Material* RedMaterial() const { return m_RedMaterialCopy.get(); }
    Engine::Material* BlueMaterial() const { return m_BlueMaterialCopy.get(); }

    static void DescribeFields(Engine::FieldTable<PoliceSirenVignettesHandler>& fields);

protected:
    void OnDestroy() override { m_PoliceSirenSequence.Kill(); }

private:
    void DuplicateMaterials();
    void DestroyMaterials();

    std::shared_ptr<Engine::Material> m_RedMaterialCopy;
    std::shared_ptr<Engine::Material> m_BlueMaterialCopy;
    Engine::Tweening::Sequence m_PoliceSirenSequence;
};

}  // namespace Tamsel::Racing
