// The drawer's start-up module: loads the drawer with its controller template
// (a template path) once the creatives catalogue is in.
#pragma once

#include <string>

#include "engine/content/FieldTableFwd.h"
#include "framework/core/initialization/ModuleInitializer.h"

namespace Tamsel::TamselNetwork::Drawer {

class CrossPromoInitializer : public Initialization::ModuleInitializer {
public:
    std::string _crossPromoControllerPrefab = "Templates/CrossPromo/CrossPromoController";

    static void DescribeFields(Engine::FieldTable<CrossPromoInitializer>& f);

protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};

}  // namespace Tamsel::TamselNetwork::Drawer
