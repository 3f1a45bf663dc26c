// The framework's settings asset, loaded once from the built-in resource
// "Initialization/FrameworkSettings": the settings of every package, looked
// up by type.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/core/initialization/ModuleSettings.h"
#include "framework/core/patterns/singleton/ScriptableSingleton.h"

namespace Tamsel::Initialization {

class FrameworkSettings : public Patterns::Singleton::ScriptableSingleton<FrameworkSettings> {
public:
    static constexpr std::string_view ResourcePath = "Initialization/FrameworkSettings";

    const std::vector<std::shared_ptr<ModuleSettings>>& Settings() const { return _settings; }
    void SetSettings(std::vector<std::shared_ptr<ModuleSettings>> settings) { _settings = std::move(settings); }

    /// The first entry of type T, in list order; null when there is none.
    template <typename T>
    std::shared_ptr<T> Get() const {
        for (const auto& entry : _settings)
            if (auto typed = std::dynamic_pointer_cast<T>(entry)) return typed;
        return nullptr;
    }

    static void DescribeFields(Engine::FieldTable<FrameworkSettings>& f);

private:
    std::vector<std::shared_ptr<ModuleSettings>> _settings;  // every package's settings
};

}  // namespace Tamsel::Initialization
