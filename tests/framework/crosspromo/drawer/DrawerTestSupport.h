// What the drawer's tests share: the cross-promotion fixture with a catalogue
// of sample apps (one icon creative each) and a drawer document read from a
// text, with the test's own installed apps.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/DataAsset.h"
#include "framework/core/json/TamselJson.h"
#include "framework/crosspromo/drawer/CrossPromoConfiguration.h"
#include "framework/crosspromo/drawer/DrawerTypes.h"
#include "framework/crosspromo/hub/TamselNetworkCreativesConfiguration.h"
#include "framework/crosspromo/network/TamselNetworkInitializer.h"
#include "tests/framework/crosspromo/CrossPromoTestSupport.h"

namespace DrawerTesting {

inline Tamsel::Json::JsonObject ParseObject(const std::string& json) {
    const Tamsel::Json::JsonValue value = Tamsel::Json::TamselJson::JSONDecode(json);
    EXPECT_TRUE(value.IsObject()) << json;
    return value.IsObject() ? *value.AsObject() : Tamsel::Json::JsonObject();
}

class DrawerTest : public CrossPromoTesting::CrossPromoTest {
protected:
    void SetUp() override {
        CrossPromoTest::SetUp();
        Tamsel::CrossPromo::RegisterDrawerTypes();
        Catalogue({"AAA", "BBB", "CCC", "DDD", "EEE", "QMX"});
        config = Engine::DataAsset::CreateInstance<Tamsel::CrossPromo::CrossPromoConfiguration>();
        config->SetAppChecks({[this](std::string_view app) { return installed.contains(std::string(app)); },
                              [this](std::string_view app) { return !blocked.contains(std::string(app)); }});
    }

    /// A catalogue of the apps, each with the icon "<app>/<app>_icon.png" and the store key "com.test.<app>".
    static void Catalogue(const std::vector<std::string>& apps) {
        std::string json = R"({"Creatives": {)";
        for (std::size_t i = 0; i < apps.size(); ++i) {
            const std::string& app = apps[i];
            json +=
                (i ? "," : "") + ("\"" + app + "\": {\"StoreKey\": \"com.test." + app + "\", \"EndCardText\": \"" +
                                  app + " Title\", \"IconURI\": [{\"URI\": \"" + app + "/" + app + "_icon.png\"}]}");
        }
        json += "}}";
        Tamsel::CrossPromo::TamselNetworkCreativesConfiguration::LoadFromValues(ParseObject(json));
    }

    /// Registers and starts the network service (asset addresses, the installed apps).
    static void StartNetwork() {
        Engine::DataAsset::CreateInstance<Tamsel::Network::TamselNetworkInitializer>()->Initialize();
    }

    void Read(const std::string& json, bool verified = true) { config->LoadFromValues(ParseObject(json), verified); }

    std::vector<std::string> Order() const {
        std::vector<std::string> order;
        for (const auto& [acronym, app] : config->AppDetails()) order.push_back(acronym);
        return order;
    }

    std::shared_ptr<Tamsel::CrossPromo::CrossPromoConfiguration> config;
    std::set<std::string> installed;
    std::set<std::string> blocked;
};

}  // namespace DrawerTesting
