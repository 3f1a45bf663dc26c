// What the settings tests share: an engine with the settings types, a
// localization service whose locale a test sets, and documents read from
// JSON text.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Debug.h"
#include "engine/content/DataAsset.h"
#include "framework/content/localization/ILocalizationService.h"
#include "framework/content/localization/TableLocalizationService.h"
#include "framework/core/json/JsonFile.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/meta/settings/SettingsTypes.h"
#include "tests/support/EngineTestFixture.h"

namespace SettingsTesting {

class SettingsTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::Settings::RegisterSettingsTypes();
        m_Localization = std::make_shared<Tamsel::Localization::TableLocalizationService>();
        Tamsel::Core::CoreServices::Set<Tamsel::Localization::ILocalizationService>(m_Localization);
    }

    void SetLocale(std::string_view id) { m_Localization->CurrentLocale = Tamsel::Localization::Locale::Parse(id); }

    /// The document of a JSON text read straight into a new configuration.
    template <typename T>
    static std::shared_ptr<T> Read(const std::string& json) {
        auto configuration = Engine::DataAsset::CreateInstance<T>();
        Tamsel::Json::JsonFile file;
        file.FileKey = std::string(configuration->Key());
        file.ParseFromString(json);
        configuration->LoadFromJsonFile(file);
        return configuration;
    }

    std::shared_ptr<Tamsel::Localization::TableLocalizationService> m_Localization;
};

}  // namespace SettingsTesting
