/*
 * Builds a usable scene object from a dropped entry, and reports list events in a sample listener.
 * Loading runs from LoadDropItem through the asset manager to InitializeLoadedItem, which copies a
 * collider, takes the loaded object as a child and sets up its touch controller; parameters are
 * read only once that has succeeded. The listener turns item, scroll and button events into text
 * that goes through Show, with one flag limiting the scroll message to once per touch.
 */
#include "framework/flow_ui/scrolling/draggable/DroppedItem.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/FieldCodecs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/text/TextMesh.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/scrolling/ItemContainer.h"
#include "framework/flow_ui/scrolling/ScrollItemAssetManager.h"
#include "framework/flow_ui/scrolling/draggable/TransformableController.h"

namespace Tamsel::UI::Scrollers::Draggable {

void DroppedItem::LoadDropItem(const std::string& itemId, const Parameters& parameters) {
    if (LoadDropItem(itemId)) LoadParameters(parameters);
}

bool DroppedItem::LoadDropItem(const std::string& itemId) {
    // The key is stored before loading is tried, so ItemId still names the entry when this returns
    // false.
    _itemId = itemId;
    // Without an asset manager the failure is logged and this object survives, unlike the case of
    // a null loaded object, which destroys it.
    if (ScrollItemAssetManager::IsInstanceNull()) {
        Engine::Debug::LogError(
            "ScrollItemAssetManager must be implemented in the project as a SceneNode to support the "
            "ScrollItemController.",
            this);
        return false;
    }
    return InitializeLoadedItem(ScrollItemAssetManager::Instance()->LoadDropItem(itemId), itemId);
}

bool DroppedItem::InitializeLoadedItem(Engine::GameObject* loadedItem, const std::string& itemId) {
    // An empty key keeps the one already stored, so a caller can hand over an object without
    // renaming the item.
    if (!itemId.empty()) _itemId = itemId;
    if (loadedItem == nullptr) {
        // After a false result from here the scene object is given up for destruction, so callers
        // should not go on using it.
        Engine::Object::Destroy(gameObject());
        return false;
    }
    // The collider is built before the item is reparented, so the local scale it reads is the one
    // the item arrived with.
    InitCollider(loadedItem);
    loadedItem->transform()->setParent(transform());
    loadedItem->transform()->setLocalPosition(Engine::Vector3::zero);
    // The search comes after reparenting so that a controller inside the loaded object is found
    // and reused; one is added only when there is none.
    auto* controller = GetComponentInChildren<TransformableController>();
    if (controller == nullptr) controller = gameObject()->AddComponent<TransformableController>();
    controller->SfxTouchBegin = SfxTouchBegin;
    controller->SfxTouchEnd = SfxTouchEnd;
    controller->TouchPriority = TouchPriority;
    // Called after the three fields are set, so that the update works with the new sounds and
    // priority.
    controller->UpdateTouchHandlerProperties();
    return true;
}

void DroppedItem::InitCollider(Engine::GameObject* item) {
    const Engine::Vector3 scale = item->transform()->localScale();
    // A 2D collider takes precedence: when one is found, 3D colliders are not looked at.
    if (const auto* child2d = item->GetComponentInChildren<Engine::Collider2D>(true)) {
        if (const auto* polygon = dynamic_cast<const Engine::PolygonCollider2D*>(child2d)) {
            auto* added = gameObject()->AddComponent<Engine::PolygonCollider2D>();
            // Each path is copied under its own index, so an outline made of several parts keeps
            // them all.
            for (int i = 0; i < polygon->pathCount(); ++i) added->SetPath(i, polygon->GetPath(i));
            added->setOffset(polygon->offset());
            return;
        }
        auto* added = gameObject()->AddComponent<Engine::BoxCollider2D>();
        // The new collider sits on this object rather than on the item, so the item's own scale is
        // multiplied into the size: a 2 by 1 box at scale 0.5 becomes 1 by 0.5. Other 2D shapes
        // are replaced by a box with the size of their bounds, taken without multiplying.
        if (const auto* box = dynamic_cast<const Engine::BoxCollider2D*>(child2d))
            added->setSize({box->size().x * scale.x, box->size().y * scale.y});
        else
            added->setSize({child2d->bounds().size().x, child2d->bounds().size().y});
        added->setOffset(child2d->offset());
        return;
    }
    if (const auto* child3d = item->GetComponentInChildren<Engine::Collider>(true)) {
        auto* added = gameObject()->AddComponent<Engine::BoxCollider>();
        // The result is a box whatever the 3D shape was; a shape that is not a box contributes
        // only the size of its bounds.
        if (const auto* box = dynamic_cast<const Engine::BoxCollider*>(child3d)) {
            added->setSize({box->size().x * scale.x, box->size().y * scale.y, box->size().z * scale.z});
            added->setCenter(box->center());
        } else {
            added->setSize(child3d->bounds().size());
        }
        return;
    }
    // This is only logged: InitializeLoadedItem carries on and still answers true.
    Engine::Debug::LogError("DroppedItem has no Collider !", this);
}

void DroppedItem::DescribeFields(Engine::FieldTable<DroppedItem>& f) {
    // The stored key is registered along with the settings, although it is private.
    f.Field("TouchPriority", &DroppedItem::TouchPriority);
    f.Field("SfxTouchBegin", &DroppedItem::SfxTouchBegin);
    f.Field("SfxTouchEnd", &DroppedItem::SfxTouchEnd);
    f.Field("_itemId", &DroppedItem::_itemId);
}

// --- Sample listener ---------------------------------------------------------------------

void DraggableScrollItemControllerModuleExample::Show(Engine::TextMesh* target, const std::string& text,
                                                      const std::string& logLine) {
    // Text goes to one place only: the log line is written just when no text object is assigned.
    if (target != nullptr)
        target->setText(text);
    else
        Engine::Debug::Log(logLine, this);
}

void DraggableScrollItemControllerModuleExample::OnItemTouchBegin(ItemContainer* container) {
    // A new touch re-arms the scroll message that OnScrollTouchMove writes.
    _hasScrolled = false;
    // A null container gives an empty key, so the message ends after its label instead of failing.
    const std::string key = container != nullptr ? container->ItemID : std::string();
    Show(SelectedItemId.get(), "Tap Begin: " + key,
         "****** DraggableScrollItemControllerModuleExample, OnItemTouchBegin: " + key);
}

void DraggableScrollItemControllerModuleExample::OnItemTouchTap(ItemContainer* container) {
    const std::string key = container != nullptr ? container->ItemID : std::string();
    Show(SelectedItemId.get(), "Tap End: " + key,
         "****** DraggableScrollItemControllerModuleExample, OnItemTouchTap: " + key);
}

void DraggableScrollItemControllerModuleExample::OnItemTouchDrop(ItemContainer* container) {
    const std::string key = container != nullptr ? container->ItemID : std::string();
    Show(SelectedItemId.get(), "Drop: " + key,
         "****** DraggableScrollItemControllerModuleExample, OnItemTouchDrop: " + key);
}

void DraggableScrollItemControllerModuleExample::OnScrollTouchMove(ScrollTouchController* scrollTouchCtrl) {
    ItemManager::OnScrollTouchMove(scrollTouchCtrl);  // a held button is cancelled
    // The base class hears of each move, but the message is written for the first one only;
    // without the flag, later moves of the same touch would write it again.
    if (_hasScrolled) return;
    _hasScrolled = true;
    Show(SelectedItemId.get(), "Tap Cancelled.",
         "****** DraggableScrollItemControllerModuleExample, OnScrollTouchMove.");
}

void DraggableScrollItemControllerModuleExample::ShowButton(const char* shown, const char* logged, UIButton* button) {
    if (button == nullptr) return;
    // Name and number are joined, so a button named Play with number 3 is shown as "Button Down:
    // Play(3)".
    const std::string what = button->gameObject()->name() + "(" + std::to_string(button->UIButtonID) + ")";
    Show(SelectedButtonId.get(), std::string(shown) + what,
         std::string("****** ScrollItemControllerModuleExample, ") + logged + what);
}

void DraggableScrollItemControllerModuleExample::OnButtonDown(UIButton* button) {
    // The base class handles the press first; the message follows and is skipped for a null
    // button.
    ItemManager::OnButtonDown(button);
    ShowButton("Button Down: ", "OnButtonDown: ", button);
}
void DraggableScrollItemControllerModuleExample::OnButtonUp(UIButton* button) {
    ItemManager::OnButtonUp(button);
    ShowButton("Button Up: ", "OnButtonUp: ", button);
}
void DraggableScrollItemControllerModuleExample::OnButtonFire(UIButton* button) {
    ShowButton("Button Tap: ", "OnButtonTap: ", button);
}

void DraggableScrollItemControllerModuleExample::DescribeFields(
    Engine::FieldTable<DraggableScrollItemControllerModuleExample>& f) {
    // Both text objects are optional, since Show falls back to the log for each one separately.
    f.Field("SelectedItemId", &DraggableScrollItemControllerModuleExample::SelectedItemId);
    f.Field("SelectedButtonId", &DraggableScrollItemControllerModuleExample::SelectedButtonId);
}

}  // namespace Tamsel::UI::Scrollers::Draggable
