// A dropped entry: the object the asset manager loads for an entry's key,
// put under this scene object with a collider copied from the loaded object
// (its first one) and made movable with the two-finger controller. Also the
// sample listener of a draggable list, which prints what happens to it.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "framework/flow_ui/input/TouchTypes.h"
#include "framework/flow_ui/scrolling/ItemManager.h"

namespace Engine {
class AudioClip;
class GameObject;
class TextMesh;
template <typename T>
class FieldTable;
}  // namespace Engine

namespace Tamsel::UI::Scrollers::Draggable {

class DroppedItem : public Engine::Behaviour {
public:
    using Parameters = std::map<std::string, std::string>;

    Input::TouchPriority TouchPriority = Input::TouchPriority::High;
    std::shared_ptr<Engine::AudioClip> SfxTouchBegin;
    std::shared_ptr<Engine::AudioClip> SfxTouchEnd;

    const std::string& ItemId() const { return _itemId; }
    void SetItemId(std::string value) { _itemId = std::move(value); }

    void LoadDropItem(const std::string& itemId, const Parameters& parameters);
    /// Loads the key's object through the asset manager; false (logged) without one.
    bool LoadDropItem(const std::string& itemId);
    /// Takes the loaded object; none destroys this object and answers false.
    virtual bool InitializeLoadedItem(Engine::GameObject* loadedItem, const std::string& itemId);
    /// The settings a subclass saves with the item (none here).
    virtual Parameters GetParameters() const { return {}; }
    /// Reads a subclass's settings (nothing here).
    virtual void LoadParameters(const Parameters& /*parameters*/) {}

    static void DescribeFields(Engine::FieldTable<DroppedItem>& fields);

private:
    /// Adds a collider like the item's first one (a 2D polygon, another 2D shape, a 3D one).
    void InitCollider(Engine::GameObject* item);

    std::string _itemId;
};

/// Writes what happens to a draggable list to its text objects, else to the log.
class DraggableScrollItemControllerModuleExample : public ItemManager {
public:
    Engine::Ref<Engine::TextMesh> SelectedItemId;
    Engine::Ref<Engine::TextMesh> SelectedButtonId;

    void OnItemTouchBegin(ItemContainer* container) override;
    void OnItemTouchTap(ItemContainer* container) override;
    void OnItemTouchDrop(ItemContainer* container) override;
    void OnScrollTouchMove(ScrollTouchController* scrollTouchCtrl) override;
    void OnButtonDown(UIButton* button) override;
    void OnButtonUp(UIButton* button) override;
    void OnButtonFire(UIButton* button) override;

    static void DescribeFields(Engine::FieldTable<DraggableScrollItemControllerModuleExample>& fields);

private:
    void Show(Engine::TextMesh* target, const std::string& text, const std::string& logLine);
    void ShowButton(const char* shown, const char* logged, UIButton* button);

    bool _hasScrolled = false;  // the current touch has scrolled the list
};

}  // namespace Tamsel::UI::Scrollers::Draggable
