// The builder's terrain painter: while active, each stroke repaints tiles
// with the terrain chosen in the tray (a square brush at the first touch,
// the tiles crossed by the finger's path after), announcing each change. A
// hint's simulated stroke paints silently and is wiped by any real touch or
// a terrain change, giving each tile back the terrain it had. It takes
// touches through a box collider over the whole grid on the layer
// "GridPainter" (enabled only while painting), at the touch system's lowest
// priority, casting each touch from the builder's main camera; while the
// painting state moves the camera it draws nothing. Once initialized it is
// the scene's painter service (RacingServices::Get<Grids::GridPainter>()).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/math/Vector3.h"
#include "framework/flow_ui/input/TouchComponentInterfaces.h"
#include "framework/flow_ui/input/TouchTypes.h"
#include "game/framework/enums/TerrainType.h"
#include "game/framework/utilities/InterfaceRef.h"
#include "game/grid/IPaintingCameraStatus.h"

namespace Engine {
class BoxCollider;
}

namespace Tamsel::Input {
class TouchableComponent;
}

namespace Tamsel::Racing {
class BuilderModeCameraController;
class Tile;
class GridHandler;
}  // namespace Tamsel::Racing

namespace Tamsel::Racing::Grids {

class GridPainter : public Engine::Behaviour, public Input::ITouchable {
public:
    static constexpr std::string_view PAINTER_LAYER_ID = "GridPainter";

    GridPainter();
    ~GridPainter() override;

    /// Keeps the camera controller and the painting state, registers the
    /// touch component (lowest priority) and the painter service, empties the
    /// hint record, deactivates, and lays the collider over the grid.
    virtual void Initialize(BuilderModeCameraController* builderModeCameraController,
                            IPaintingCameraStatus* paintingState);
    /// Drops the camera controller, the touch component, the service, the
    /// stroke and the callbacks, and wipes the hint's tiles.
    void CleanUp();

    /// The item id in constant case names the terrain; an id that is no
    /// terrain leaves the painter as it was. A new terrain interrupts a hint.
    virtual void StartPainting(std::string_view itemID);
    void StopPainting() { ActivatePainter(false); }
    /// The collider takes touches exactly while the painter is active.
    void ActivatePainter(bool isActive);
    bool IsActive() const { return m_IsActive; }
    eTerrainType TerrainType() const { return m_TerrainType; }
    int BrushSize() const { return m_BrushSize; }
    void SetBrushSize(int brushSize) { m_BrushSize = brushSize; }

    // --- Touches: cast from the builder's main camera onto the painter's layer.
    bool OnTouchBegan(const Input::TouchEvent& touchEvent) override;
    void OnTouchMoved(const Input::TouchEvent& touchEvent) override;
    void OnTouchEnded(const Input::TouchEvent& touchEvent) override;
    void OnHintTouchStarted(const Input::TouchEvent& touchEvent);
    void OnHintTouchMoved(const Input::TouchEvent& touchEvent);
    void OnHintTouchEnded(const Input::TouchEvent& touchEvent);
    /// Where the touch's ray hits the painter's collider; none for a miss.
    std::optional<Engine::Vector3> HitPointOf(const Input::TouchEvent& touchEvent) const;

    // --- Strokes: the point where the touch's ray hit the painter's layer, none for a miss.
    virtual bool OnTouchBegan(std::optional<Engine::Vector3> hitPoint);
    virtual void OnTouchMoved(std::optional<Engine::Vector3> hitPoint);
    virtual void OnTouchEnded();
    void OnHintTouchStarted(std::optional<Engine::Vector3> hitPoint);
    void OnHintTouchMoved(std::optional<Engine::Vector3> hitPoint);
    virtual void OnHintTouchEnded();
    /// A real touch or a terrain change ends a running hint and wipes its tiles.
    virtual void TryInterruptHint();

    /// Paints the tiles the point reaches; whether any tile was drawn.
    /// Nothing while the painting state moves the camera.
    bool CheckForDraw(std::optional<Engine::Vector3> hitPoint);

    Engine::BoxCollider* Collider() const { return m_Collider.get(); }
    Input::TouchableComponent* TouchComponent() const { return m_TouchComponent.get(); }
    float CachedScreenWidth() const { return m_CachedScreenWidth; }
    float CachedScreenHeight() const { return m_CachedScreenHeight; }

    std::function<void()> m_OnPaintingStarted;
    std::function<void()> m_OnPaintingStopped;
    std::function<void()> m_OnPaintingObjectChanged;

protected:
    void OnDestroy() override;

private:
    struct HintTile {
        Engine::Ref<Tile> tile;
        eTerrainType previousTerrain = eTerrainType::ASPHALT;
    };

    bool DrawTile(Tile* tile);
    bool DrawTerrain(Tile* tile);
    bool DrawHintTerrain(Tile* tile);
    void RemoveHintTerrains();
    void AnnouncePaintingStarted();
    void SetUpCollider();
    void RegisterTouchComponent();
    void UnregisterTouchComponent();

    eTerrainType m_TerrainType = eTerrainType::ASPHALT;
    bool m_IsActive = false;
    bool m_IsComingFromHint = false;
    bool m_IsPaintingHint = false;
    int m_BrushSize = 1;  // brush edge in tiles
    std::map<int, HintTile> m_HintTileIndexToTile;
    std::optional<Engine::Vector3> m_LastHitPoint;
    Engine::Ref<Engine::BoxCollider> m_Collider;                             // over the grid, on the painter's layer
    std::unique_ptr<Input::TouchableComponent> m_TouchComponent;             // registered at the lowest priority
    Engine::Ref<BuilderModeCameraController> m_BuilderModeCameraController;  // its main camera casts the touches
    InterfaceRef<IPaintingCameraStatus> m_PaintingState;                     // says when the camera moves
    float m_CachedScreenWidth = 0.0f;                                        // the interface camera's view width
    float m_CachedScreenHeight = 0.0f;                                       // and height, at initialization
};

}  // namespace Tamsel::Racing::Grids
