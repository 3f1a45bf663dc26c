// The cross-promotion start-up: each step waits for the one before and for
// the internet, the ad framework's answers move it on, and small devices
// skip it when its settings say so.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/net/InternetReachability.h"
#include "engine/net/WebRequest.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/crosspromo/ads/AdvertisementHelper.h"
#include "framework/crosspromo/network/CrossPromotionService.h"
#include "framework/crosspromo/network/ITamselNetworkService.h"
#include "framework/crosspromo/network/TamselNetworkCrossPromotionInitializer.h"
#include "framework/crosspromo/network/TamselNetworkDistributionConfiguration.h"
#include "framework/crosspromo/network/TamselNetworkInitializer.h"
#include "framework/device/networking/TamselInternetReachability.h"
#include "tests/framework/crosspromo/CrossPromoTestSupport.h"

namespace {

using Tamsel::Advertisement::AdvertisementHelper;
using Tamsel::Network::TamselNetworkCrossPromotionInitializer;
using Tamsel::Network::TamselNetworkCrossPromotionSettings;

/// A step of the chain that notes when it ran.
class ChainTestStep : public Tamsel::Initialization::ModuleInitializer {
public:
    // Not owned: it points at the fixture's list and must be set before the step runs, because
    // InitializeModule() uses it unchecked.
    std::vector<std::string>* order = nullptr;
    std::string name;

protected:
    // The name is noted and m_Done set before OnSuccess(), so whatever reacts to the success finds
    // this step initialised, and a follower started from there is listed after it.
    void InitializeModule() override {
        order->push_back(name);
        m_Done = true;
        OnSuccess();
    }
    bool IsModuleInitialized() const override { return m_Done; }

private:
    bool m_Done = false;
};

class StartUpChainTest : public CrossPromoTesting::CrossPromoTest {
protected:
    // The step keeps the address of the fixture's `order`, so it must not run once the fixture is
    // gone.
    std::shared_ptr<ChainTestStep> Step(const std::string& name) {
        auto step = Engine::DataAsset::CreateInstance<ChainTestStep>();
        step->order = &order;
        step->name = name;
        return step;
    }
    // Runs frames until `done` holds, or gives up with false after ten seconds. The limit is
    // wall-clock time and not a number of frames, because the answer waited for may take any
    // number of them. The condition is tested first, so one that already holds costs no frame.
    static bool FramesUntil(const std::function<bool()>& done) {
        const auto start = std::chrono::steady_clock::now();
        while (!done()) {
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(10)) return false;
            Frames(1);
        }
        return true;
    }
    std::vector<std::string> order;
};

TEST_F(StartUpChainTest, EachStepWaitsForTheOneBeforeAndForTheInternet) {
    // Set before Initialize(), so the chain meets a device that is offline from the start.
    Engine::InternetReachability::SetOverride(Engine::NetworkReachability::NotReachable);
    auto chain = Engine::DataAsset::CreateInstance<TamselNetworkCrossPromotionInitializer>();
    chain->m_AdvertisementHelperInitializer = Step("ads");
    // The empty entry in the middle must be passed over: both named steps are expected to run, in
    // list order.
    chain->m_CrossPromoInitializers = {Step("hub"), nullptr, Step("hub button")};
    chain->m_TamselNetworkInitializer = Engine::DataAsset::CreateInstance<Tamsel::Network::TamselNetworkInitializer>();
    chain->Initialize();
    // The promotion service and its media provider are there even offline; only the steps and the
    // distribution configuration wait.
    EXPECT_NE(Tamsel::Core::CoreServices::Get<Tamsel::Network::ICrossPromotionService>(), nullptr);
    EXPECT_NE(Tamsel::Core::CoreServices::Get<Tamsel::Network::ICrossPromotionService>()->MediaProvider(), nullptr);
    EXPECT_FALSE(chain->IsInitialized()) << "offline: reported, not initialised";
    // Gives a step that wrongly ignores the missing connection ten frames in which to show itself.
    Frames(10);
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(Tamsel::Network::TamselNetworkDistributionUtility::Configuration(), nullptr);

    Engine::InternetReachability::SetOverride(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // The test raises the change event itself, and the chain reads as initialised as soon as the
    // call returns, with no frame in between.
    Tamsel::Networking::TamselInternetReachability::ReachabilityChanged().Invoke(true);
    EXPECT_TRUE(chain->IsInitialized());
    // "ads" comes only after the distribution configuration has answered, which takes frames. It
    // is an assertion because the later answers make no sense without this step.
    ASSERT_TRUE(FramesUntil([&] { return !order.empty(); })) << "the distribution configuration never answered";
    EXPECT_NE(Tamsel::Network::TamselNetworkDistributionUtility::Configuration(), nullptr);
    EXPECT_EQ(order, std::vector<std::string>{"ads"});

    AdvertisementHelper::OnServerResponseReceivedCallback().Invoke();
    EXPECT_NE(Tamsel::Core::CoreServices::Get<Tamsel::Network::ITamselNetworkService>(), nullptr)
        << "the network module runs at the ad server's answer";
    // This event releases both hub steps within the call. Up to here "ads" was the only name in
    // the list.
    AdvertisementHelper::AdvertisementsReady().Invoke();
    EXPECT_EQ(order, (std::vector<std::string>{"ads", "hub", "hub button"}));
    AdvertisementHelper::AdvertisementsReady().Invoke();
    EXPECT_EQ(order.size(), 3u) << "the list runs once";
    // Open requests and the reachability override belong to the whole process, so both are cleared
    // to keep them from reaching the tests that follow.
    Engine::WebRequest::AbortAll();
    Engine::InternetReachability::SetOverride(std::nullopt);
}

// The limit is inclusive: with the setting on, 512 skips the chain and 513 runs it. With the
// setting left at its default, or with no settings at all, even 256 and 128 run it.
TEST(CrossPromotionMemory, SmallDevicesSkipTheChainWhenTheSettingsSaySo) {
    auto settings = std::make_shared<TamselNetworkCrossPromotionSettings>();
    EXPECT_TRUE(TamselNetworkCrossPromotionInitializer::IsEnabledFor(settings.get(), 256));
    settings->DisabledOnLowEnd = true;
    EXPECT_FALSE(TamselNetworkCrossPromotionInitializer::IsEnabledFor(settings.get(), 512));
    EXPECT_TRUE(TamselNetworkCrossPromotionInitializer::IsEnabledFor(settings.get(), 513));
    EXPECT_TRUE(TamselNetworkCrossPromotionInitializer::IsEnabledFor(nullptr, 128));
}

}  // namespace
