// The rating prompt: the "RateThisApp" rules over a fresh install's game
// loops, the faces popup's outcomes and what they stop, the store platforms'
// product pages and ratings (the in-app review, the rating dialog behind a
// parental gate) and the Apple look-up against a local server.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/JavaBridge.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Exceptions.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/core/userdata/UserDataManager.h"
#include "framework/device/networking/TamselInternetReachability.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/meta/agegates/AgeGateBuilder.h"
#include "framework/meta/agegates/AgeGateView.h"
#include "framework/meta/ratings/AppDistributionPlatform.h"
#include "framework/meta/ratings/RateThisAppAnalytics.h"
#include "framework/meta/ratings/RateThisAppConfiguration.h"
#include "framework/meta/ratings/RateThisAppDialogBuilder.h"
#include "framework/meta/ratings/RateThisAppFacesPopup.h"
#include "framework/meta/ratings/RateThisAppManager.h"
#include "framework/meta/ratings/RatingsSettings.h"
#include "framework/meta/ratings/RatingsTypes.h"
#include "framework/meta/ui/buttons/TUIButton.h"
#include "framework/meta/ui/views/dialogs/DialogPromptView.h"
#include "framework/telemetry/core/RecordingEventHandler.h"
#include "framework/telemetry/core/TamselTelemetry.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/FlowActionRecorder.h"
#include "tests/support/TestHttpServer.h"

namespace {

using namespace Tamsel::Meta;
using Tamsel::Analytics::RecordingEventHandler;
using Tamsel::Analytics::TamselTelemetry;
using Tamsel::Flow::ParameterDictionary;
using Tamsel::Networking::TamselInternetReachability;
using DialogKeys = Tamsel::UI::Views::Dialogs::DialogPromptView::FlowParameterKeys;

/// A store that only counts what it was asked.
class CountingPlatform : public AppDistributionPlatform {
public:
    // The pointer is turned into a std::string, so the identifier must not be null. The query
    // parameters are dropped: tests that check them use a real store class and read the opened
    // addresses instead.
    void OpenProductPage(const char* appIdentifier, const QueryParameters*) override { pages.push_back(appIdentifier); }
    void TriggerRating() override { ++ratings; }
    std::vector<std::string> pages;
    int ratings = 0;
};

// Tests that need a manager with a counting store start with NewRun. Until it has been called
// m_Platform is null, while m_Events already records from SetUp on.
class RatingPromptTest : public EngineTesting::EngineTest {
protected:
    // The device starts online, so a prompt refused later in a test is down to the rule under test
    // and not to a missing connection.
    void SetUp() override {
        EngineTest::SetUp();
        RegisterRatingsTypes();
        m_Events = RecordingEventHandler::Install();
        SetOnline(true);
    }
    // The handler was installed with the shared telemetry and not with this object, so it is taken
    // out here, before the base fixture tears the engine down.
    void TearDown() override {
        TamselTelemetry::RemoveEventHandler(m_Events);
        EngineTest::TearDown();
    }
    // Sets both sources the reachability object has: the kind of network, and the answer of the
    // internet check, which arrives as the text "true" or "false". Changing only one would leave
    // them contradicting each other.
    static void SetOnline(bool online) {
        auto* reachability = TamselInternetReachability::Instance();
        reachability->SetNetworkReachability(online ? Engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                    : Engine::NetworkReachability::NotReachable);
        reachability->InternetIsReachableCallback(online ? "true" : "false");
    }
    /// The manager of a new run (its counts read from the user data), with
    /// the document given and a counting store.
    RateThisAppManager* NewRun(const std::string& document = "{}") {
        // Instance() is asked only when a manager exists. The old object is destroyed at once
        // rather than at the end of a frame, so that the prewarm below builds a new manager with
        // its session counts at zero.
        if (!RateThisAppManager::IsInstanceNull())
            Engine::Object::DestroyImmediate(RateThisAppManager::Instance()->gameObject());
        // Drops the analytics' copy in memory but not what was saved. Initialize below can then
        // read the counts as a restarted app would.
        RateThisAppAnalytics::Reset();
        RateThisAppManager::PrewarmInstance();
        RateThisAppManager* manager = RateThisAppManager::Instance();
        // The empty default document still matters: loading it puts the defaults in place. A
        // configuration that has loaded nothing has a MaxPerSession of 0 and would refuse every
        // prompt.
        manager->Config()->LoadFromJsonString(document);
        // A new store for each run, so its counts start at zero again. What an earlier run asked
        // for must be checked before the next NewRun call.
        m_Platform = std::make_shared<CountingPlatform>();
        manager->SetPlatform(m_Platform);
        RateThisAppAnalytics::Initialize();
        return manager;
    }
    std::size_t Logged(const std::string& name) const { return m_Events->EventsNamed(name).size(); }
    /// The parameters of the event's last logging; none when it was not logged.
    std::optional<Tamsel::Analytics::EventParameters> LastParameters(const std::string& name) const {
        const auto events = m_Events->EventsNamed(name);
        // back() on an empty list is undefined, so a missing event is reported as no value.
        // Callers check for that first or rely on the event having been logged.
        if (events.empty()) return std::nullopt;
        return events.back().Parameters;
    }

