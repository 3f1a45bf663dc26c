// One item of the piece tray: the scene node of a list cell that shows an
// item's picture in the container visual of its tray type, sized and scaled
// from the item's record and its tray.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/core/patterns/observer/SubjectObserver.h"

namespace Engine {
class BoxCollider;
class GameObject;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class TrayData;
class TrackColorHandler;
struct TrayItemData;

class TrayItem : public Patterns::Observer::Observer {
public:
    static constexpr std::string_view PICTURE_NODE_NAME = "VisualContainer";

    TrayItem();
    ~TrayItem() override;

    /// Told with the item when its picture (or its container visual) has loaded.
    Tamsel::Event<TrayItem*> OnVisualLoadedCallback;
    Tamsel::Event<TrayItem*> OnTrayContainerVisualLoaded;

    /// Runs the load window check when the list selects an item.
    void OnNotify(Patterns::Observer::ISubject* subject, const std::any& args) override;
    /// Takes the record and the tray: the collider from the record, the
    /// ids, the node's name, the container visual of the tray type, the scale.
    virtual void Init(TrayItemData* trayItemData, TrayData* trayData);
    /// Local scale (s, s, 1), s the tray's item scale.
    void RefreshScale();
    virtual void CleanUp();
    /// Gives the picture holder the item's key and loads the picture (or,
    /// with `allowUnloading`, leaves it to the load window).
    virtual void InitializeTrayItemVisual(std::string_view formattableKey, bool allowUnloading);
    /// The visual containers take the record's placement.
    virtual void OnVisualInitialized();
    /// Loads the picture inside the window around the list's selection and unloads it outside.
    void LoadUnloadVisuals();
    /// Fits the picture into the item's collider once and writes the result
    /// into the shared record. An item parked out of sight (inactive, as the
    /// list's spare items are) has no size to measure: it fits its picture
    /// when it is next shown.
    void InitializeTrayItemData();
    /// Follows the list (its selection) and stops following it, unloading the picture.
    void ActivateTrayItem(Patterns::Observer::ISubject* list);
    void DeactivateTrayItem(Patterns::Observer::ISubject* list);
    class TrayItemVisual* TrayItemVisual() const {
        return m_TrayItemVisual.get();
    }

    TrayItemData* GetTrayItemData() const { return m_TrayItemData; }
    TrayData* GetTrayData() const { return m_TrayData; }
    const std::string& ItemId() const { return m_ItemId; }
    void SetItemId(std::string itemId) { m_ItemId = std::move(itemId); }
    const std::string& GridObjectID() const { return m_GridObjectID; }
    const std::string& SkinID() const { return m_SkinID; }
    Engine::BoxCollider* BoxCollider() const { return m_BoxCollider.get(); }
    /// The item's own collider, for an item built in code.
    void SetBoxCollider(Engine::BoxCollider* collider);
    Engine::GameObject* TrayItemContainerVisual() const { return m_TrayItemContainerVisual.get(); }
    /// The container visual made for the item's tray type, or null.
    class GridTrayItemContainerVisual* ContainerVisual() const;
    /// The node of the item's picture (its "VisualContainer" child), or null.
    Engine::Transform* PictureTransform() const;
    /// The list data item that holds the item.
    Engine::Object* GridScrollDataItem() const { return m_GridScrollDataItem.get(); }
    void SetGridScrollDataItem(Engine::Object* dataItem);

    static void DescribeFields(Engine::FieldTable<TrayItem>& f);

protected:
    void OnEnable() override;

private:
    /// The list's selected entry holds this item.
    bool IsListSelection() const;
    void OnAssetVisualLoaded();
    void WriteToTrayItemData();

    Engine::Ref<class TrayItemVisual> m_TrayItemVisual;
    Engine::Ref<Engine::GameObject> m_CarItemContainerVisual;    // template for the car tray
    Engine::Ref<Engine::GameObject> m_PaintItemContainerVisual;  // template for the terrain tray
    Engine::Ref<Engine::GameObject> m_TrackItemContainerVisual;  // template for the track trays
    Engine::Ref<Engine::BoxCollider> m_BoxCollider;
    std::string m_ItemId;
    Engine::Ref<Engine::GameObject> m_TrayItemContainerVisual;
    Engine::Ref<Engine::Object> m_GridScrollDataItem;
    std::string m_SkinID;  // nothing assigns it at run time
    std::string m_TrayItemID;
    std::string m_GridObjectID;
    TrayItemData* m_TrayItemData = nullptr;
    TrayData* m_TrayData = nullptr;
    std::shared_ptr<TrackColorHandler> m_TrackColorHandler;  // made on the first picture load
};

}  // namespace Tamsel::Racing
