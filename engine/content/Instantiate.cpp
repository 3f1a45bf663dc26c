/*
 * Copies a live object tree in two passes: the new objects and components are made first, then
 * field values are copied across, so references between them have something to point at. The game
 * object overloads and the component version share one helper, which places the new root and
 * activates it last. The caller owns the TreeCopy, so its map outlives the helper and the
 * component version can look up the counterpart of its original. A data asset follows the same
 * order without a tree. Null or destroyed originals are logged and yield null.
 */
#include "engine/content/Instantiate.h"

#include "engine/Debug.h"
#include "engine/SceneManager.h"
#include "engine/content/ContentBuild.h"
#include "engine/content/TypeRegistry.h"

namespace Engine {

/// Lets copying switch a new asset on.
class DataAssetAccess {
public:
    static void Enable(DataAsset& asset) { asset.Enable(); }
};

namespace {

constexpr const char* kCloneSuffix = " (Clone)";

// Position and rotation are passed together or both left null, since only position is tested when
// a parented copy is placed.
GameObject* Copy(const GameObject* original, const Vector3* position, const Quaternion* rotation, Transform* parent,
                 bool instantiateInWorldSpace, ContentBuild::TreeCopy& copy) {
    if (!IsAlive(original)) {
        Debug::LogError("The Object you want to instantiate is null.");
        return nullptr;
    }
    // A null parent means a scene root, so only a non-null parent that is no longer alive is
    // refused.
    if (parent != nullptr && !IsAlive(parent)) {
        Debug::LogError("Instantiate: the parent is destroyed; nothing was copied.");
        return nullptr;
    }
    const Transform* source = original->transform();
    const Vector3 worldPosition = position ? *position : source->position();
    const Quaternion worldRotation = rotation ? *rotation : source->rotation();

    // Built at a scene root first, so that a parent inside the original is
    // not part of what is copied.
    const Scene scene = parent ? parent->gameObject()->scene() : SceneManager::GetActiveScene();
    GameObject* root = ContentBuild::CopyStructure(*original, original->name() + kCloneSuffix,
                                                   ContentBuild::Destination{nullptr, nullptr, scene}, copy);
    ContentBuild::CopyFields(copy);

    Transform* placed = root->transform();
    if (parent != nullptr) {
        // The false keeps the local values: a root at local (1, 0, 0) ends up at (1, 0, 0)
        // relative to its new parent.
        placed->SetParent(parent, false);
        if (position != nullptr || instantiateInWorldSpace)
            placed->SetPositionAndRotation(worldPosition, worldRotation);
    } else {
        placed->SetPositionAndRotation(worldPosition, worldRotation);
    }
    // Stays last, so Awake and OnEnable see the final parent and placement; an inactive original
    // gives an inactive copy.
    root->SetActive(original->activeSelf());
    return root;
}

}  // namespace

GameObject* Instantiate(const GameObject* original, Transform* parent, bool instantiateInWorldSpace) {
    ContentBuild::TreeCopy copy;
    return Copy(original, nullptr, nullptr, parent, instantiateInWorldSpace, copy);
}

GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
    ContentBuild::TreeCopy copy;
    return Copy(original, &position, &rotation, parent, false, copy);
}

namespace InstantiateDetail {

Component* CopyComponentObject(const Component* original, const Vector3* position, const Quaternion* rotation,
                               Transform* parent, bool instantiateInWorldSpace) {
    if (!IsAlive(original) || original->gameObject() == nullptr) {
        Debug::LogError("The Object you want to instantiate is null.");
        return nullptr;
    }
    ContentBuild::TreeCopy copy;
    if (Copy(original->gameObject(), position, rotation, parent, instantiateInWorldSpace, copy) == nullptr)
        return nullptr;
    auto* mapped = static_cast<Component*>(copy.map.Remap(original));
    // Getting the original itself back means the map holds no counterpart, as for a component left
    // out of the copy. The copy may also have been destroyed during activation.
    return mapped != original && IsAlive(mapped) ? mapped : nullptr;
}

std::shared_ptr<DataAsset> CopyAsset(const DataAsset& original) {
    if (original.IsDestroyed()) {
        Debug::LogError("The Object you want to instantiate is null.");
        return nullptr;
    }
    const TypeInfo* type = TypeRegistry::Of(original);
    if (type == nullptr || !type->CanCreate()) {
        Debug::LogError(Tamsel::Format("Instantiate: the data asset type {0} is not registered; nothing was copied.",
                                       TypeRegistry::DisplayName(typeid(original))));
        return nullptr;
    }
    std::unique_ptr<Object> made = type->Create();
    std::shared_ptr<DataAsset> asset(static_cast<DataAsset*>(made.release()));
    asset->setName(original.name() + kCloneSuffix);
    CopyContext map;
    map.Add(&original, asset.get());
    type->CopyFields(original, *asset, map);
    // Runs after naming and field copying, so OnEnable sees the finished asset.
    DataAssetAccess::Enable(*asset);
    return asset;
}

}  // namespace InstantiateDetail

}  // namespace Engine
