// Copies of objects: a live object or a loaded template is copied with
// everything below it through the field tables. The copy is built inactive,
// every field copied, references that point inside the original tree are
// pointed at the copy's own objects (references to the outside are kept),
// and then the copy is switched to the original's active state in one pass,
// so Awake and OnEnable run once the whole copy exists. The copy's root is
// named like the original followed by " (Clone)".
//
// Placement: without a parent the copy stands where the original stands in
// the world; under a parent it keeps the original's local placement (or its
// world placement with `instantiateInWorldSpace`); with a position and a
// rotation those are its world placement. The copy goes into the parent's
// scene, else into the active scene.
//
// Components of unregistered types cannot be copied: they are left out with
// a logged error. Data assets are copied too (a new asset, not cached).
#pragma once

#include <memory>
#include <type_traits>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/DataAsset.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr, bool instantiateInWorldSpace = false);
GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

namespace InstantiateDetail {
/// Copies the component's object; returns the copy of the component.
Component* CopyComponentObject(const Component* original, const Vector3* position, const Quaternion* rotation,
                               Transform* parent, bool instantiateInWorldSpace);
std::shared_ptr<DataAsset> CopyAsset(const DataAsset& original);
}  // namespace InstantiateDetail

/// Copies the component's whole object; returns the copy's component.
template <typename T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, Transform* parent = nullptr,
                                                        bool instantiateInWorldSpace = false) {
    return static_cast<T*>(
        InstantiateDetail::CopyComponentObject(original, nullptr, nullptr, parent, instantiateInWorldSpace));
}

template <typename T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, Vector3 position, Quaternion rotation,
                                                        Transform* parent = nullptr) {
    return static_cast<T*>(InstantiateDetail::CopyComponentObject(original, &position, &rotation, parent, false));
}

/// A new data asset with the original's fields (OnEnable has run), named
/// like it followed by " (Clone)".
template <typename T>
    requires std::is_base_of_v<DataAsset, T> std::shared_ptr<T> Instantiate(const T& original) {
        return std::static_pointer_cast<T>(InstantiateDetail::CopyAsset(original));
    }

template <typename T>
    requires std::is_base_of_v<DataAsset, T> std::shared_ptr<T> Instantiate(const std::shared_ptr<T>& original) {
        return original ? Instantiate(*original) : nullptr;
    }

}  // namespace Engine
