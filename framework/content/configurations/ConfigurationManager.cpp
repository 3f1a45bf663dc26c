/*
 * Owns the main and the custom settings document and decides which of them reads go to. Initialize
 * creates both and loads the main one; each later update of it passes through OnMainUpdated, which
 * returns reads to the main document before listeners are told.
 */
#include "framework/content/configurations/ConfigurationManager.h"

#include "engine/Application.h"

namespace Tamsel::Configurations {

Tamsel::Event<>& ConfigurationManager::OnConfigManagerInitialized() {
    static Tamsel::Event<> s_Initialized;
    // A static initializer runs once, so repeated calls add a single reset hook. The hook clears
    // the handlers but keeps the event object, so references to it stay valid.
    static const bool s_ResetHookAdded = [] {
        Engine::Application::AddResetHook("Tamsel.Configurations.ConfigurationManager.OnConfigManagerInitialized",
                                          [] { s_Initialized.Clear(); });
        return true;
    }();
    (void)s_ResetHookAdded;
    return s_Initialized;
}

void ConfigurationManager::Initialize() {
    if (!m_Custom) m_Custom = DynamicConfiguration::Create<ConfigurationManagerConfiguration>();
    if (!m_Main) {
        m_Main = DynamicConfiguration::Create<ConfigurationManagerConfiguration>();
        // Subscribed before Load, so an update raised during the load is not missed. The null
        // check around it keeps a second Initialize from subscribing twice.
        m_Main->Updated.Add(Tamsel::Delegate<void(DynamicConfiguration*)>(this, &ConfigurationManager::OnMainUpdated));
        m_Main->Load();
    }
    m_UseCustom = false;
    ResetCustomConfigFile();
}

void ConfigurationManager::OnMainUpdated(DynamicConfiguration*) {
    m_UseCustom = false;
    ResetCustomConfigFile();
    OnConfigManagerInitialized().Invoke();
}

void ConfigurationManager::UpdateCustomFile(std::string_view json) {
    if (ConfigurationManagerConfiguration* current = CurrentConfiguration()) current->FromJsonString(json);
}

void ConfigurationManager::ResetCustomConfigFile() {
    if (!m_Custom || !m_Main) return;
    if (const auto text = m_Main->ToJsonString()) m_Custom->FromJsonString(*text);
}

std::string ConfigurationManager::ToString() const {
    const ConfigurationManagerConfiguration* current = CurrentConfiguration();
    if (current == nullptr) return "";
    return current->ToJsonString().value_or("");
}

void ConfigurationManager::Clear() {
    if (m_Main) {
        // The delegate is rebuilt from the same object and method to match the one added in
        // Initialize. The configuration is shared and may outlive this manager, so it must not
        // keep a call into it.
        m_Main->Updated.Remove(
            Tamsel::Delegate<void(DynamicConfiguration*)>(this, &ConfigurationManager::OnMainUpdated));
    }
    Singleton::Clear();
}

}  // namespace Tamsel::Configurations
