/*
 * Keeps two base URLs, each backed by a default that takes over when a document lacks its key.
 */
#include "framework/content/configurations/DataServerClientConfiguration.h"

namespace Tamsel::Configurations {

// Replaces the current URLs too, so a call after LoadFromJsonFile discards what the document gave.
void DataServerClientConfiguration::SetDefaultUrls(std::string production, std::string development) {
    m_DefaultProductionURL = std::move(production);
    m_DefaultDevelopmentURL = std::move(development);
    ProductionURL = m_DefaultProductionURL;
    DevelopmentURL = m_DefaultDevelopmentURL;
}

void DataServerClientConfiguration::LoadFromJsonFile(Tamsel::Json::JsonFile& jsonFile) {
    const Tamsel::Json::JsonObjectPtr& values = jsonFile.Values();
    // An empty document changes nothing, whereas a missing key below brings back the default, not
    // the URL held before.
    if (values->Empty()) return;
    using Extensions::IDictionaryExtensions;
    DevelopmentURL = IDictionaryExtensions::GetValue<std::string>(*values, DevelopmentURLKey, m_DefaultDevelopmentURL);
    ProductionURL = IDictionaryExtensions::GetValue<std::string>(*values, ProductionURLKey, m_DefaultProductionURL);
}

}  // namespace Tamsel::Configurations
