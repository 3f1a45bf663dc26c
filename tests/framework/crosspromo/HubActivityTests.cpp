// The hub's telemetry recorder (its bag, the derived lists, the five events
// with their parameters in order and their defaults, the end of a visit)
// and the hub widgets: an icon fed a creative served over HTTPS by a test
// server, taps with and without a store, the textures each widget owns,
// the fade, the ad label's backing and the shortened scroll area.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/net/InternetReachability.h"
#include "engine/net/NetworkSettings.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/json/TamselJson.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/crosspromo/hub/HubWidgets.h"
#include "framework/crosspromo/hub/TamselNetworkCreativesConfiguration.h"
#include "framework/crosspromo/hub/UIIcon.h"
#include "framework/crosspromo/hub/UserActivity.h"
#include "framework/device/downloads/requests/CachedDownloadRequest.h"
#include "framework/device/downloads/requests/ContentProvider.h"
#include "framework/device/hardware/IStorage.h"
#include "framework/meta/agegates/AgeGateTelemetry.h"
#include "framework/meta/ui/graphics/TUIImage.h"
#include "framework/meta/ui/texts/TUIText.h"
#include "tests/framework/crosspromo/CrossPromoTestSupport.h"
#include "tests/support/HardwareTesting.h"
#include "tests/support/TestCertificates.h"
#include "tests/support/TestHttpServer.h"
#include "tests/support/TestPaths.h"

