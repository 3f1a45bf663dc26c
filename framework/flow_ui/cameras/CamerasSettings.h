// The camera package's settings: whether its overlay objects are made at
// start-up, and their templates.
#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/core/initialization/ModuleSettings.h"

namespace Tamsel::Cameras {

class CamerasSettings : public Initialization::ModuleSettings {
public:
    bool IsOverlayEnabled() const { return _isOverlayEnabled; }
    const std::vector<Engine::Ref<Engine::GameObject>>& OverlayTemplates() const { return _overlayTemplates; }

    void SetIsOverlayEnabled(bool value) { _isOverlayEnabled = value; }
    void SetOverlayTemplates(std::vector<Engine::Ref<Engine::GameObject>> templates) {
        _overlayTemplates = std::move(templates);
    }

    static void DescribeFields(Engine::FieldTable<CamerasSettings>& f);

private:
    bool _isOverlayEnabled = true;
    std::vector<Engine::Ref<Engine::GameObject>> _overlayTemplates;  // copied and kept at start-up
};

}  // namespace Tamsel::Cameras