    std::shared_ptr<RecordingEventHandler> m_Events;
    std::shared_ptr<CountingPlatform> m_Platform;
};

TEST_F(RatingPromptTest, TheDocumentsKeysTheirDefaultsAndTheStoreAddress) {
    // The first checks run before any document is loaded. Even the flag that defaults to true
    // after a load, ShowRatingsPopupOnceLifetime, is still false here.
    auto configuration = Tamsel::Configurations::DynamicConfiguration::Create<RateThisAppConfiguration>();
    EXPECT_EQ(configuration->MaxPerSession(), 0) << "nothing read yet: no prompt can show";
    EXPECT_FALSE(configuration->ShowRatingsPopupOnceLifetime());

    // Mixes three kinds of key. The text "two" is no number and gives the default 1, the number 1
    // is no boolean and leaves ShowRatingsPopup false, and 3 is taken as it is. Keys that are
    // absent, such as MinLoopsLifetime, get their defaults.
    configuration->LoadFromJsonString(R"({"MinLoopsSession": "two", "MaxPerSession": 3, "ShowRatingsPopup": 1})");
    EXPECT_EQ(configuration->MinLoopsSession(), 1) << "a value of the wrong kind takes the default";
    EXPECT_EQ(configuration->MinLoopsLifetime(), 5);
    EXPECT_EQ(configuration->MaxPerSession(), 3);
    EXPECT_FALSE(configuration->ShowRatingsPopup());
    EXPECT_TRUE(configuration->ShowRatingsPopupOnceLifetime());
    EXPECT_FALSE(configuration->IsCacheEnabled());
    EXPECT_EQ(configuration->Url(), "https://play.google.com/store/apps/details") << "the built-in map";

    struct Case {
        const char* entry;
        const char* base;
    };
    for (const Case& c :
         {Case{"https://store.test/details?id=old&x=1", "https://store.test/details"},
          Case{"https://store.test/app/{id}?q", "https://store.test/app/"}, Case{"?only-a-query", "?only-a-query"},
          Case{"{id}", "{id}"}, Case{"https://store.test/plain", "https://store.test/plain"}}) {
        // The IOS entry is there to show that the Google Play one is picked by its key and not
        // because it is the only one.
        configuration->LoadFromJsonString(std::string(R"({"Url": {"GOOGLEPLAY": ")") + c.entry +
                                          R"(", "IOS": "itms-apps://x/app/id"}})");
        EXPECT_EQ(configuration->GetBaseUri(), c.base) << c.entry;
    }
    // A document with its own Url map replaces the built-in map as a whole. The Google Play
    // address is not filled in from the defaults, so the result is empty.
    configuration->LoadFromJsonString(R"({"Url": {"AMAZON": "https://amazon.test/dl"}, "MaxPerSession": 2})");
    EXPECT_EQ(configuration->Url(), "") << "no Google Play entry and no default";
}

