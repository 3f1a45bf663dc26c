// What a tray item shows around its picture, by tray type: the count of
// copies still allowed on this map, the new-item badge and, for a car, the
// frame shown while the car is on the grid. Track items stand on tiles.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class BoxCollider;
class GameObject;
class TextMesh;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class PulsingSpriteUIButtonEffects;

class GridTrayController;
class TrayData;
class TrayItem;

class GridTrayItemContainerVisual : public Engine::Behaviour {
public:
    virtual bool UseBoundsColliderSize() const { return false; }
    virtual void Initialize(TrayItem* trayItem, TrayData* trayData);
    virtual void CleanUp();
    virtual void CheckStatus(TrayItem* trayItem);
    virtual void SetAvailable() {}
    virtual void OnItemSelected() {}
    virtual void OnItemDeselected() {}
    virtual void OnTrayItemDragStarted();
    virtual void OnTrayItemDragStopped() {}

    /// Remaining copies = the map's limit (its override, else the item's recorded maximum) less those
    /// placed, at least 0; shown only with a per-map limit, no badge and copies left.
    void UpdateItemCountText();
    /// Shows the badge of a recent new item (outside puzzles) and answers whether it did.
    bool SetupNewItemsIconOnTrayItem();
    /// A new item the tray has seen on screen: reported seen, its badge hidden and its tab's count lowered.
    void SetNewItemToSeen();
    /// Starts the item's idle pulse.
    void TriggerPulsingHint();

    Engine::BoxCollider* BoundsCollider() const { return m_BoundsCollider.get(); }
    Engine::TextMesh* ItemCountText() const { return m_ItemCountText.get(); }
    Engine::GameObject* NewItemBadge() const { return m_NewItemTray.get(); }
    PulsingSpriteUIButtonEffects* PulsingEffects() const { return m_PulsingEffects.get(); }
    TrayItem* GetTrayItem() const { return m_TrayItem.get(); }

    static void DescribeFields(Engine::FieldTable<GridTrayItemContainerVisual>& f);

protected:
    static bool InPuzzle();
    GridTrayController* TrayController() const;

    Engine::Ref<Engine::TextMesh> m_ItemCountText;
    Engine::Ref<Engine::BoxCollider> m_BoundsCollider;
    Engine::Ref<Engine::GameObject> m_NewItemTray;
    Engine::Ref<TrayItem> m_TrayItem;
    Engine::Ref<PulsingSpriteUIButtonEffects> m_PulsingEffects;  // the item's idle pulse; may be absent
    TrayData* m_TrayData = nullptr;
};

class CarTrayItemContainerVisual : public GridTrayItemContainerVisual {
public:
    void SetAvailable() override;
    void OnItemSelected() override;
    void OnItemDeselected() override;

    static void DescribeFields(Engine::FieldTable<CarTrayItemContainerVisual>& f);

private:
    void ShowFrame(bool shown);

    Engine::Ref<Engine::GameObject> m_SelectedVisualContainer;  // shown while the car is on the grid
};

class PaintTrayItemContainerVisual : public GridTrayItemContainerVisual {};

/// A track piece stands on one tile base per tile of its footprint (random
/// picks of the bottom tiles, made once), or on the one-tile collider for a
/// 1 x 1 piece; the bases hide while the picture is dragged. The count text
/// hangs at the bounds' lower right.
class TrackTrayItemContainerVisual : public GridTrayItemContainerVisual {
public:
    static constexpr float PER_TILE_SIZE = 10.0f;
    bool UseBoundsColliderSize() const override { return true; }
    void Initialize(TrayItem* trayItem, TrayData* trayData) override;
    void OnTrayItemDragStarted() override;
    void OnTrayItemDragStopped() override;
    /// Footprint (1, 1): the one-tile collider; (0, 0): nothing shown; else the tiles, made on first use.
    void ShowTrackContainer(float width, float height);

    bool TilesMade() const { return m_ContainerInstantiated; }
    Engine::Transform* TileParent() const { return m_TileParent.get(); }
    Engine::Transform* ItemCountCornerAnchor() const { return m_ItemCountCornerAnchor.get(); }

    static void DescribeFields(Engine::FieldTable<TrackTrayItemContainerVisual>& f);

private:
    void ShowFootprint();

    Engine::Ref<Engine::BoxCollider> m_1x1TrackCollider;
    Engine::Ref<Engine::Transform> m_ItemCountCornerAnchor;
    Engine::Ref<Engine::Transform> m_TileParent;
    std::vector<Engine::Ref<Engine::GameObject>> m_BottomTiles;
    bool m_ContainerInstantiated = false;
};

}  // namespace Tamsel::Racing
