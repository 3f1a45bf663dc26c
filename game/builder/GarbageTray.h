// The trash icon of the builder screen. While the player drags a placed
// piece, car or decoration the trash panel slides in; when the dragged
// object's screen rectangle overlaps the trash zone a grey, shaking miniature
// of it shows on the icon, the icon lights up and the object's highlight
// turns to the invalid colour. Letting go there deletes the object: the
// miniature shrinks away with an explosion and the delete sound plays. An
// object the grid refuses to delete goes back to its place. It is the first
// behaviour the grid offers a released object to.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"
#include "game/grid/IGridObjectTouchBehaviour.h"

namespace Engine {
class BoxCollider;
class Camera;
class MeshRenderer;
}  // namespace Engine

namespace Tamsel::Racing {

class EliteUIPanel;
class GridObject;
class MaterialDuplicator;
namespace Rendering::Highlights {
class Highlight;
}
}  // namespace Tamsel::Racing

namespace Tamsel::Sprites {
class TamselSprite;
}

namespace Tamsel::Racing {

class GarbageTray : public Engine::Behaviour, public IGridObjectTouchBehaviour {
public:
    static constexpr std::string_view GRAY_SCALE_ON_KEY = "_GrayScaleOn";
    static constexpr std::string_view VISUAL_COPY_NAME = "GridObjectUIVisualCopy";
    static constexpr std::string_view GARBAGE_ICON_OFF = "UI_Icon_Trash_Off_GS";
    static constexpr std::string_view GARBAGE_ICON_ON = "UI_Icon_Trash_On_GS";
    static constexpr Engine::Color GARBAGE_ON_COLOR{70.0f / 255.0f, 0.0f, 0.0f, 1.0f};
    static constexpr Engine::Color GARBAGE_OFF_COLOR{130.0f / 255.0f, 0.0f, 0.0f, 1.0f};
    static constexpr float UI_COPY_DEPTH = -320.0f;
    static constexpr float UI_COPY_SCALE = 7.5f;
    static constexpr float UI_COPY_SCALE_IPHONE = 10.0f;
    static constexpr float UI_COPY_ROTATION = 295.0f;
    static constexpr float UI_COPY_ROTATION_IPHONE = 290.0f;
    /// Seconds the miniature takes to shrink away after a deletion.
    static constexpr float SHRINK_DURATION = 0.5f;
    static constexpr std::string_view EXPLOSION_PARTICLE = "ExplosionParticleUI";

    GarbageTray();
    ~GarbageTray() override;

    void Initialize();
    void CleanUp();

    eGridObjectTouchPriority Priority() const override { return eGridObjectTouchPriority::GARBAGE_ZONE_UI; }
    /// True when the trash took the drop.
    bool OnGridObjectDeselected(GridObject* gridObject, IGridObjectTouchBehaviour* interceptingTouchBehaviour) override;
    void OnPostProcessGridObjectDeselected(GridObject* /*gridObject*/) override {}

    /// The object's screen rectangle (through the main camera) overlaps the
    /// zone's (through the GUI camera), edges included.
    bool IsOverlappingZone(GridObject* gridObject) const;

    bool IsZoneActive() const { return m_IsZoneActive; }
    EliteUIPanel* GarbagePanel() const;
    Engine::GameObject* CurrentGridObjectVisualCopy() const { return m_CurrentGridObjectVisualCopy.get(); }
    std::size_t PendingCopies() const { return m_ToBeDestroyedCopies.size(); }
    bool IsShaking() const { return m_ShakeTweener.IsActive(); }

    // --- Scene references.
    void SetGarbageZone(Engine::BoxCollider* zone);
    void SetGarbagePanel(EliteUIPanel* panel);
    void SetGarbageIconSprite(Sprites::TamselSprite* icon);
    std::vector<Engine::Ref<Sprites::TamselSprite>>& ColorSwapSprites() { return m_ColorSwapSprites; }
    /// The camera the builder draws the grid with (when unset, the builder camera controller's, else the
    /// camera manager's main camera).
    void SetMainCamera(Engine::Camera* camera);

    static void DescribeFields(Engine::FieldTable<GarbageTray>& fields);

private:
    void OnGridObjectMoved(GridObject* gridObject);
    void OnGridObjectTouchEnded(GridObject* gridObject);
    void OnPanelCompleted(bool isHidden, EliteUIPanel* panel);
    void EnterZone(GridObject* gridObject);
    void LeaveZone(GridObject* gridObject);
    void BuildVisualCopy(GridObject* gridObject);
    void DestroyVisualCopy();
    void HighlightCopiedRenderers();
    void ClearHighlightTargets();
    void ShrinkVisualCopy();
    void ShowLook(bool on);
    void StopShake();
    void TryHidePanel();
    void KillShrinks();
    void ShowHiddenRenderers();
    void RestoreCameraFollow();
    /// Where the object shows in the interface: its screen point seen back through the GUI camera, at the copy depth.
    Engine::Vector3 InterfacePosition(const GridObject* gridObject) const;
    Engine::Camera* MainCamera() const;
    static Engine::Camera* GUICamera();

    Engine::Ref<Engine::BoxCollider> m_GarbageZone;
    Engine::Ref<EliteUIPanel> m_GarbagePanel;
    std::vector<Engine::Ref<Sprites::TamselSprite>> m_ColorSwapSprites;
    Engine::Ref<Sprites::TamselSprite> m_GarbageIconSprite;
    Engine::Ref<Engine::Camera> m_MainCamera;

    bool m_IsZoneActive = false;
    Engine::Ref<Engine::GameObject> m_CurrentGridObjectVisualCopy;
    std::vector<Engine::Ref<Engine::MeshRenderer>> m_CopiedMeshRenderers;
    std::vector<Engine::Ref<Engine::MeshRenderer>> m_GridObjectActiveMeshRenderers;
    std::vector<Engine::Tweening::Tween> m_ActiveTweeners;
    std::vector<Engine::Ref<Engine::GameObject>> m_ToBeDestroyedCopies;
    Engine::Tweening::Tween m_ShakeTweener;
    bool m_CachedUpdateCameraOnDrag = true;  // the camera's follow-on-drag flag before the object came over the trash
    std::unique_ptr<MaterialDuplicator> m_MaterialDuplicator;
    std::unique_ptr<Rendering::Highlights::Highlight> m_Highlight;  // the outline around the miniature
};

}  // namespace Tamsel::Racing
