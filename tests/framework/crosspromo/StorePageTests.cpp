// Store pages of the maker's apps (the address, its campaign parameters,
// where it is handed on each platform), the brand blocking by country and
// the weighted creatives.
#include <string>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/platform/JavaBridge.h"
#include "framework/core/Exceptions.h"
#include "framework/core/json/TamselJson.h"
#include "framework/crosspromo/network/ConfigURIs.h"
#include "framework/crosspromo/network/GooglePlay.h"
#include "framework/crosspromo/network/TamselNetworkDistributionConfiguration.h"
#include "framework/crosspromo/network/TamselNetworkNativeUtilities.h"
#include "tests/framework/crosspromo/CrossPromoTestSupport.h"

namespace {

using Tamsel::Network::GooglePlay;
using Tamsel::Network::StoreParameters;

// The tests follow a store page from the app id and campaign parameters to the place where the
// finished address is handed over: the list of opened addresses on Linux, or a scripted Java class
// on Android. Along the way they check the debug event and that bad arguments open nothing. Two
// further tests cover separate parts: the distribution configuration, which finds an app's brand
// first and then the countries blocked for that brand, and the creatives, which are drawn in
// proportion to their weights.
class StorePageTest : public CrossPromoTesting::CrossPromoTest {
protected:
    const std::string app = "com.tamsel.pixelpond";
    // The campaign value holds a space and an ampersand, so an address built without encoding
    // would break at it. All three parameters are present here; leaving out utm_source makes the
    // store refuse the page.
    StoreParameters parameters{{"utm_campaign", "TN_RLX_T1EU hub&1"}, {"utm_medium", "Ico"}, {"utm_source", "Drawer"}};
    GooglePlay store;
};

TEST_F(StorePageTest, OnLinuxTheProductPageGoesToTheSystemWithEncodedCampaignValues) {
    store.OpenProductPage(&app, &parameters);
    ASSERT_EQ(Engine::Application::openedURLs().size(), 1u);
    EXPECT_EQ(Engine::Application::openedURLs()[0],
              "https://store.test.example/store/apps/details?id=com.tamsel.pixelpond"
              "&utm_campaign=TN_RLX_T1EU%20hub%261&utm_medium=Ico&utm_source=Drawer");
    const auto debug = Events("DEBUG");
    ASSERT_EQ(debug.size(), 1u);
    // The event must carry the very address that was opened, encoding included, and not one put
    // together separately.
    EXPECT_EQ(debug[0].Parameters.at("url"), Engine::Application::openedURLs()[0]);
}

TEST_F(StorePageTest, OnAndroidTheJavaSideOpensTheStoreAndGivesTheArchitecture) {
    Engine::Application::setPlatform(Engine::RuntimePlatform::Android);
    // The script stands in for the Java class under the name the native utilities look up, so it
    // has to be in place before the page is opened.
    auto java = Engine::JavaBridge::Script(std::string(Tamsel::Network::TamselNetworkNativeUtilities::JavaClassName));
    java->On("OpenGoogleStoreWithURL", [] {});
    java->Returns("GetDeviceArchitecture", Engine::JavaValue(std::string("arm64-v8a")));
    store.OpenProductPage(&app, &parameters);
    // Taken before the architecture is asked for, so the single call counted is the one that opens
    // the store.
    const auto calls = java->Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].member, "OpenGoogleStoreWithURL");
    // The first 59 characters reach exactly to the end of "com.tamsel". The encoded remainder is
    // compared in full by the Linux test.
    EXPECT_EQ(calls[0].args.at(0).As<std::string>("url").substr(0, 59),
              "https://store.test.example/store/apps/details?id=com.tamsel");
    EXPECT_TRUE(Engine::Application::openedURLs().empty());
    EXPECT_EQ(Tamsel::Network::TamselNetworkNativeUtilities::GetAndroidDeviceArchitecture(), "arm64-v8a");
}

TEST_F(StorePageTest, BadArgumentsOpenNothing) {
    // A null pointer is an error of the calling code and throws, whereas a missing parameter is
    // only logged, and neither an address nor a debug event comes of it.
    EXPECT_THROW(store.OpenProductPage(nullptr, &parameters), Tamsel::ArgumentNullException);
    EXPECT_THROW(store.OpenProductPage(&app, nullptr), Tamsel::ArgumentNullException);
    parameters.erase("utm_source");
    Engine::ScopedLogCapture log;
    EXPECT_NO_THROW(store.OpenProductPage(&app, &parameters)) << "a tap handler gets no error";
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "utm_source"));
    EXPECT_TRUE(Engine::Application::openedURLs().empty());
    EXPECT_TRUE(Events("DEBUG").empty());
}

