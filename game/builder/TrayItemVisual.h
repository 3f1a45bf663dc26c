// The picture of a tray item: an instance of the item's visual asset, loaded
// by key ("{0}Visual" with the item id put in, by default) from the asset
// catalog, hung under the item's rotated visual container, and loaded when
// the item comes within a window of items around the list's selected item
// (a narrower one on a low-memory device, which alone unloads it again
// outside the window).
//
// A key the loader has no handle for, or an asset that fails to load or to
// instantiate, counts as loaded without a picture (logged), so whoever
// waits for the picture (the tray's preloading, the builder's loading
// screen) goes on.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/content/assets/IAssetHandle.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class AssetVisual;

class TrayItemVisual : public Engine::Behaviour {
public:
    /// Items kept loaded on each side of the selected one (fewer on low-memory devices).
    static constexpr int VISUAL_LOAD_LIMIT = 20;
    static constexpr int LOWEND_VISUAL_LOAD_LIMIT = 10;

    /// Whether the item at `index` of a list of `count` items lies within
    /// `limit` items of the selected one; a loopable list wraps around its ends.
    static bool IsInsideLoadWindow(int selectedIndex, int count, int index, int limit, bool loopable);
    /// The key of an item's picture: the formattable key with the id put in for "{0}" (the id itself when empty).
    static std::string FormatKey(std::string_view itemId, std::string_view formattableKey);

    /// Keeps the callback and the key; without `allowUnloading` the picture
    /// loads now and stays, with it nothing loads yet (and only a low-memory
    /// device may unload it later).
    void Initialize(std::string_view itemId, std::string_view formattableKey, std::function<void()> onLoaded,
                    bool allowUnloading);
    void LoadTrayItemVisual();
    /// Unloads unless `checkUnload` is set and the picture may not be unloaded.
    void UnloadTrayItemVisual(bool checkUnload);
    void CleanUp();

    bool IsInitialized() const { return !m_Key.empty(); }
    bool IsLoadingOrLoaded() const { return m_VisualHandle != nullptr || m_AssetVisual.get() != nullptr; }
    bool UnloadVisual() const { return m_UnloadVisual; }
    const std::string& Key() const { return m_Key; }
    Engine::GameObject* AssetVisual() const { return m_AssetVisual.get(); }
    Engine::Transform* VisualContainer() const { return m_VisualContainer.get(); }
    Engine::Transform* RotatedVisualContainer() const { return m_RotatedVisualContainer.get(); }
    virtual void OnItemSelected() {}
    virtual void OnItemDeselected() {}

    void OnDestroy() override;

    /// A picture in the tray: its optimizers show what the tray shows, its
    /// particle requests load and play their effects, and the machines of
    /// its pieces start in tray-preview mode.
    static void StartTrayPreview(Racing::AssetVisual& picture);

    static void DescribeFields(Engine::FieldTable<TrayItemVisual>& f);

private:
    void OnVisualLoaded(const Assets::AssetHandlePtr& handle);
    void OnVisualInstantiated(Engine::GameObject* visual);
    void FireLoaded();
    void DestroyPicture();
    void StopParticleRequests();

    Engine::Ref<Engine::GameObject> m_AssetVisual;
    Engine::Ref<Engine::Transform> m_VisualContainer;
    Engine::Ref<Engine::Transform> m_RotatedVisualContainer;
    Engine::Ref<Engine::Transform> m_SelectedVisualContainer;
    std::string m_Key;
    bool m_UnloadVisual = true;
    Assets::AssetHandlePtr m_VisualHandle;
    std::function<void()> m_OnVisualLoaded;
    int m_LoadGeneration = 0;  // a load that an unload overtook is dropped
};

}  // namespace Tamsel::Racing