TEST_F(RatingPromptTest, TheFifthLoopOfAFreshInstallRatesOnceAndTheSixthDoesNot) {
    RateThisAppManager* manager = NewRun();  // the shipped defaults: 1 a session, 5 a lifetime, 1 prompt
    // Each call counts one game loop before the rules are applied. Loops 1 to 4 meet the session
    // minimum of 1 but not the lifetime minimum of 5; loop 5 meets both with no prompt shown yet.
    for (int loop = 1; loop <= 4; ++loop) EXPECT_FALSE(manager->TriggerPopup()) << "loop " << loop;
    EXPECT_TRUE(manager->TriggerPopup());
    EXPECT_EQ(m_Platform->ratings, 1);
    EXPECT_EQ(manager->TriggersThisSession(), 1);
    EXPECT_FALSE(manager->TriggerPopup()) << "at most one a session";
    EXPECT_EQ(m_Platform->ratings, 1);
    // A refused call still counts as a loop: five calls up to the prompt and one after it make 6.
    EXPECT_EQ(manager->GameLoopsCompletedLifetime(), 6);
    EXPECT_EQ(manager->ToString(),
              "[RateThisAppManager:\nGameLoopsCompletedLifetime=6\nGameLoopsCompletedThisSession=6\n"
              "TriggersThisSession=1]");
    // Six calls but one event: it is logged when a prompt is really requested, not on every loop.
    // The assertion is fatal because the next line dereferences the parameters.
    ASSERT_EQ(Logged("RequestRatingPrompt"), 1u);
    // The value is compared letter by letter, spelling included, so changing the text in the
    // manager breaks this check and whatever groups events by it.
    EXPECT_EQ(LastParameters("RequestRatingPrompt")->at("entry_point"), "unkownLocation");

    // The saved lifetime count of 6 grows to 7, which passes the minimum of 5, and the session
    // count starts over at 1, which passes its minimum of 1. The first loop is therefore enough.
    manager = NewRun();
    EXPECT_TRUE(manager->TriggerPopup()) << "the next run: the lifetime count was kept";
}

TEST_F(RatingPromptTest, NothingShowsOfflineOrOnceTheAppIsRated) {
    RateThisAppManager* manager = NewRun();
    SetOnline(false);
    // Six loops go past the default minimum of five, so it is the lost connection and not the loop
    // count that refuses the last ones.
    for (int loop = 1; loop <= 6; ++loop) EXPECT_FALSE(manager->TriggerPopup());
    EXPECT_EQ(m_Platform->ratings, 0);
    SetOnline(true);
    // The condition is a shared callable returned by reference, not a member of this manager. It
    // has to be set back below, or it would hold back the prompts of later runs and tests as well.
    RateThisAppManager::HasCompletedInitialCondition() = [] { return false; };
    EXPECT_FALSE(manager->TriggerPopup()) << "the host's own condition holds it back";
    RateThisAppManager::HasCompletedInitialCondition() = [] { return true; };

    // The press does three things, checked in turn: it opens the product page for the app's own
    // identifier, saves the rated flag and logs the event. With no place given, the location is
    // "Unknown".
    manager->HandleRateItPressed();
    EXPECT_EQ(m_Platform->pages, std::vector<std::string>{Engine::Application::identifier()});
    EXPECT_TRUE(Tamsel::Saving::SaveManager::Instance()->Load(RateThisAppManager::SaveKeys::IsAppRated, false));
    EXPECT_EQ(LastParameters("RateThisApp")->at("Location"), "Unknown");
    // The flag is read back from the save by a new manager. Its first loop would otherwise be
    // enough, as the session count starts over and the lifetime count is kept.
    manager = NewRun();
    EXPECT_FALSE(manager->TriggerPopup()) << "rated: never again";
    EXPECT_EQ(m_Platform->ratings, 0);
    EXPECT_THROW(manager->IsInstalled(nullptr), Tamsel::ArgumentNullException);
}

