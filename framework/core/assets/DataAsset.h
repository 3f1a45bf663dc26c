// The base of the framework's data assets: settings, module initializers and
// other records a designer sets, loaded from JSON resources. An asset is an
// engine object (handles to it read null once it is destroyed) with the asset
// hooks: Awake when it is created, OnEnable once its fields are read,
// OnDisable and OnDestroy when it is destroyed.
//
// A document names its type and holds the asset's serialized fields:
//   { "type": "InitializationInitializer", "_haltOnFailure": true, ... }
// Each type reads its own fields in ReadFields through a DataAssetReader,
// which reports bad values and resolves references to other assets.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Object.h"

namespace Tamsel::Assets {

class DataAssetReader;

class DataAsset : public Engine::Object, public std::enable_shared_from_this<DataAsset> {
public:
    DataAsset() = default;
    ~DataAsset() override = default;

    /// The resource path the asset was loaded from (empty when built in code).
    const std::string& ResourcePath() const { return m_ResourcePath; }
    /// The type's simple name, without namespaces.
    std::string TypeName() const;

    /// Runs the create hooks (Awake, then OnEnable) of an asset built in code.
    void Create();

    /// Engine use: the loader's steps.
    void SetResourcePath(std::string path) { m_ResourcePath = std::move(path); }
    void RunAwake() { Awake(); }
    void RunEnable();

    virtual void ReadFields(DataAssetReader& reader);

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    void DestroyNow() override;

private:
    std::string m_ResourcePath;
    bool m_Enabled = false;
};

}  // namespace Tamsel::Assets
