// The base of data assets: engine objects that hold settings or tables a
// designer edits, stored as JSON documents under resources/ and read through
// their type's field table. A loaded asset is shared by everyone who loads
// the same path (Content::LoadAsset); Instantiate makes an independent copy.
//
// The hooks, in the order the engine calls them: OnAfterDeserialize once its
// fields are read (rebuild working data from the stored fields), OnEnable
// when it becomes usable (after loading, copying or CreateInstance),
// OnDisable when it is unloaded or destroyed. OnBeforeSerialize runs before
// its fields are written or copied (store working data into stored fields).
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/Object.h"

namespace Engine {

class DataAsset : public Object {
public:
    DataAsset() = default;
    ~DataAsset() override = default;

    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnBeforeSerialize() {}
    virtual void OnAfterDeserialize() {}

    /// The resource path it was loaded from; empty for assets made in code
    /// and for copies.
    const std::string& resourcePath() const { return m_ResourcePath; }

    /// A new asset of the type with its defaults; OnEnable has run.
    template <typename T>
    static std::shared_ptr<T> CreateInstance() {
        static_assert(std::is_base_of_v<DataAsset, T>);
        auto asset = std::make_shared<T>();
        asset->Enable();
        return asset;
    }

protected:
    /// OnDisable (when enabled), then the object is dead.
    void DestroyNow() override;

private:
    friend class Content;
    friend class DataAssetAccess;

    void Enable();
    void Disable();

    std::string m_ResourcePath;
    bool m_Enabled = false;
};

}  // namespace Engine