TEST_F(StorePageTest, BrandsAreBlockedByCountryAndAnUpdateWithoutBrandsKeepsThem) {
    auto configuration =
        Tamsel::Configurations::DynamicConfiguration::Create<Tamsel::Network::TamselNetworkDistributionConfiguration>();
    EXPECT_TRUE(configuration->IsAppAvailable("PXP", "FR")) << "nothing loaded: every app is available";
    // PXP leads to the brand "Pond", and "Pond" to FR and BE. The odd members are there on
    // purpose: an empty brand, a number for a brand and a number for a country list must not spoil
    // the rest of the document.
    configuration->LoadFromJsonString(
        R"({"APP_BRANDS": {"PXP": "Pond", "DND": "", "NDN": 3}, "BRAND_BLOCKED": {"Pond": ["FR", "BE"], "Dig": 1}})");
    EXPECT_FALSE(configuration->IsAppAvailable("PXP", "FR"));
    EXPECT_TRUE(configuration->IsAppAvailable("PXP", "DE"));
    EXPECT_TRUE(configuration->IsAppAvailable("PXP", "fr")) << "codes compare exactly";
    EXPECT_TRUE(configuration->IsAppAvailable("DND", "FR")) << "an empty brand";
    EXPECT_TRUE(configuration->IsAppAvailable("NDN", "FR")) << "a brand that is no text";
    EXPECT_TRUE(configuration->IsAppAvailable("ZZZ", "FR")) << "no brand entry";

    // The block list is replaced as a whole, so FR is free again, while the missing APP_BRANDS
    // leaves the brand of PXP in place, which is how BE can still block it.
    configuration->LoadFromJsonString(R"({"BRAND_BLOCKED": {"Pond": ["BE"]}})");
    EXPECT_TRUE(configuration->IsAppAvailable("PXP", "FR"));
    EXPECT_FALSE(configuration->IsAppAvailable("PXP", "BE")) << "the brands loaded before stay";
    // Present but empty differs from absent: this clears the brands, and an app without a brand
    // cannot be blocked anywhere.
    configuration->LoadFromJsonString(R"({"APP_BRANDS": {}})");
    EXPECT_TRUE(configuration->IsAppAvailable("PXP", "BE"));
}

TEST(WeightedCreatives, PicksFollowTheWeightsAndEmptyPicksKeepTheLastOne) {
    // Of the six entries, the plain text and the one whose URI is a number drop out, which leaves
    // a, b, c and d.
    const auto entries = Tamsel::Json::TamselJson::JSONDecode(
        R"([{"URI": "a.png", "Weight": 100}, {"URI": "b.png", "Weight": 0}, "skip", {"URI": 7},
            {"URI": "c.png", "Weight": 300}, {"URI": "d.png"}])");
    Tamsel::Network::ConfigURIs config = Tamsel::Network::ConfigURIs::FromArrayList(*entries.TryArray());
    ASSERT_EQ(config.Creatives.size(), 4u) << "non-objects and non-text URIs are skipped";
    EXPECT_EQ(config.Creatives[3].Weight, 100.0f) << "no weight counts 100";
    // Without d.png the weights are 100, 0 and 300, a total of 400 that keeps the draws below easy
    // to follow.
    config.Creatives.pop_back();
    struct Pick {
        float draw;
        const char* uri;
    };
    // A draw is a share of the total weight, and the upper edge belongs to the earlier entry: 0.25
    // of 400 is 100 and still picks a.png, while 0.2501 gives 100.04 and passes on to c.png. b.png
    // has no width, so no draw lands on it.
    for (const Pick& pick : {Pick{0.0f, "a.png"}, Pick{0.25f, "a.png"}, Pick{0.2501f, "c.png"}, Pick{1.0f, "c.png"}}) {
        const auto* picked = config.GetWeightedIndex(pick.draw);
        ASSERT_NE(picked, nullptr) << pick.draw;
        EXPECT_EQ(picked->URI, pick.uri) << pick.draw;
    }
    // The draw is random here, so many rounds are made to give the entry of weight zero a chance
    // to appear wrongly.
    for (int i = 0; i < 200; ++i) {
        config.CalculateWeightedCreative();
        EXPECT_NE(config.WeightSelectedURI, "b.png");
    }
    const auto kept = config.WeightSelectedURI;
    // With a total of zero nothing can be drawn. The pick is then null, and the earlier selection
    // stays instead of being emptied.
    for (auto& creative : config.Creatives) creative.Weight = 0.0f;
    EXPECT_EQ(config.GetWeightedIndex(0.5f), nullptr);
    config.CalculateWeightedCreative();
    EXPECT_EQ(config.WeightSelectedURI, kept);
    config.Creatives.clear();
    EXPECT_EQ(config.GetRandomWeightedIndex(), nullptr);
}

}  // namespace
