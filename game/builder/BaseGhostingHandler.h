// What the builder's two ghosting handlers share: an occluding object is
// ghosted by switching its renderers to private duplicates of their materials
// with a ghosting shader (the grayscale variant for a grayscale look, the
// disconnected variants for a piece greyed out as off the race path; liquid
// renderers keep their look), then "_Ghosting" fades from 0 (opaque) to 1
// over FADE_TIME through the renderers' property blocks, and back; at the end
// of the fade back the renderers return to their source materials. The
// source materials are never changed. Each object is listed once in each
// list, and an object whose effect ends or is stopped starts its next fade
// from opaque.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace Engine {
class MeshRenderer;
}

namespace Tamsel::Racing {

class DisconnectedTrackEffect;
class GridObject;
class MaterialDuplicator;

class BaseGhostingHandler : public Engine::Behaviour {
public:
    static constexpr float FADE_TIME = 0.2f;
    static constexpr std::string_view GHOSTING_PROPERTY = "_Ghosting";
    static constexpr std::string_view LIQUID_SHADER_NAME = "Rallux/RXStandardWorldLiquid";
    static constexpr std::string_view GRAYSCALE_SHADER_MARK = "Grayscale";
    static constexpr std::string_view GHOSTING_SHADER_NAME = "Rallux/Ghosting";
    static constexpr std::string_view GRAYSCALE_GHOSTING_SHADER_NAME = "Rallux/GhostingGrayscale";
    static constexpr std::string_view DISCONNECTED_GHOSTING_SHADER_NAME = "Rallux/GhostingDisconnected";
    static constexpr std::string_view DISCONNECTED_GRAYSCALE_GHOSTING_SHADER_NAME =
        "Rallux/GhostingDisconnectedGrayscale";

    BaseGhostingHandler();
    ~BaseGhostingHandler() override;

    /// The four ghosting shaders, by their names (once per run).
    static void RegisterShaders();

    /// The material duplicator, the builder's camera and, in the free-play
    /// builder, its disconnected-track effect.
    virtual void Initialize();
    /// Every ghosting stopped, the duplicates and the lists dropped.
    virtual void CleanUp();
    /// Ghosts what hides the target now and fades back what no longer does.
    virtual void RefreshTargetGridObject(GridObject* target);
    /// One step of every fade.
    void UpdateEffect(float deltaTime);
    /// Every ghosted object opaque at once, its materials restored.
    void StopGhostingEffect();

    void SetGhostingVisual(GridObject* gridObject);
    void RevertGhostingVisual(GridObject* gridObject);
    void OnGhostingEffectEnded(GridObject* gridObject, bool cleanUp);

    bool IsGhosted(const GridObject* gridObject) const;
    /// The "_Ghosting" value of the object's first mesh renderer (0 without one).
    static float GhostingValue(const GridObject& gridObject);
    const std::vector<Engine::Ref<GridObject>>& GhostedGridObjects() const { return m_GhostedGridObjects; }
    const std::vector<Engine::Ref<GridObject>>& FadingOnGridObjects() const { return m_FadingOnGridObjects; }
    const std::vector<Engine::Ref<GridObject>>& FadingOffGridObjects() const { return m_FadingOffGridObjects; }
    void SetBuilderModeCamera(Engine::Camera* camera) { m_BuilderModeCamera = camera; }

    static void DescribeFields(Engine::FieldTable<BaseGhostingHandler>& fields);

protected:
    /// The top of the object's visual in world space (its local maximum corner).
    static float VisualTop(const GridObject& gridObject);
    /// The candidates a refresh looks at, and whether one hides the target.
    virtual void CollectCandidates(GridObject* target, std::vector<GridObject*>& candidates) = 0;
    virtual bool HidesTarget(const GridObject& candidate, const GridObject& target) const = 0;

    Engine::Camera* BuilderModeCamera() const { return m_BuilderModeCamera.get(); }

private:
    static std::vector<Engine::MeshRenderer*> MeshRenderersOf(const GridObject& gridObject);
    void WriteGhosting(const std::vector<Engine::MeshRenderer*>& renderers, float value);
    /// One step of the fades of a list: a positive step fades on, a negative one off.
    void StepFades(std::vector<Engine::Ref<GridObject>>& list, float step);

    std::string m_GhostingShader{GHOSTING_SHADER_NAME};
    std::string m_GrayscaleGhostingShader{GRAYSCALE_GHOSTING_SHADER_NAME};
    std::string m_DisconnectedGhostingShader{DISCONNECTED_GHOSTING_SHADER_NAME};
    std::string m_DisconnectedGrayscaleGhostingShader{DISCONNECTED_GRAYSCALE_GHOSTING_SHADER_NAME};
    std::vector<Engine::Ref<GridObject>> m_GhostedGridObjects;
    std::vector<Engine::Ref<GridObject>> m_SearchGridObjects;
    std::vector<Engine::Ref<GridObject>> m_FadingOnGridObjects;
    std::vector<Engine::Ref<GridObject>> m_FadingOffGridObjects;
    std::vector<GridObject*> m_Candidates;  // scratch of one refresh
    std::unique_ptr<MaterialDuplicator> m_MaterialDuplicator;
    Engine::Ref<Engine::Camera> m_BuilderModeCamera;
    const DisconnectedTrackEffect* m_DisconnectedTrackEffect = nullptr;  // the free-play context's own
    Engine::MaterialPropertyBlock m_PropertyBlock;
};

}  // namespace Tamsel::Racing