TEST_F(RatingPromptTest, EachFacesOutcomeIsCountedLoggedAndStopsOrLeadsOn) {
    struct Case {
        const char* what;
        const char* face;  // the tapped face button's name; null: none tapped
        bool leaveApp;
        // The close_reason expected in the event. For a tapped face it is the same text as the
        // button's name, so renaming a face object would change what is logged.
        const char* reason;
        // Leaving the app raises none of the three counts. It shows up only as the reason in the
        // event.
        int closeCount, happyCount, neutralCount;
        // The first flag is whether the store was asked for a rating at once, the second what
        // ShowPlatformRatings returns afterwards. Only the happy face sets either of them.
        bool ratesNow, promptsLater;
    };
    const Case cases[] = {
        {"the happy face", "Happy", false, "Happy", 0, 1, 0, true, true},
        {"the neutral face", "Neutral", false, "Neutral", 0, 0, 1, false, false},
        {"the close button", nullptr, false, "CloseButton", 1, 0, 0, false, false},
        {"leaving the app", nullptr, true, "LeaveApp", 0, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        // A lifetime minimum of 1 keeps the loop count out of these cases, which never complete a
        // loop through TriggerPopup.
        RateThisAppManager* manager = NewRun(R"({"ShowRatingsPopup": true, "MinLoopsLifetime": 1})");
        // NewRun has already read the saved counts, so both copies must go: the stored one here
        // and the one in memory by the Reset that follows. Otherwise the neutral count of one case
        // would carry over into the next.
        Tamsel::UserData::UserDataManager::Remove(RateThisAppAnalytics::RatingsTrackingTelemetryKey);
        RateThisAppAnalytics::Reset();
        auto popup = std::make_shared<RateThisAppFacesPopup>();
        // The popup does not know the store. It raises this event, and the manager bound to it
        // passes the request on to its platform, which is how m_Platform->ratings becomes 1 for
        // the happy face.
        popup->TriggerRatings.Add(Tamsel::Delegate<void()>(manager, &RateThisAppManager::TriggerPlatformRatings));
        Engine::GameObject* face = c.face != nullptr ? Engine::GameObject::Create(c.face) : nullptr;
        auto* button = face != nullptr ? face->AddComponent<Tamsel::UI::TUIButton>() : nullptr;
        if (c.face != nullptr && std::string(c.face) == "Happy") popup->ShowRatings(button);
        if (c.face != nullptr && std::string(c.face) == "Neutral") popup->DisableRatingsAndClose(button);
        if (c.leaveApp) popup->OnFocusLost();
        // Closing comes last in every case, and the outcome already settled must win. After a face
        // tap or a lost focus the close adds no close count and does not turn the reason into
        // "CloseButton"; with nothing before it, it counts as the close button.
        popup->OnPopupClosed();

        const RateThisAppTracking& tracking = RateThisAppAnalytics::RatingsTracking();
        EXPECT_EQ(tracking.CloseButtonPopupCount, c.closeCount) << c.what;
        EXPECT_EQ(tracking.HappyFacePopupCount, c.happyCount) << c.what;
        EXPECT_EQ(tracking.NeutralFacePopupCount, c.neutralCount) << c.what;
        EXPECT_EQ(m_Platform->ratings, c.ratesNow ? 1 : 0) << c.what;
        EXPECT_EQ(manager->ShowPlatformRatings(), c.promptsLater) << c.what;
        // Events of earlier cases stay in the recorder, so this alone could be met by an old one.
        // The reasons differ from case to case, so the comparison below tells them apart.
        ASSERT_TRUE(LastParameters("CloseRatingPopup").has_value()) << c.what;
        EXPECT_EQ(LastParameters("CloseRatingPopup")->at("close_reason"), c.reason) << c.what;
        // The face object was created by the test and belongs to no popup, so the test removes it
        // before the next case.
        if (face != nullptr) Engine::Object::DestroyImmediate(face);
    }
}

TEST_F(RatingPromptTest, ANeutralFaceEndsThePopupForGoodOnlyWithOnceLifetime) {
    for (const bool onceLifetime : {true, false}) {
        // Without this the second pass would start from the count saved by the first and read 2
        // instead of 1.
        Tamsel::UserData::UserDataManager::Remove(RateThisAppAnalytics::RatingsTrackingTelemetryKey);
        // Both minimums are 0, so ShouldShowRateThisApp can answer yes without a single completed
        // loop and the neutral count alone decides.
        const std::string document =
            std::string(R"({"ShowRatingsPopup": true, "MinLoopsLifetime": 0, "MinLoopsSession": 0, )") +
            R"("ShowRatingsPopupOnceLifetime": )" + (onceLifetime ? "true" : "false") + "}";
        // Two runs are needed. The count is raised in the first, and the second drops the copy in
        // memory and reads the saved one, so the rule is tested on stored data.
        NewRun(document);
        RateThisAppAnalytics::UpdateNeutralFaceCount();
        RateThisAppManager* manager = NewRun(document);
        EXPECT_EQ(RateThisAppAnalytics::RatingsTracking().NeutralFacePopupCount, 1) << "read back in the new run";
        EXPECT_EQ(manager->ShouldShowRateThisApp(), !onceLifetime) << "once lifetime " << onceLifetime;
    }
}

TEST_F(RatingPromptTest, QueryStringsAndProductPagesAreEscaped) {
    // No parameters at all and an empty list are different answers: the first gives no value, the
    // second an empty text.
    EXPECT_EQ(AppDistributionPlatform::ToQueryString(nullptr), std::nullopt);
    EXPECT_EQ(AppDistributionPlatform::ToQueryString(QueryParameters{}), "");
    EXPECT_EQ(AppDistributionPlatform::ToQueryString(QueryParameters{{"id", "com.tamsel.rallux"}}),
              "?id=com.tamsel.rallux");
    // Names are escaped as well as values: "&" becomes %26, "=" %3D, "#" %23 and the space in "r
    // f" %20, not "+". Unescaped, "a&b=c#d" would split into a second parameter and a fragment.
    EXPECT_EQ(AppDistributionPlatform::ToQueryString(QueryParameters{{"id", "a&b=c#d"}, {"r f", "1"}}),
              "?id=a%26b%3Dc%23d&r%20f=1");

    auto configuration = Tamsel::Configurations::DynamicConfiguration::Create<RateThisAppConfiguration>();
    // The query in the configured address is cut off, so "id=stray" does not appear in the opened
    // pages next to the real identifier.
    configuration->LoadFromJsonString(R"({"Url": {"GOOGLEPLAY": "https://store.test/details?id=stray"}})");
    const auto platform = AppDistributionPlatform::Create(configuration.get());
    EXPECT_THROW(AppDistributionPlatform::Create(nullptr), Tamsel::ArgumentNullException);
    EXPECT_THROW(platform->OpenProductPage(nullptr, nullptr), Tamsel::ArgumentNullException);
    // The identifier's key is matched without regard to case. "ID" keeps its spelling but its
    // value is overwritten with the app's identifier, so a caller can add parameters but cannot
    // point the page at another app.
    const QueryParameters campaign{{"ID", "replaced"}, {"utm_source", "rating"}};
    platform->OpenProductPage("com.tamsel.rallux", nullptr);
    platform->OpenProductPage("com.tamsel.rallux", &campaign);
    EXPECT_EQ(Engine::Application::openedURLs(),
              (std::vector<std::string>{"https://store.test/details?id=com.tamsel.rallux",
                                        "https://store.test/details?ID=com.tamsel.rallux&utm_source=rating"}));
    // The Amazon page takes the identifier under "p" instead of "id". The base address is set
    // directly here, with no configuration involved.
    AmazonAppStore amazon;
    amazon.SetBaseProductPageUri("https://amazon.test/dl");
    amazon.OpenProductPage("com.tamsel.rallux", nullptr);
    EXPECT_EQ(Engine::Application::openedURLs().back(), "https://amazon.test/dl?p=com.tamsel.rallux");
}

// Adds a running flow whose view records every action asked, with its parameters. The tests can
// then take the callbacks out of those parameters and call them as the dialog or the gate would.
class RatingFlowTest : public RatingPromptTest {
protected:
    void SetUp() override {
        RatingPromptTest::SetUp();
        // The callback lets the flow start up over three frames. A fatal failure in SetUp makes
        // GoogleTest skip the test body, so the tests can use m_View without checking it.
        m_View = RaceTesting::StartRecordingFlow([this] { RunFrames(3); });
        ASSERT_NE(m_View, nullptr);
    }
    // Simulated time at 30 frames a second, independent of the real clock: 15 frames are 0.5 s.
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) Engine::Application::Tick(1.0f / 30.0f);
    }
    // Returns the latest request with this key, or null. The pointer leads into the view's own
    // list, so it must not be used after that list has been cleared.
    const ParameterDictionary* Asked(std::string_view key) const {
        const ParameterDictionary* found = nullptr;
        for (const auto& asked : m_View->asked)
            if (asked.key == key) found = &asked.parameters;
        return found;
    }
    RaceTesting::ActionRecordingView* m_View = nullptr;
};

