// An action kept as a data asset, such as the actions that run once start-up
// has succeeded.
#pragma once

#include "engine/content/DataAsset.h"

namespace Tamsel::Initialization {

class IInvocable {
public:
    virtual ~IInvocable() = default;
    virtual void Invoke() = 0;
};

class ScriptableAction : public Engine::DataAsset, public IInvocable {
public:
    void Invoke() override = 0;
};

}  // namespace Tamsel::Initialization
