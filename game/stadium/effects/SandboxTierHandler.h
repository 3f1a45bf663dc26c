// Hides the scene objects of its list on devices the tier manager finds low
// on memory; elsewhere (or with no tier manager awake) it leaves them be.
#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/stadium/sandbox/services/SerializedService.h"

namespace KOVA::Services {

class SandboxTierHandler : public SerializedService {
public:
    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::SandboxTierHandler;
    }
    eServiceUpdatePriority UpdatePriority() const override { return eServiceUpdatePriority::SandboxTierHandler; }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::SandboxTierHandler; }

    void Initialize() override;
    void OnPause() {}
    void OnResume() {}

    std::vector<Engine::Ref<Engine::GameObject>>& LowEndToHide() { return _lowEndToHide; }

    static void DescribeFields(Engine::FieldTable<SandboxTierHandler>& fields);

private:
    std::vector<Engine::Ref<Engine::GameObject>> _lowEndToHide;  // hidden on low-memory devices
};

}  // namespace KOVA::Services