TEST_F(RatingFlowTest, AFailingReviewCallOpensTheDialogWhoseConfirmAsksAGateBeforeTheStore) {
    // NewRun is not used here because it would install the counting store; this test needs the
    // real one.
    RateThisAppManager::PrewarmInstance();
    RateThisAppManager* manager = RateThisAppManager::Instance();
    manager->Config()->LoadFromJsonString(R"({"Url": {"GOOGLEPLAY": "https://store.test/details"}})");
    // Created after the document was loaded, so the configuration already holds the store address.
    manager->SetPlatform(AppDistributionPlatform::Create(manager->Config().get()));
    // The in-app review goes through the Java bridge on Android, so the platform is switched for
    // this one call. It is set back right after, as it is global to the application.
    Engine::Application::setPlatform(Engine::RuntimePlatform::Android);
    // Scripts the review call to throw, which must not reach the caller: the platform catches it
    // and asks for the dialog.
    Engine::JavaBridge::Script(std::string(GooglePlay::ReviewClassName))
        ->Throws(std::string(GooglePlay::ReviewMethod), "java.lang.IllegalStateException", "no review here");
    manager->Platform()->TriggerRating();
    Engine::Application::setPlatform(Engine::RuntimePlatform::LinuxPlayer);

    const ParameterDictionary* dialog = Asked("GO_TO_DIALOG_PROMPT");
    ASSERT_NE(dialog, nullptr) << "the failed review falls back to the rating dialog";
    // The texts are localization keys and not finished sentences, which is why IS_LOCALIZED must
    // be passed along with them.
    EXPECT_EQ(*Tamsel::Flow::FindParameter<std::string>(*dialog, DialogKeys::Text::TITLE), "RATE_APP_BTN");
    EXPECT_EQ(*Tamsel::Flow::FindParameter<std::string>(*dialog, DialogKeys::Text::YES_BUTTON), "RATE_THIS_APP_YES");
    EXPECT_TRUE(*Tamsel::Flow::FindParameter<bool>(*dialog, DialogKeys::IS_LOCALIZED));
    using Tamsel::UI::Views::Dialogs::DialogCallback;
    const auto* found = Tamsel::Flow::FindParameter<DialogCallback>(*dialog, DialogKeys::Actions::CONFIRMED_ACTION);
    ASSERT_NE(found, nullptr);
    const DialogCallback confirm = *found;  // the recorded parameters go below

    using Tamsel::AgeGates::AgeGateBuilder;
    using Tamsel::AgeGates::AgeGateChallengeResult;
    using GateKeys = Tamsel::AgeGates::AgeGateView::FlowParameterKeys;
    // The order matters. The failed gate comes first, so the check for no opened address in the
    // second pass also proves that the failure opened nothing. The same confirm callback must work
    // twice.
    for (const AgeGateChallengeResult result : {AgeGateChallengeResult::Failed, AgeGateChallengeResult::Success}) {
        // Leaves only this pass's requests in the list, so that Asked cannot return the gate of
        // the pass before.
        m_View->asked.clear();
        confirm();
        EXPECT_TRUE(Engine::Application::openedURLs().empty()) << "no store before the gate";
        const ParameterDictionary* gate = Asked("GO_TO_AGE_GATE");
        ASSERT_NE(gate, nullptr);
        const auto* closed =
            Tamsel::Flow::FindParameter<AgeGateBuilder::ClosedAction>(*gate, GateKeys::Actions::CLOSED_ACTION);
        ASSERT_NE(closed, nullptr);
        (*closed)(result);
    }
    // One address after two confirmed dialogs: only the successful gate led to the store.
    EXPECT_EQ(Engine::Application::openedURLs(),
              std::vector<std::string>{"https://store.test/details?id=" + Engine::Application::identifier()});
    EXPECT_TRUE(manager->IsAppRated());
}

TEST_F(RatingFlowTest, TheFacesPopupHoldsTheMessageAndTheFacesOrTheMessageAlone) {
    using Tamsel::UI::Views::Dialogs::DialogCallback;
    using Tamsel::UI::Views::Dialogs::DialogContent;
    NewRun(R"({"ShowRatingsPopup": true})");
    // Names the objects handed over as the latest dialog's content, in their order. It is empty
    // when no dialog was asked for or it has no content, and references to destroyed objects are
    // skipped.
    const auto contentNames = [this] {
        std::vector<std::string> names;
        const ParameterDictionary* dialog = Asked("GO_TO_DIALOG_PROMPT");
        const auto* content = dialog != nullptr
                                  ? Tamsel::Flow::FindParameter<DialogContent>(*dialog, DialogKeys::DYNAMIC_CONTENT)
                                  : nullptr;
        if (content != nullptr)
            for (const auto& rect : *content)
                if (rect.get() != nullptr) names.push_back(rect->gameObject()->name());
        return names;
    };

    // A build whose faces template is missing (read first: templates stay
    // loaded): the message alone, and its close counts as the close button.
    EngineTesting::TempDir resources;
    // Only the message and the dialog are copied, so loading the faces template from this root
    // fails.
    for (const std::filesystem::path file :
         {"RateThisApp/Prefabs/RateThisAppMessage.json", "Scenes/DialogPrompt.json"}) {
        // copy_file does not create missing folders, so they are made first.
        std::filesystem::create_directories(resources.path() / file.parent_path());
        std::filesystem::copy_file(Engine::Resources::Root() / file, resources.path() / file);
    }
    Engine::Resources::SetRoot(resources.path());
    m_View->asked.clear();
    std::make_shared<RateThisAppFacesPopup>()->Show();
    // The real root is put back before the second Show, which has to find the faces template
    // again.
    Engine::Resources::SetRoot(EngineTesting::ResourcesDir());
    EXPECT_EQ(contentNames(), std::vector<std::string>{"RateThisAppMessage"});
    const ParameterDictionary* dialog = Asked("GO_TO_DIALOG_PROMPT");
    ASSERT_NE(dialog, nullptr);
    const auto* closed = Tamsel::Flow::FindParameter<DialogCallback>(*dialog, DialogKeys::Actions::CLOSED_ACTION);
    ASSERT_NE(closed, nullptr);
    // A copy, so the callback does not depend on the recorded list staying as it is while closing
    // runs.
    const DialogCallback close = *closed;
    close();
    EXPECT_EQ(RateThisAppAnalytics::RatingsTracking().CloseButtonPopupCount, 1);
    EXPECT_EQ(LastParameters("CloseRatingPopup")->at("close_reason"), "CloseButton");
    // Closing the message alone has the same effect as the close button with faces: the platform
    // rating is stopped too.
    EXPECT_FALSE(RateThisAppManager::Instance()->ShowPlatformRatings());

    m_View->asked.clear();
    std::make_shared<RateThisAppFacesPopup>()->Show();
    EXPECT_EQ(contentNames(), (std::vector<std::string>{"RateThisAppMessage", "TwoFaces"}));
}

TEST_F(RatingFlowTest, TheAppleLookUpOpensTheNumberedPageOnceWithinItsGuard) {
    EngineTesting::TestHttpServer server;
    server.ServeBody("/lookup", R"({"resultCount":1,"results":[{"kind":"software","trackId":4242}]})",
                     "application/json");
    auto settings = Engine::DataAsset::CreateInstance<RatingsSettings>();
    // Points the look-up at the local server, so the test needs no outside network.
    settings->SetAppLookupAddress(server.Url(""));
    RatingsSettings::SetCurrent(settings);
    AppleAppStore apple;
    apple.SetBaseProductPageUri("https://apps.test/app/id");
    apple.OpenProductPage("com.tamsel.rallux", nullptr);
    EXPECT_TRUE(AppleAppStore::IsProductPageOpening("com.tamsel.rallux"));
    // The look-up answers in its own time: frames go on while the request is out (up to about 10 s).
    for (int i = 0; i < 2000 && Engine::Application::openedURLs().empty(); ++i) {
        RunFrames(1);
        // Sleeps up to 5 ms for the request instead of spinning. Frames alone would run through
        // their 2000 passes long before an answer could arrive.
        Engine::WebRequest::WaitForActivity(std::chrono::milliseconds(5));
    }
    // The trackId from the answer is appended to the base address, "id" and 4242 giving "id4242",
    // and the bundle identifier follows as the query.
    EXPECT_EQ(Engine::Application::openedURLs(),
              std::vector<std::string>{"https://apps.test/app/id4242?bundleId=com.tamsel.rallux"});
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].query, "bundleId=com.tamsel.rallux");

    apple.OpenProductPage("com.tamsel.rallux", nullptr);
    EXPECT_EQ(server.Requests().size(), 1u) << "a second request within 0.5 s only warns";
    // 20 frames at 30 a second are about 0.67 s, just over the guard's 0.5 s.
    RunFrames(20);
    EXPECT_FALSE(AppleAppStore::IsProductPageOpening("com.tamsel.rallux")) << "forgotten after 0.5 s";

    // An answer without results. It is asked for another identifier, so the guard of the first one
    // has no part in it.
    server.ServeBody("/lookup", R"({"resultCount":0,"results":[]})", "application/json");
    apple.OpenProductPage("com.tamsel.other", nullptr);
    // Waits for the request to reach the server, then gives the answer another 30 frames, or 1 s,
    // to be handled. Checking earlier would pass simply because nothing had happened yet.
    for (int i = 0; i < 300 && server.Requests().size() < 2; ++i) RunFrames(1);
    RunFrames(30);
    EXPECT_EQ(Engine::Application::openedURLs().size(), 1u) << "no number: nothing opens";
    // The 1 s that has passed is longer than the guard, so time alone does not clear an
    // identifier. It is forgotten after a page was opened, not after a look-up without a number.
    EXPECT_TRUE(AppleAppStore::IsProductPageOpening("com.tamsel.other")) << "and the identifier stays";
}

}  // namespace
