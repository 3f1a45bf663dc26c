// What a tray item shows around its picture, by tray type: the count of
// copies still allowed on this map, the new-item badge and, for a car, the
// frame shown while the car is on the grid. Track items stand on tiles.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class BoxCollider;
class GameObject;
class TextMesh;
}  // namespace Engine

namespace Tamsel::Racing {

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
    void SetNewItemToSeen();

    Engine::BoxCollider* BoundsCollider() const { return m_BoundsCollider.get(); }
    Engine::TextMesh* ItemCountText() const { return m_ItemCountText.get(); }
    TrayItem* GetTrayItem() const { return m_TrayItem.get(); }

    static void DescribeFields(Engine::FieldTable<GridTrayItemContainerVisual>& f);

protected:
    Engine::Ref<Engine::TextMesh> m_ItemCountText;
    Engine::Ref<Engine::BoxCollider> m_BoundsCollider;
    Engine::Ref<Engine::GameObject> m_NewItemTray;
    Engine::Ref<TrayItem> m_TrayItem;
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

class TrackTrayItemContainerVisual : public GridTrayItemContainerVisual {
public:
    static constexpr float PER_TILE_SIZE = 10.0f;
    bool UseBoundsColliderSize() const override { return true; }
    // Seam: the tiles under a track item (made once from its footprint, hidden while its picture is dragged) and the count text's corner anchor; the tray item visuals' track tiles bring them.
};

}  // namespace Tamsel::Racing
