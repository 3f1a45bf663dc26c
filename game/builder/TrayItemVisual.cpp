/*
 * Loads a tray item's picture asset, makes an instance of it, hangs that under the rotated
 * container and starts its effects, then tells the waiting caller. Initialize sets the key,
 * LoadTrayItemVisual requests the asset, OnVisualLoaded has it instantiated and
 * OnVisualInstantiated places the result. An unload can overtake a running load, so the callbacks
 * carry the load generation they began with and stop when it has changed. FireLoaded ends the
 * successful path and the failed ones alike.
 */
#include "game/builder/TrayItemVisual.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/logging/Detamsel.h"
#include "game/builder/GridItemLoader.h"
#include "game/builder/TrayItemVisualParticleRequest.h"
#include "game/rendering/AssetLoader.h"
#include "game/rendering/AssetVisual.h"
#include "game/rendering/SceneNodeUtility.h"
#include "game/rendering/TierManager.h"
#include "game/rendering/VisualOptimizer.h"
#include "game/tracks/utility/ContextComponent.h"

namespace Tamsel::Racing {

namespace {

constexpr std::string_view kLogTag = "TrayItemVisual";

}  // namespace

// With 10 items, item 8 selected and a limit of 3, the window is 5 to 11: on a loopable list the
// first wrap test accepts 0 and 1, and the clamped range accepts 5 to 9. With item 1 selected it
// is -2 to 4, and the second wrap test accepts 8 and 9. In an empty list no index is inside.
bool TrayItemVisual::IsInsideLoadWindow(int selectedIndex, int count, int index, int limit, bool loopable) {
    if (count <= 0 || index < 0 || index >= count) return false;
    const int first = selectedIndex - limit;
    const int last = selectedIndex + limit;
    if (loopable) {
        if (last >= count && index <= last - count) return true;
        if (first < 0 && index >= first + count) return true;
    }
    return index >= std::clamp(first, 0, count - 1) && index <= std::clamp(last, 0, count - 1);
}

std::string TrayItemVisual::FormatKey(std::string_view itemId, std::string_view formattableKey) {
    if (formattableKey.empty()) return std::string(itemId);
    std::string key;
    for (std::size_t at = 0; at < formattableKey.size();) {
        // The id "abc" in "{0}Visual" gives "abcVisual". Near the end compare sees fewer than
        // three characters and cannot match, so a cut-off "{0" is copied as it stands. The id
        // itself is not scanned, so a "{0}" inside it stays.
        if (formattableKey.compare(at, 3, "{0}") == 0) {
            key.append(itemId);
            at += 3;
        } else {
            key.push_back(formattableKey[at++]);
        }
    }
    return key;
}

void TrayItemVisual::Initialize(std::string_view itemId, std::string_view formattableKey,
                                std::function<void()> onLoaded, bool allowUnloading) {
    // Stored before the id is checked, so that a refused id still reports to this caller through
    // FireLoaded.
    m_OnVisualLoaded = std::move(onLoaded);
    // Item ids also come from track files: only a plain id becomes a catalog key.
    if (!GridItemLoader::IsSafeItemId(itemId)) {
        Debugging::Detamsel::LogErrorFormat(kLogTag, "The tray item id \"{0}\" is refused; it shows no picture.",
                                            itemId.substr(0, 128));
        // An empty key makes IsInitialized false and LoadTrayItemVisual do nothing, so a refused
        // id never reaches the loader.
        m_Key.clear();
        FireLoaded();
        return;
    }
    m_Key = FormatKey(itemId, formattableKey);
    if (!allowUnloading) {
        m_UnloadVisual = false;
        LoadTrayItemVisual();
        return;
    }
    // Only a device short of memory gives pictures back when they leave the load window.
    m_UnloadVisual = Tiers::TierManager::IsLowMemoryDevice();
}

void TrayItemVisual::LoadTrayItemVisual() {
    if (m_Key.empty() || IsLoadingOrLoaded()) return;
    // Numbers this load. If it runs as 1 and DestroyPicture then counts up to 2, a callback still
    // carrying 1 is dropped, even when a newer load is already running as 3.
    const int generation = ++m_LoadGeneration;
    // The callbacks can run after this component is destroyed; they ask the Ref for it and stop on
    // null instead of using a bare this.
    Engine::Ref<TrayItemVisual> self(this);
    m_VisualHandle = AssetLoaderExtension::Load(
        this, m_Key,
        Tamsel::Delegate<void(Assets::IAssetHandle<Engine::GameObject>&)>(
            [self, generation](Assets::IAssetHandle<Engine::GameObject>& handle) {
                TrayItemVisual* visual = self.get();
                if (visual == nullptr || visual->m_LoadGeneration != generation) return;
                visual->OnVisualLoaded(std::static_pointer_cast<Assets::IAssetHandle<>>(handle.shared_from_this()));
            }));
    if (m_VisualHandle == nullptr) {
        Debugging::Detamsel::LogWarningFormat(kLogTag, "No asset answers the key {0}; the item shows no picture.",
                                              m_Key);
        FireLoaded();
        return;
    }
    // Catches a handle that is disposed before it has loaded: the handle is let go, so a later
    // LoadTrayItemVisual can try again, and the waiting caller is told. The disposal of a loaded
    // handle is not a failure and is ignored.
    m_VisualHandle->Disposed += [self, generation](Assets::IAssetHandle<>& handle) {
        TrayItemVisual* visual = self.get();
        if (visual == nullptr || visual->m_LoadGeneration != generation || handle.IsLoaded()) return;
        Debugging::Detamsel::LogWarningFormat(kLogTag, "The picture {0} did not load; the item shows none.",
                                              handle.Key());
        visual->m_VisualHandle = nullptr;
        visual->FireLoaded();
    };
    // The handle can already be loaded when Load returns; the picture is then started here.
    if (m_VisualHandle->IsLoaded()) OnVisualLoaded(std::static_pointer_cast<Assets::IAssetHandle<>>(m_VisualHandle));
}

void TrayItemVisual::OnVisualLoaded(const Assets::AssetHandlePtr& handle) {
    if (m_AssetVisual.get() != nullptr || handle == nullptr) return;
    // The handle stays held after this failure, so IsLoadingOrLoaded remains true and further load
    // calls do nothing until an unload.
    if (handle->Asset() == nullptr) {
        Debugging::Detamsel::LogWarningFormat(kLogTag, "The picture {0} did not load; the item shows none.", m_Key);
        FireLoaded();
        return;
    }
    const int generation = m_LoadGeneration;
    Engine::Ref<TrayItemVisual> self(this);
    AssetLoaderExtension::InstantiateAssetAsync(this, handle,
                                                [self, generation](Engine::GameObject* node, const auto&) {
                                                    TrayItemVisual* visual = self.get();
                                                    // An unload can come while the copy is being made.
                                                    // This visual then never takes the node over, so it
                                                    // has to be destroyed here or it would stay in the
                                                    // scene.
                                                    if (visual == nullptr || visual->m_LoadGeneration != generation) {
                                                        if (node != nullptr) Engine::Object::Destroy(node);
                                                        return;
                                                    }
                                                    visual->OnVisualInstantiated(node);
                                                });
}

// Ends a load in one of three ways: the node is placed under the rotated container, a null node is
// logged, or a node whose container is gone is destroyed. The caller is told in each case, so that
// nobody waits for a picture that will not come.
void TrayItemVisual::OnVisualInstantiated(Engine::GameObject* visual) {
    Engine::Transform* rotated = m_RotatedVisualContainer.get();
    if (visual != nullptr && rotated != nullptr) {
        visual->transform()->SetParent(rotated, true);
        // The local placement is reset after the parent is set, so the picture's position,
        // rotation and scale come from the container alone.
        visual->transform()->setLocalPosition(Engine::Vector3::zero);
        visual->transform()->setLocalRotation(Engine::Quaternion::identity);
        visual->transform()->setLocalScale(Engine::Vector3::one);
        Rendering::Highlights::SceneNodeUtility::SetLayer(visual, rotated->gameObject()->layer());
        m_AssetVisual = visual;
        if (Racing::AssetVisual* asset = visual->GetComponent<Racing::AssetVisual>()) StartTrayPreview(*asset);
    } else if (visual == nullptr) {
        Debugging::Detamsel::LogWarningFormat(kLogTag, "The picture {0} could not be made; the item shows none.",
                                              m_Key);
    } else {
        Engine::Object::Destroy(visual);
    }
    FireLoaded();
}

void TrayItemVisual::StartTrayPreview(Racing::AssetVisual& picture) {
    for (VisualOptimizer* optimizer : picture.GetAllAssetsOfBaseType<VisualOptimizer>()) optimizer->InitializeForTray();
    for (TrayItemVisualParticleRequest* request : picture.GetAllAssetsOfType<TrayItemVisualParticleRequest>())
        request->LoadParticleSystem();
    for (ContextComponent* machines : picture.GetAllAssetsOfBaseType<ContextComponent>()) machines->InitializeForTray();
}

// Reaches the requests through the picture, so it must run before DestroyPicture clears
// m_AssetVisual.
void TrayItemVisual::StopParticleRequests() {
    Engine::GameObject* picture = m_AssetVisual.get();
    const Racing::AssetVisual* asset = picture != nullptr ? picture->GetComponent<Racing::AssetVisual>() : nullptr;
    if (asset == nullptr) return;
    for (TrayItemVisualParticleRequest* request : asset->GetAllAssetsOfType<TrayItemVisualParticleRequest>())
        request->CleanUp();
}

void TrayItemVisual::FireLoaded() {
    // The callback is moved out and the member emptied before the call: it fires at most once per
    // Initialize, and it may itself call Initialize without its new callback being wiped.
    std::function<void()> loaded = std::move(m_OnVisualLoaded);
    m_OnVisualLoaded = nullptr;
    if (loaded) loaded();
}

void TrayItemVisual::DestroyPicture() {
    ++m_LoadGeneration;  // first: what the running load still reports is stale now
    if (Engine::GameObject* picture = m_AssetVisual.get()) Engine::Object::Destroy(picture);
    m_AssetVisual = nullptr;
    if (m_VisualHandle != nullptr) AssetLoaderExtension::Unload(this, m_VisualHandle);
    m_VisualHandle = nullptr;
}

// The key and a callback that has not fired are kept, so LoadTrayItemVisual can bring the picture
// back and still report it.
void TrayItemVisual::UnloadTrayItemVisual(bool checkUnload) {
    if (checkUnload && !m_UnloadVisual) return;
    DestroyPicture();
}

// Drops the callback first, so nothing is reported during the teardown, and the key last, after
// which Initialize is needed before the next load.
void TrayItemVisual::CleanUp() {
    m_OnVisualLoaded = nullptr;
    StopParticleRequests();
    DestroyPicture();
    m_Key.clear();
}

// Raises the generation and gives the asset back as DestroyPicture does, but destroys no node
// itself.
void TrayItemVisual::OnDestroy() {
    m_OnVisualLoaded = nullptr;
    ++m_LoadGeneration;
    if (m_VisualHandle != nullptr) AssetLoaderExtension::Unload(this, m_VisualHandle);
    m_VisualHandle = nullptr;
}

void TrayItemVisual::DescribeFields(Engine::FieldTable<TrayItemVisual>& f) {
    f.Field("m_VisualContainer", &TrayItemVisual::m_VisualContainer);
    f.Field("m_RotatedVisualContainer", &TrayItemVisual::m_RotatedVisualContainer);
    f.Field("m_SelectedVisualContainer", &TrayItemVisual::m_SelectedVisualContainer);
}

}  // namespace Tamsel::Racing
