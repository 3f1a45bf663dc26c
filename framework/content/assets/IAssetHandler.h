// Something that is told about a handle: when it loads or unloads, and when
// it becomes the handle in use. `IAssetHandler<>` takes untyped handles,
// `IAssetHandler<T>` typed ones.
#pragma once

#include "framework/content/assets/IAssetHandle.h"

namespace Tamsel::Assets {

template <typename T = void>
class IAssetHandler {
public:
    virtual ~IAssetHandler() = default;
    virtual void Handle(IAssetHandle<T>& handle) = 0;
};

template <>
class IAssetHandler<void> {
public:
    virtual ~IAssetHandler() = default;
    virtual void Handle(IAssetHandle<>& handle) = 0;
};

}  // namespace Tamsel::Assets
