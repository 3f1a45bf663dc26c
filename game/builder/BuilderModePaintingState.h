// PAINTING, the builder state in which the player paints terrain onto the
// grid's tiles. The context enters it when the tray switches to the terrain
// tray and leaves it for any other tray. The state binds the terrain painter
// to the terrain entry the tray rests on, pulls the camera back to its widest
// framing with damping and without dynamic zoom, shows the painting controls
// (the brush size goes to the painter), and keeps the tray on the terrain
// being dragged out of it until that touch ends. Leaving restores the zoom
// the camera had and dynamic zoom. The terrain painter reads from it whether
// the painting controls move the camera, in which case it draws nothing.
#pragma once

#include <any>

#include "engine/Object.h"
#include "framework/core/patterns/observer/ISubject.h"
#include "game/builder/BuilderModeState.h"
#include "game/grid/IPaintingCameraStatus.h"

namespace Tamsel::UI::Scrollers {
class ItemContainer;
class ScrollDataItem;
}  // namespace Tamsel::UI::Scrollers

namespace Tamsel::Racing {

class GridScrollItemController;
namespace Grids {
class GridPainter;
}

class BuilderModePaintingState : public BuilderModeState,
                                 public IPaintingCameraStatus,
                                 public Patterns::Observer::IObserver {
public:
    static constexpr float TRAY_SCROLL_VELOCITY = 2000.0f;

    ~BuilderModePaintingState() override;

    /// Binds the context; the context's painter is set up with the builder
    /// camera and this state.
    void Initialize(MachineContext* context) override;
    void StartState() override;
    void UpdateState(float deltaTime) override;
    void EndState() override;
    void CancelState() override;
    void CleanUp() override;

    /// The tray's notices: a snap binds the painter to the selected entry; a
    /// terrain dragged out of the tray locks the tray on its entry until its
    /// touch ends.
    void OnNotify(Patterns::Observer::ISubject* subject, const std::any& args) override;

    /// Binds the painter to the entry (the tray's selected entry when none):
    /// a terrain entry paints with its terrain; an entry without a terrain
    /// (not available to the player) stops painting.
    void UpdateGridPainter(UI::Scrollers::ScrollDataItem* entry = nullptr);

    bool IsCameraMoving() const override { return m_isCameraMoving; }
    void SetIsCameraMoving(bool moving) { m_isCameraMoving = moving; }
    float ZoomAtStateStart() const { return m_ZoomAtStateStart; }
    const UI::Scrollers::ItemContainer* CurrentlyDraggedItemContainer() const {
        return m_CurrentlyDraggedItemContainer.get();
    }

private:
    GridScrollItemController* TrayList() const;
    void OnBrushSizeToggled(int brushSize);
    void ScrollTrayTo(const UI::Scrollers::ItemContainer& container);
    void EndProcessing();

    Engine::Ref<Grids::GridPainter> m_GridPainter;  // the context's terrain painter
    Engine::Ref<UI::Scrollers::ItemContainer> m_CurrentlyDraggedItemContainer;
    Engine::Ref<GridScrollItemController> m_ObservedList;  // the tray's list while observed
    float m_ZoomAtStateStart = 0.0f;
    bool m_isCameraMoving = false;  // true while the painting controls move the builder camera
    bool m_IsRunning = false;       // between the start and the end processing
};

}  // namespace Tamsel::Racing