namespace {

using namespace Tamsel::CrossPromo;
using Names = std::vector<std::string>;

// A storage device with fixed answers, so the download test sees the same figures whatever disk
// the machine has.
class RoomyStorage : public Tamsel::Hardware::IStorage {
public:
    std::int64_t AvailableFreeSpace() const override { return 1'000'000'000; }
    std::int64_t TotalSize() const override { return 2'000'000'000; }
};

// Opens in binary mode so that no newline translation changes the bytes; the string's size is then
// the file's size, which the download test relies on for its kilobyte figure. A file that cannot
// be opened gives an empty string and no error here.
std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class HubActivityTest : public CrossPromoTesting::CrossPromoTest {
protected:
    /// The last event of the name: its parameter keys in order, and values by key.
    Tamsel::Analytics::TelemetryRecord Last(const std::string& name) const {
        const auto events = Events(name);
        // EXPECT does not leave the function, so the next line still has to deal with an empty
        // list: back() on an empty vector is undefined, hence the blank record.
        EXPECT_FALSE(events.empty()) << name;
        return events.empty() ? Tamsel::Analytics::TelemetryRecord{} : events.back();
    }
    // Collects the keys in the order the record iterates them. Comparing the result with a Names
    // list therefore fails on a missing key, an extra key or a changed order alike.
    static Names Keys(const Tamsel::Analytics::TelemetryRecord& record) {
        Names keys;
        for (const auto& [key, value] : record.Parameters) keys.push_back(key);
        return keys;
    }
};

// Only the hub type is put into the bag before the close, so the other values checked here are the
// defaults that CloseHub fills in by itself.
TEST_F(HubActivityTest, ACloseWithNothingTappedReportsNoTapAndUnknownInItsOrder) {
    UserActivity::AddToHubTelemery(UserActivity::HubType, "LargeIcons");
    UserActivity::CloseHub();
    const auto close = Last("CloseHub");
    EXPECT_EQ(Keys(close), (Names{"nb_icons_tapped_owned", "icon_button_tapped", "button_animation", "entry_point",
                                  "entry_point_details", "hub_type", "close_reason", "total_duration",
                                  "nb_icons_displayed", "nb_download_tapped", "list_games_displayed",
                                  "list_creatives_displayed", "list_download_tapped", "list_creatives_tapped",
                                  "campaign_name", "position_game_tapped", "connection_status", "connection_type"}));
    const auto& p = close.Parameters;
    EXPECT_EQ(p.at("hub_type"), "LargeIcons");
    // What describes a tap defaults to "NoTap", so a visit without taps can be told from a value
    // that was not supplied, which reads "Unknown" below.
    for (const char* key : {"list_download_tapped", "list_creatives_tapped", "campaign_name", "position_game_tapped"})
        EXPECT_EQ(p.at(key), "NoTap") << key;
    for (const char* key : {"list_games_displayed", "list_creatives_displayed", "connection_type", "entry_point"})
        EXPECT_EQ(p.at(key), "Unknown") << key;
    EXPECT_EQ(p.at("close_reason"), "Play");
    // Counts default to the text "0" rather than to a word, and parameters are compared as strings
    // throughout.
    EXPECT_EQ(p.at("nb_icons_displayed"), "0");
    EXPECT_EQ(p.at("nb_icons_tapped_owned"), "0");
    EXPECT_FALSE(UserActivity::GetValueForKey(UserActivity::HubType)) << "the visit's bag is cleared";
}

// Walks one visit in the order open, tap, close. The values of the last tap overwrite those of the
// tap before, while the campaign names and button positions gather up until the close.
TEST_F(HubActivityTest, AVisitReportsWhatWasShownAndOnlyTheLastTap) {
    UserActivity::AddToHubTelemery(UserActivity::OpenReason, "HUB_BUTTON_TAPPED");
    UserActivity::AddToHubTelemery(UserActivity::CloseReason, "Back");
    // Three calls, two apps. The second PDJ call replaces the asset but keeps the app's first
    // place, so the lists later read "PDJ,BKB" and "PDJ_icon.png,BKB_icon.png", and the count is 2
    // rather than 3.
    UserActivity::CreativesDisplayed("PDJ", "PDJ_icon_old.png", false);
    UserActivity::CreativesDisplayed("BKB", "BKB_icon.png", false);
    UserActivity::CreativesDisplayed("PDJ", "PDJ_icon.png", false);  // shown again: one entry, the latest asset
    UserActivity::OpenHub();
    EXPECT_EQ(Keys(Last("OpenHub")), (Names{"open_reason", "icon_button_tapped", "button_animation",
                                            "nb_icons_displayed", "entry_point", "entry_point_details", "hub_type"}));
    EXPECT_EQ(Last("OpenHub").Parameters.at("nb_icons_displayed"), "2");

    // The tap on PDJ is overwritten by the one on BKB, which is why both tap lists below hold a
    // single entry although two creatives were tapped.
    UserActivity::CreativesTapped("PDJ", "PDJ_icon.png");
    UserActivity::CreativesTapped("BKB", "BKB_icon.png");
    // This goes into the bag under the app position and comes out as "app_postion"; the hub button
    // position added below is a separate value that the close reports as "position_game_tapped".
    UserActivity::AddToHubTelemery(UserActivity::AppPosition, "2");
    UserActivity::PromptStore("TN_RLX_hub_BKB");
    UserActivity::AddHubButtonAppTappedPosition("2");
    UserActivity::TapCTATNHub();
    const auto tap = Last("TapCTATNHub");
    EXPECT_EQ(Keys(tap),
              (Names{"open_reason", "icon_button_tapped", "entry_point", "hub_type", "app_name", "app_postion",
                     "list_download_tapped", "list_creatives_displayed", "list_creatives_tapped",
                     "list_games_displayed", "nb_icons_displayed", "nb_icons_tapped_owned", "button_animation"}));
    EXPECT_EQ(tap.Parameters.at("list_download_tapped"), "BKB");
    EXPECT_EQ(tap.Parameters.at("list_creatives_tapped"), "BKB_icon.png");
    EXPECT_EQ(tap.Parameters.at("list_games_displayed"), "PDJ,BKB");
    EXPECT_EQ(tap.Parameters.at("list_creatives_displayed"), "PDJ_icon.png,BKB_icon.png");
    // The lookup must match the recorded key letter for letter, the same spelling as in the key
    // list above.
    EXPECT_EQ(tap.Parameters.at("app_postion"), "2");

    // A second store prompt and button position after the tap event. Both are appended to the
    // earlier ones, so the close reports "2,1" in the order of the calls and not sorted.
    UserActivity::PromptStore("TN_RLX_hub_PDJ");
    UserActivity::AddHubButtonAppTappedPosition("1");
    UserActivity::CloseHub();
    // Last returns by value; binding the reference to a member of that temporary keeps the whole
    // record alive until the end of the test.
    const auto& close = Last("CloseHub").Parameters;
    EXPECT_EQ(close.at("campaign_name"), "TN_RLX_hub_BKB,TN_RLX_hub_PDJ");
    EXPECT_EQ(close.at("position_game_tapped"), "2,1");
    EXPECT_EQ(close.at("close_reason"), "Back");
    // The close empties the displayed and tapped lists as well as the bag, so the next visit does
    // not inherit this one's creatives.
    EXPECT_TRUE(UserActivity::DisplayedCreatives().empty());
    EXPECT_TRUE(UserActivity::TappedCreatives().empty());
}

// RemoveCreativeFormat does two things: it returns the shortened names joined by commas, and it
// stores the format it cut off in the bag. Each case checks both.
TEST_F(HubActivityTest, CreativeNamesLoseTheirFormatAndExtension) {
    struct Case {
        Names creatives;
        const char* joined;
        const char* format;
    };
    // Names are measured in parts split at underscores and the dot. "app_promo_1_en.png" has five,
    // so "en.png" is cut off and "app_promo_1" stays. In the last case "short.png" has two parts
    // and is left out, and of the two formats found the later one, "hd.mp4", is what remains in
    // the bag.
    for (const Case& c : {Case{{"app_promo_1_en.png"}, "app_promo_1", "en.png"},
                          Case{{"promo_en.png"}, "", "(unset)"},  // three parts: left out
                          Case{{"a_b_fr.jpg", "short.png", "x_y_z_hd.mp4"}, "a_b,x_y_z", "hd.mp4"}}) {
        // Without this the second case would still find "en.png" from the first one, where it
        // expects no format at all.
        UserActivity::CloseHub();  // a fresh bag
        EXPECT_EQ(UserActivity::RemoveCreativeFormat(c.creatives), c.joined) << c.joined;
        EXPECT_EQ(UserActivity::GetValueForKey(UserActivity::CreativeFormat).value_or("(unset)"), c.format);
    }
}

// The interstitial count belongs to the run and not to one visit, so it goes on past each close.
// The expected numbers are absolute: the count has to stand at zero when this test begins.
TEST_F(HubActivityTest, InterstitialsCountThroughTheRunAndReportTheirDownload) {
    // Set before the interstitials open, to show at the end that neither of their two closes
    // clears it.
    UserActivity::AddHubButtonAppTappedPosition("3");
    for (int shown = 1; shown <= 2; ++shown) {
        UserActivity::OpenInterstitial();
        UserActivity::CreativesDisplayed("MNM", "MNM_promo_1_en.png", true);
        // With no download request the creative counts as one that was already on the device:
        // serving info "Local", loaded from cache "True" and a size of 0.
        UserActivity::SetCDNAnalytics(nullptr);
        UserActivity::CloseInterstitial();
        const auto& p = Last("CloseInterstitial").Parameters;
        // The first round reports "1" and the second "2", although CloseInterstitial ran in
        // between.
        EXPECT_EQ(p.at("position_number_session"), std::to_string(shown));
        // The creative was passed as "MNM_promo_1_en.png"; the interstitial's close reports the
        // name without its format and gives "en.png" as a parameter of its own. The hub events
        // above keep the full file names.
        EXPECT_EQ(p.at("list_creatives_displayed"), "MNM_promo_1");
        EXPECT_EQ(p.at("creative_format"), "en.png");
        EXPECT_EQ(p.at("serving_info"), "Local");
        EXPECT_EQ(p.at("loaded_from_cache"), "True");
        EXPECT_EQ(p.at("KB_size"), "0");
    }
    EXPECT_EQ(UserActivity::GetCurrentSessionInterstitialCount(), "2");
    UserActivity::CloseHub();
    EXPECT_EQ(Last("CloseHub").Parameters.at("position_game_tapped"), "3") << "interstitials keep the button's taps";
}

// Widgets --------------------------------------------------------------------

/// The widgets with their parts put in place as a template would.
class TestIcon : public UIIcon {
public:
    // Fills the fields inherited from UIIcon. The pointers do not own anything: the parts belong
    // to the game objects they were added to.
    void Wire(Tamsel::UI::TUIImage* icon, Tamsel::UI::TUIText* line1, Tamsel::UI::TUIText* line2,
              Tamsel::UI::TUIText* name) {
        m_Icon = icon;
        m_AppNameLine1 = line1;
        m_AppNameLine2 = line2;
        m_AppName = name;
    }
};
class TestLogo : public UILogo {
public:
    // Takes only the first name line, which is enough for the test to show that setting up a logo
    // does not write to it.
    void Wire(Tamsel::UI::TUIImage* icon, Tamsel::UI::TUIText* line1) {
        m_Icon = icon;
        m_AppNameLine1 = line1;
    }
};
class TestBanner : public UIBanner {
public:
    void Wire(Tamsel::UI::TUIImage* icon, Tamsel::UI::TUIImage* banner) {
        m_Icon = icon;
        m_Banner = banner;
    }
};
class TestAdText : public UILocalizedAdText {
public:
    // The component is added to its object before it has any parts, so Awake is called here once
    // both are in place. The fill's offset at this moment is the one the label grows from, so a
    // test has to set it before calling Wire.
    void Wire(Tamsel::UI::TUIText* text, Tamsel::UI::TUIImage* fill) {
        m_Text = text;
        m_Fill = fill;
        Awake();
    }
};
class TestFade : public UIImageAlpha {
public:
    // The image's colour has to be set before this call: it is the colour the fade gives back when
    // the object is disabled.
    void Wire(Engine::Image* image) {
        m_Image = image;
        Awake();
    }
};
class TestScroll : public UIResizeScrollRect {
public:
    // Stores the rectangle and nothing more; the resizing shows after the next Frame.
    void Wire(Engine::RectTransform* rect) { m_ScrollRect = rect; }
};

class HubWidgetTest : public HubActivityTest {
protected:
    // Creates a child object with a RectTransform first and then the wanted component, and returns
    // the latter. The object lives and dies with its place in the hierarchy, so the pointer must
    // not be used once the parent has been destroyed.
    template <typename T>
    static T* Part(const std::string& name, Engine::Transform* parent) {
        Engine::GameObject* object = Engine::GameObject::Create(name, parent);
        object->AddComponent<Engine::RectTransform>();
        return object->AddComponent<T>();
    }
    /// An icon: Icon (the widget) > Frame > Image, with its three name texts.
    TestIcon* MakeIcon() {
        Engine::GameObject* root = Engine::GameObject::Create("Icon");
        root->AddComponent<Engine::RectTransform>();
        auto* icon = root->AddComponent<TestIcon>();
        Engine::GameObject* frame = Engine::GameObject::Create("Frame", root->transform());
        frame->AddComponent<Engine::RectTransform>();
        // C++ does not fix the order in which these arguments are evaluated, so the order of the
        // children under the root is open too. Tests must look the parts up by name, as they do
        // with Find, and renaming one here breaks them.
        icon->Wire(Part<Tamsel::UI::TUIImage>("Image", frame->transform()),
                   Part<Tamsel::UI::TUIText>("Line1", root->transform()),
                   Part<Tamsel::UI::TUIText>("Line2", root->transform()),
                   Part<Tamsel::UI::TUIText>("Name", root->transform()));
        return icon;
    }
    // A new texture for each call. The test keeps its own shared pointer, so it can still ask
    // IsDestroyed after the widget has destroyed the texture.
    static std::shared_ptr<Engine::Texture2D> Texture(int size = 8) {
        return std::make_shared<Engine::Texture2D>(size, size);
    }
};

// Takes a creative the whole way: HTTPS download, cache, telemetry of the transfer, texture, icon.
// The network settings, the reachability, the hardware service and the server all have to be in
// place before the download starts.
TEST_F(HubWidgetTest, AnIconShowsACreativeServedByTheContentHost) {
    const auto& certificates = EngineTesting::TestCertificates::Loopback();
    auto network = Engine::DataAsset::CreateInstance<Engine::NetworkSettings>();
    // The client is given the authority behind the test server's certificate; without it the HTTPS
    // connection would not be accepted.
    network->m_CaFile = certificates.WriteAuthority(dataDir()).string();
    Engine::NetworkSettings::SetCurrent(network);
    // Fixes the answer to a reachable local network, so that the result does not depend on the
    // connection of the machine.
    Engine::InternetReachability::SetOverride(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    auto hardware = std::make_shared<HardwareTesting::FixedHardwareService>();
    hardware->AddDevice<Tamsel::Hardware::IStorage>(std::make_shared<RoomyStorage>());
    Tamsel::Core::CoreServices::Set<Tamsel::Hardware::IHardwareService>(hardware);
    EngineTesting::TestHttpServer server(&certificates);
    const std::string png =
        ReadBytes(std::filesystem::path(EngineTesting::ResourcesDir()) / "CrossPromo/Creatives/Hub/PDJ/PDJ_icon.png");
    // The "Server" header sent here is the text expected back as the serving info further down.
    server.ServeBody("/prod/Hub/PDJ/PDJ_icon.png", png, "image/png", {{"Server", "CreativeHost/2"}});

    Tamsel::Downloads::Requests::ContentProvider provider(dataDir() / "media");
    std::shared_ptr<Tamsel::Downloads::Requests::CachedDownloadRequest> done;
    // The callback only receives a reference, so it takes a shared pointer to keep the request
    // alive for the checks after the loop. It captures the local variable by reference and must
    // not fire once the test has returned.
    provider.DownloadCompleted().Add(
        [&](Tamsel::Downloads::Requests::CachedDownloadRequest& request) { done = request.shared_from_this(); });
    const std::string uri = server.Url("/prod/Hub/PDJ/PDJ_icon.png");
    provider.Download(uri);
    // Runs frames until the callback has set the request, at most 600 of them. With 5 ms of sleep
    // each that allows at least three seconds, after which the assertion below reports the failure
    // instead of the test hanging.
    for (int frame = 0; frame < 600 && !done; ++frame) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_NE(done, nullptr) << "the creative did not arrive";
    UserActivity::SetCDNAnalytics(done.get());
    EXPECT_EQ(UserActivity::GetValueForKey(UserActivity::ServingInfo).value_or(""), "CreativeHost/2");
    EXPECT_EQ(UserActivity::GetValueForKey(UserActivity::LoadedFromCache).value_or(""), "False");
    // The shift by ten divides by 1024 and drops the rest: 5000 bytes would be reported as "4".
    EXPECT_EQ(UserActivity::GetValueForKey(UserActivity::KBTransferred).value_or(""), std::to_string(png.size() >> 10));

    TestIcon* icon = MakeIcon();
    const auto texture = provider.GetTextureForUri(uri);
    ASSERT_NE(texture, nullptr);
    icon->SetupIcon(texture, "com.tamsel.puddlejump", "Puddle", "Jump", "PDJ", "Hub/PDJ/PDJ_icon.png", 3);
    ASSERT_NE(icon->IconImage()->sprite(), nullptr);
    EXPECT_EQ(icon->IconImage()->sprite()->texture(), texture);
    EXPECT_EQ(texture->width(), 128);
    EXPECT_EQ(icon->Metadata()->AppPosition, 3);
    // These settings are shared by the whole process. Open requests are ended first, then the
    // certificate settings, the forced reachability and the services are taken back, so that later
    // tests do not run with them.
    Engine::WebRequest::AbortAll();
    Engine::NetworkSettings::SetCurrent(nullptr);
    Engine::InternetReachability::SetOverride(std::nullopt);
    Tamsel::Core::CoreServices::Clear();
}

// Follows one icon through set-up, hiding, a change of texture and its end. An icon owns the
// texture it shows: it destroys the old one when it is given another, and the last one together
// with itself.
TEST_F(HubWidgetTest, TheIconShowsItsNamesAndOwnsItsTexture) {
    TestIcon* icon = MakeIcon();
    const auto first = Texture();
    icon->SetupIcon(first, "com.tamsel.moonmarbles", "Moon", "Marbles", "MNM", "MNM_icon.png", 1);
    auto* line1 = icon->transform()->Find("Line1")->gameObject()->GetComponent<Tamsel::UI::TUIText>();
    auto* line2 = icon->transform()->Find("Line2")->gameObject()->GetComponent<Tamsel::UI::TUIText>();
    auto* name = icon->transform()->Find("Name")->gameObject()->GetComponent<Tamsel::UI::TUIText>();
    EXPECT_EQ(line1->text() + "|" + line2->text(), "Moon|Marbles");
    EXPECT_EQ(name->text(), "") << "split titles leave the single line alone";
    icon->SplitTitle = false;
    // Called without arguments it applies the metadata from the call before again, now with the
    // flag changed, and writes both lines into the single text with a space between them.
    icon->SetupIcon();
    EXPECT_EQ(name->text(), "Moon Marbles");

    icon->DisableUI();
    EXPECT_FALSE(icon->transform()->Find("Frame")->gameObject()->activeSelf());
    const auto second = Texture();
    // Setting up again also brings back the frame that DisableUI had hidden; no separate call is
    // needed to show it.
    icon->SetupIcon(second, "com.tamsel.moonmarbles", "Moon", "Marbles", "MNM", "MNM_icon2.png", 1);
    EXPECT_TRUE(icon->transform()->Find("Frame")->gameObject()->activeSelf());
    // The checks come after a full frame, so they do not demand that the texture is gone the
    // moment it is replaced.
    Frame();
    EXPECT_TRUE(first->IsDestroyed()) << "the replaced texture is destroyed";
    EXPECT_FALSE(second->IsDestroyed());
    icon->ToggleTouch(false);
    EXPECT_FALSE(icon->IconImage()->raycastTarget);

    Engine::Object::Destroy(icon->gameObject());
    Frame();
    EXPECT_TRUE(second->IsDestroyed()) << "the shown texture goes with the icon";
}

// A tap counts only if it can lead somewhere, to a store key or to a web address in the catalogue.
// The icon is tried without metadata, with neither target, and with a web address alone.
TEST_F(HubWidgetTest, ATapNeedsAStoreKeyOrAWebAddress) {
    // The decoded document is a temporary that lives until the end of this statement, so the
    // object inside it stays valid for the whole call.
    Tamsel::CrossPromo::TamselNetworkCreativesConfiguration::LoadFromValues(
        *Tamsel::Json::TamselJson::JSONDecode(
             R"({"Creatives": {"WEB": {"Url": "https://example.test/web"}, "NON": {}}})")
             .AsObject());
    TestIcon* icon = MakeIcon();
    int taps = 0;
    std::string tapped;
    icon->ButtonTapped.Add([&](const UIIcon::IconMetadata& metadata) {
        ++taps;
        tapped = metadata.AppAcronym;
    });
    icon->OnIconClicked();
    EXPECT_EQ(taps, 0) << "no metadata yet";
    icon->SetupIcon(Texture(), "", "No", "Store", "NON", "NON_icon.png", 1);
    icon->OnIconClicked();
    EXPECT_EQ(taps, 0) << "neither store key nor web address";
    // A refused tap leaves no trace either: nothing in the tapped list and no store action in the
    // bag.
    EXPECT_TRUE(UserActivity::TappedCreatives().empty());
    EXPECT_FALSE(UserActivity::GetValueForKey(UserActivity::StoreActionType));

    // The store key is empty again; the tap passes because the acronym "WEB" finds an entry with a
    // "Url" in the catalogue loaded above.
    icon->SetupIcon(Texture(), "", "On", "Web", "WEB", "WEB_icon.png", 2);
    icon->OnIconClicked();
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(tapped, "WEB");
    EXPECT_EQ(UserActivity::GetValueForKey(UserActivity::StoreActionType).value_or(""), "Ico");
    EXPECT_EQ(UserActivity::GetValueForKey(UserActivity::AppName).value_or(""), "WEB");
    EXPECT_EQ(Tamsel::AgeGates::AgeGateTelemetry::Property("creative_name"), "WEB_icon.png");
    ASSERT_EQ(UserActivity::TappedCreatives().size(), 1u);
    EXPECT_EQ(UserActivity::TappedCreatives()[0].second, "WEB_icon.png");
}

TEST_F(HubWidgetTest, BannerAndLogoShowAndDestroyTheirTextures) {
    Engine::GameObject* root = Engine::GameObject::Create("Banner");
    root->AddComponent<Engine::RectTransform>();
    auto* banner = root->AddComponent<TestBanner>();
    auto* bannerImage = Part<Tamsel::UI::TUIImage>("Banner", root->transform());
    banner->Wire(Part<Tamsel::UI::TUIImage>("Icon", root->transform()), bannerImage);
    const auto icon = Texture(), picture = Texture(16);
    // The store key is empty and "BKB" is given no web address here, yet the tap below counts: a
    // banner does not apply the icon's condition.
    banner->SetupBanner(icon, picture, "", "BKB", "BKB_banner.png");
    EXPECT_EQ(bannerImage->sprite()->texture(), picture);
    int taps = 0;
    banner->ButtonTapped.Add([&](const UIIcon::IconMetadata&) { ++taps; });
    banner->OnIconClicked();
    EXPECT_EQ(taps, 1) << "a banner needs no store key";
    EXPECT_EQ(UserActivity::GetValueForKey(UserActivity::StoreActionType).value_or(""), "Ban");

    Engine::Object::Destroy(root);
    Frame();
    // The banner owns both textures it was given, the icon as well as the picture.
    EXPECT_TRUE(icon->IsDestroyed());
    EXPECT_TRUE(picture->IsDestroyed());

    Engine::GameObject* logoRoot = Engine::GameObject::Create("Logo");
    logoRoot->AddComponent<Engine::RectTransform>();
    auto* logo = logoRoot->AddComponent<TestLogo>();
    auto* logoImage = Part<Tamsel::UI::TUIImage>("Image", logoRoot->transform());
    auto* line = Part<Tamsel::UI::TUIText>("Line1", logoRoot->transform());
    line->setText("kept");
    logo->Wire(logoImage, line);
    const auto appIcon = Texture(), firstLogo = Texture(12), secondLogo = Texture(14);
    logo->SetupIcon(appIcon, firstLogo, "com.tamsel.bakerybuddies", "BKB", "BKB_logo.png");
    EXPECT_EQ(logoImage->sprite()->texture(), firstLogo) << "the logo, not the icon";
    EXPECT_EQ(line->text(), "kept") << "a logo leaves the names alone";
    logo->SetupIcon(appIcon, secondLogo, "com.tamsel.bakerybuddies", "BKB", "BKB_logo2.png");
    Frame();
    EXPECT_TRUE(firstLogo->IsDestroyed());
    EXPECT_EQ(logoImage->sprite()->texture(), secondLogo);
    Engine::Object::Destroy(logoRoot);
    Frame();
    EXPECT_TRUE(secondLogo->IsDestroyed());
    // The logo never showed this texture, but it took it over at set-up and destroys it along with
    // the one on display.
    EXPECT_TRUE(appIcon->IsDestroyed());
}

TEST_F(HubWidgetTest, TheAdLabelsBackingGrowsSixUnitsPerCharacter) {
    Engine::GameObject* root = Engine::GameObject::Create("AdText");
    root->AddComponent<Engine::RectTransform>();
    auto* label = Part<Tamsel::UI::TUIText>("Label", root->transform());
    auto* fill = Part<Tamsel::UI::TUIImage>("Fill", root->transform());
    // Set before Wire, so -10 is the starting point. "Pub!" has four characters: -10 - 4 * 6 =
    // -34. "Anuncio" has seven: -10 - 42 = -52, where growing from the previous result would give
    // -76. The y value stays at 4.
    fill->rectTransform()->setOffsetMin(Engine::Vector2(-10.0f, 4.0f));
    auto* adText = root->AddComponent<TestAdText>();
    adText->Wire(label, fill);
    label->setText("Pub!");
    adText->UpdateAdText();
    EXPECT_FLOAT_EQ(fill->rectTransform()->offsetMin().x, -34.0f);
    EXPECT_FLOAT_EQ(fill->rectTransform()->offsetMin().y, 4.0f);
    label->setText("Anuncio");
    adText->UpdateAdText();
    EXPECT_FLOAT_EQ(fill->rectTransform()->offsetMin().x, -52.0f) << "from the initial offset, not the last";
}

TEST_F(HubWidgetTest, FadeContainerAndScrollAreaFollowTheirRules) {
    Engine::GameObject* root = Engine::GameObject::Create("Popup");
    root->AddComponent<Engine::RectTransform>();
    auto* image = Part<Tamsel::UI::TUIImage>("Picture", root->transform());
    // An alpha of 0.8 differs from both ends of the fade, so the checks can tell the finished fade
    // (1.0) from the restored colour (0.8).
    image->setColor(Engine::Color(0.2f, 0.4f, 0.6f, 0.8f));
    auto* fade = image->gameObject()->AddComponent<TestFade>();
    fade->Wire(image);
    fade->StartFadeIn();
    EXPECT_FLOAT_EQ(image->color().a, 0.0f);
    float last = 0.0f;
    // The bound keeps a fade that never ends from hanging the test: 600 frames of 0.05 seconds are
    // 30 seconds of game time. Within the loop the alpha may stand still but must not fall.
    for (int frame = 0; frame < 600 && fade->IsFading(); ++frame) {
        Frame(0.05f);
        EXPECT_GE(image->color().a, last);
        last = image->color().a;
    }
    EXPECT_FALSE(fade->IsFading());
    EXPECT_FLOAT_EQ(image->color().a, 1.0f);
    EXPECT_FLOAT_EQ(image->color().r, 0.2f);
    image->gameObject()->SetActive(false);
    EXPECT_FLOAT_EQ(image->color().a, 0.8f) << "disabled: the image's own colour again";

    auto* scroll = Part<Engine::RectTransform>("Scroll", root->transform());
    Engine::GameObject* list = Engine::GameObject::Create("List", root->transform());
    list->AddComponent<Engine::RectTransform>();
    // The resizer sits on the list but changes the separate scroll rectangle. Picture, Scroll and
    // List make the three children of the popup that the rule asks for.
    list->AddComponent<TestScroll>()->Wire(scroll);
    Frame();
    EXPECT_FLOAT_EQ(scroll->offsetMin().y, UIResizeScrollRect::ShortenedBottom) << "three children under the popup";
}

}  // namespace
