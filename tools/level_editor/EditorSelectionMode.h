// The base of the editors' selection modes: while the mode is on, the
// grid-object manager stops selecting and dragging, and a box collider over
// the grid (the grid handler's, 5 units taller) takes every touch on the
// grid, so a tap marks a tile or the snapping piece standing on it instead
// of picking it up. Subclasses say what a mark does.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/input/TouchComponentInterfaces.h"

namespace Engine {
class BoxCollider;
}
namespace Tamsel::Input {
class TouchableComponent;
}
namespace Tamsel::Racing {
class GridHandler;
class GridObject;
class GridObjectManager;
class Tile;
}  // namespace Tamsel::Racing

namespace Tamsel::Racing::LevelEditor {

class EditorSelectionMode : public Engine::Behaviour, public Input::ITouchable {
public:
    /// The height the mode's collider adds to the grid handler's.
    static constexpr float EXTRA_COLLIDER_HEIGHT = 5.0f;

    EditorSelectionMode();
    ~EditorSelectionMode() override;

    /// Finds the grid-object manager and the grid handler among the racing services.
    virtual void Initialize();
    virtual void CleanUp();
    /// Stops normal selection and takes the grid's touches.
    virtual void EnableMode();
    /// Gives selection back and drops the collider and the touch component.
    virtual void DisableMode();

    /// The snapping piece on the touched tile, else the tile; always claimed.
    bool OnTouchBegan(const Input::TouchEvent& touchEvent) override;
    void OnTouchEnded(const Input::TouchEvent&) override {}
    void OnTouchMoved(const Input::TouchEvent&) override {}
    /// The same choice for a tile already found (the touch's tile): a piece, else the tile.
    void SelectTile(Tile* tile);

    virtual void OnTileSelected(Tile*) {}
    virtual void OnGridObjectTapped(GridObject*) {}

    bool IsModeEnabled() const { return m_ModeEnabled; }
    Engine::BoxCollider* ModeCollider() const { return m_BoxCollider.get(); }
    GridObjectManager* GridObjects() const { return m_GridObjectManager; }
    GridHandler* Handler() const { return m_GridHandler; }

    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<EditorSelectionMode>& f);

protected:
    GridObjectManager* m_GridObjectManager = nullptr;
    GridHandler* m_GridHandler = nullptr;

private:
    std::unique_ptr<Input::TouchableComponent> m_TouchableComponent;
    Engine::Ref<Engine::BoxCollider> m_BoxCollider;
    bool m_ModeEnabled = false;
};

}  // namespace Tamsel::Racing::LevelEditor
