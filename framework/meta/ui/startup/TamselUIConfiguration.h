// The UI package's configuration, the "TamselUI" document: per button-effect
// configuration id, the effect's remote settings ("ButtonEffects"). Like
// every configuration it takes documents only from the configuration
// client's verified cache or server answers, or the built-in one.
#pragma once

#include <string>
#include <string_view>

#include "engine/content/FieldTableFwd.h"
#include "framework/content/configurations/filtering/FilterableConfiguration.h"
#include "framework/core/collections/OrderedDictionary.h"
#include "framework/meta/ui/startup/ButtonEffectsSettings.h"

namespace Tamsel::UI {

class TamselUIConfiguration : public Configurations::Filtering::FilterableConfiguration {
public:
    static constexpr std::string_view KEY = "TamselUI";
    static constexpr std::string_view ButtonEffectsKey = "ButtonEffects";

    using SettingsById = Collections::OrderedDictionary<std::string, ButtonEffects::JSON::ButtonEffectsSettings>;

    std::string_view Key() const override { return KEY; }
    /// Reads "ButtonEffects" (a member that is no object gives a record of
    /// defaults; a member with an empty name is dropped); an empty document
    /// changes nothing.
    void LoadFromJsonFile(Json::JsonFile& jsonFile) override;

    const SettingsById& ButtonEffectsSettings() const { return _buttonEffectsSettings; }
    /// The settings of an id, or null.
    const ButtonEffects::JSON::ButtonEffectsSettings* FindButtonEffectsSettings(std::string_view id) const;

    /// The asset stores nothing: its values come from its document.
    static void DescribeFields(Engine::FieldTable<TamselUIConfiguration>& f) { (void)f; }

private:
    SettingsById _buttonEffectsSettings;
};

}  // namespace Tamsel::UI
