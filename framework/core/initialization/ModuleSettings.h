// The settings data asset of one framework package, gathered in the
// framework settings. A disabled package's initializer fails with
// "Module is disabled.".
#pragma once

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Initialization {

class ModuleSettings : public Engine::DataAsset {
public:
    bool IsEnabled() const { return _isEnabled; }
    void SetIsEnabled(bool value) { _isEnabled = value; }

    static void DescribeFields(Engine::FieldTable<ModuleSettings>& f);

private:
    bool _isEnabled = true;  // the package starts
};

/// The base of settings that differ by platform; it adds nothing of its own.
class PlatformSpecificModuleSettings : public ModuleSettings {};

}  // namespace Tamsel::Initialization
