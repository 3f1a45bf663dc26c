// Plain settings read by key from the "Configurations" document. Until the
// document is adopted every read gives the caller's default; so does a key
// the document lacks or a value that does not convert. Reads may be switched
// to a custom copy (it never receives a document of its own); every update
// of the main document switches them back.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "framework/content/configurations/ConfigurationManagerConfiguration.h"
#include "framework/core/json/IDictionaryExtensions.h"
#include "framework/core/patterns/singleton/Singleton.h"

namespace Tamsel::Configurations {

class ConfigurationManager : public Patterns::Singleton::Singleton<ConfigurationManager> {
public:
    /// Raised after every update of the main document.
    static Tamsel::Event<>& OnConfigManagerInitialized();

    /// Makes the custom and the main configuration and loads the main one
    /// (also run once when the instance is made); reads go to the main one.
    void Initialize() override;

    template <typename T>
    T GetValue(std::string_view key, T defaultValue) const {
        const ConfigurationManagerConfiguration* current = CurrentConfiguration();
        if (current == nullptr || !current->Configuration) return defaultValue;
        const Tamsel::Json::JsonObjectPtr& values = current->Configuration->Values();
        return Extensions::IDictionaryExtensions::GetValue<T>(*values, key, std::move(defaultValue));
    }
    std::string GetStringValue(std::string_view key, std::string defaultValue) const {
        return GetValue<std::string>(key, std::move(defaultValue));
    }
    int GetIntValue(std::string_view key, int defaultValue) const { return GetValue<int>(key, defaultValue); }
    float GetFloatValue(std::string_view key, float defaultValue) const {
        return static_cast<float>(GetValue<double>(key, defaultValue));
    }
    bool GetBoolValue(std::string_view key, bool defaultValue) const { return GetValue<bool>(key, defaultValue); }
    Tamsel::Json::JsonObjectPtr GetObjectValue(std::string_view key, Tamsel::Json::JsonObjectPtr defaultValue) const {
        return GetValue<Tamsel::Json::JsonObjectPtr>(key, std::move(defaultValue));
    }

    void UseCustomConfigFile(bool enabled) { m_UseCustom = enabled; }
    bool IsUsingCustomFile() const { return m_UseCustom; }
    /// The current configuration's document, when it has one, parses the text in place.
    void UpdateCustomFile(std::string_view json);
    /// The custom configuration's document, when it has one, takes the main one's text.
    void ResetCustomConfigFile();
    /// The current document as compact JSON, or "".
    std::string ToString() const;

    const std::shared_ptr<ConfigurationManagerConfiguration>& MainConfiguration() const { return m_Main; }
    const std::shared_ptr<ConfigurationManagerConfiguration>& CustomConfiguration() const { return m_Custom; }
    ConfigurationManagerConfiguration* CurrentConfiguration() const {
        return m_UseCustom ? m_Custom.get() : m_Main.get();
    }

    void Clear() override;

private:
    void OnMainUpdated(DynamicConfiguration* configuration);

    std::shared_ptr<ConfigurationManagerConfiguration> m_Main;    // loaded from "Configurations"
    std::shared_ptr<ConfigurationManagerConfiguration> m_Custom;  // never loaded
    bool m_UseCustom = false;                                     // reads go to the custom one
};

}  // namespace Tamsel::Configurations
