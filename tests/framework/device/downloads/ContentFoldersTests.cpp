// The content folders, the key-to-path tables, the locator and the texts of
// failures: no server needed.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/device/downloads/AssetDownloader.h"
#include "framework/device/downloads/DownloadServices.h"
#include "framework/device/downloads/dlc/DlcConfigurations.h"
#include "framework/device/downloads/fileio/AssetDirectory.h"
#include "framework/device/downloads/settings/AssetDownloaderPlayerSettings.h"
#include "tests/framework/device/downloads/DownloadsFixture.h"
#include "tests/support/ScopedEnvironment.h"

namespace {

using namespace DownloadsTesting;
using Tamsel::Downloads::AssetDownloader;
using Tamsel::Downloads::AssetLocator;
using Tamsel::Downloads::ErrorMessages;
using Tamsel::Downloads::Dlc::FileManager;
using Tamsel::Downloads::FileIO::DownloadAssetLocation;
using Tamsel::Downloads::FileIO::Files;

// Checks how a relative name becomes a place on disk or an address on the server. Files looks in
// the persistent folder first and in the shipped one second; FileManager turns a dotted key into a
// path through two tables; AssetLocator puts host, version and platform folder around a path.
// These helpers share static state: the configuration instance, the loaded tables and the bundle
// location. Tests therefore set what they need before they ask, and several change the
// configuration in place to show that results are worked out anew at each call.
class ContentFoldersTest : public DownloadTest {};

TEST_F(ContentFoldersTest, ThePersistentCopyComesFirstThenTheShippedOne) {
    // The shipped folder holds welcome.txt; the persistent folder starts empty.
    EXPECT_EQ(Files::GetAssetLocationOnDisk("welcome.txt"), DownloadAssetLocation::StreamingAssets);
    // The local path is the root of the folder that holds the file, a slash, and the relative
    // name.
    EXPECT_EQ(Files::GetLocalPath("welcome.txt"), Files::StreamingAssets.Path() + "/welcome.txt");
    EXPECT_EQ(Files::StreamingAssets.ReadAllText("welcome.txt").value_or(""),
              "Welcome to the Rallux content folder.\n");

    // A file of the same name in the persistent folder hides the shipped one from the next call
    // on, with no reload in between.
    WriteFile(Persistent("welcome.txt"), "downloaded");
    EXPECT_EQ(Files::GetAssetLocationOnDisk("welcome.txt"), DownloadAssetLocation::PersistentData);
    EXPECT_EQ(Files::GetLocalPath("welcome.txt"), Persistent("welcome.txt").string());

    EXPECT_EQ(Files::GetAssetLocationOnDisk("absent.txt"), DownloadAssetLocation::None);
    // An empty text stands for "not on disk", so callers must test for it before opening the path.
    EXPECT_EQ(Files::GetLocalPath("absent.txt"), "");
    EXPECT_FALSE(Files::Exists("absent.txt"));
}

TEST_F(ContentFoldersTest, TheShippedSettingsNameAHostThatNeverResolvesAndNoCookies) {
    // Dropping the held instance makes the next Instance() build a new one, which is when the
    // environment is read.
    AssetDownloaderConfiguration::SetInstance(nullptr);
    {
        // The variable is removed for this block, so a value set on the machine that runs the
        // tests cannot hide the shipped host.
        EngineTesting::ScopedEnvironment noHost({{AssetDownloaderConfiguration::HostVariable, nullptr}});
        const auto shipped = AssetDownloaderConfiguration::Instance();
        EXPECT_EQ(shipped->RemoteHost(), "content.rallux.invalid");
        EXPECT_EQ(shipped->ContentDirectory(), "Content");
        EXPECT_TRUE(shipped->SignedCookiePairs().empty());
    }
    // Needed a second time: the instance built in the block above would otherwise go on answering
    // with the shipped host.
    AssetDownloaderConfiguration::SetInstance(nullptr);
    EngineTesting::ScopedEnvironment host({{AssetDownloaderConfiguration::HostVariable, "127.0.0.1:8443"}});
    EXPECT_EQ(AssetDownloaderConfiguration::Instance()->RemoteHost(), "127.0.0.1:8443");
}

TEST_F(ContentFoldersTest, ACustomContentDirectoryMovesBothFolders) {
    auto configuration = Engine::DataAsset::CreateInstance<AssetDownloaderConfiguration>();
    configuration->_customContentDirectory = true;
    configuration->_contentDirectory = "Extra";
    AssetDownloaderConfiguration::SetInstance(configuration);
    EXPECT_EQ(Files::PersistentAssets.Path(), (dataDir() / "Extra").string());
    // The object is changed after it was installed. The path follows at once, so the folder keeps
    // no copy of the name.
    configuration->_contentDirectory = "";
    EXPECT_EQ(Files::PersistentAssets.Path(), (dataDir() / "Content").string()) << "an empty name is the default";
}

TEST_F(ContentFoldersTest, PathsThatLeaveTheirFolderAreNeverRead) {
    // This file really exists next to the content folder, so a refusal below comes from the path
    // rule and not from an absent file.
    WriteFile(dataDir() / "secret.txt", "outside");
    WriteFile(Persistent("a/b.txt"), "inside");
    EXPECT_TRUE(Files::PersistentAssets.Exists("a/b.txt"));
    // The rule judges the text and not where it would lead. "a//b.txt", "./a/b.txt" and
    // "a/./b.txt" would all reach the existing a/b.txt and are refused all the same, as are
    // backslashes, a trailing slash and a drive letter.
    for (const std::string path : {"../secret.txt", "a/../../secret.txt", "/etc/passwd", "a\\b.txt", "a//b.txt",
                                   "./a/b.txt", "a/./b.txt", "", "a/b.txt/", "C:/x"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(Tamsel::Downloads::FileIO::IsSafeRelativePath(path));
        EXPECT_FALSE(Files::Exists(path));
        EXPECT_FALSE(Files::PersistentAssets.ReadAllText(path).has_value());
        // A refused path becomes an empty text, so no absolute path outside the folder can come
        // from this call.
        EXPECT_EQ(Files::PersistentAssets.RelativeToAbsolutePath(path), "");
    }
    // Deleting keeps the same rule as reading; the next line proves that the outside file is still
    // there.
    EXPECT_FALSE(Files::PersistentAssets.Delete("../secret.txt"));
    EXPECT_TRUE(fs::exists(dataDir() / "secret.txt"));
}

TEST_F(ContentFoldersTest, AbsoluteToRelativeListingAndDelete) {
    const std::string root = Files::PersistentAssets.Path();
    // Only the root is cut off; the slash that follows it stays in the result.
    EXPECT_EQ(Files::PersistentAssets.AbsoluteToRelativePath(root + "/Bundles/a.engine3d"), "/Bundles/a.engine3d");
    // A path under another root comes back unchanged instead of failing.
    EXPECT_EQ(Files::PersistentAssets.AbsoluteToRelativePath("/elsewhere/a.txt"), "/elsewhere/a.txt");
    EXPECT_EQ(Files::PersistentAssets.AbsoluteToRelativePath(""), "");

    WriteFile(Persistent("texts/a.json"), "{}");
    WriteFile(Persistent("texts/b.txt"), "b");
    WriteFile(Persistent("texts/deep/c.json"), "{}");
    // Without the last flag the search stays in the named folder and leaves out deep/c.json. The
    // results are absolute paths although the folder was given as a relative one.
    EXPECT_EQ(Files::PersistentAssets.GetFileListing("texts", "*.json", false),
              std::vector<std::string>{Persistent("texts/a.json").string()});
    EXPECT_EQ(
        Files::PersistentAssets.GetFileListing("texts", "*.json", true),
        (std::vector<std::string>{Persistent("texts/a.json").string(), Persistent("texts/deep/c.json").string()}));

    EXPECT_TRUE(Files::PersistentAssets.Delete("texts/b.txt"));
    EXPECT_FALSE(fs::exists(Persistent("texts/b.txt")));
    // A second delete finds nothing: a warning, nothing raised.
    logs->Clear();
    EXPECT_FALSE(Files::PersistentAssets.Delete("texts/b.txt"));
    EXPECT_TRUE(
        logs->Contains("Trying to delete File which doesn't exist! (" + Persistent("texts/b.txt").string() + ")"));
}

TEST_F(ContentFoldersTest, ContentKeysResolveThroughBothTables) {
    // Load creates both tables, so it has to run before they are used or replaced.
    FileManager::Load();
    ASSERT_NE(FileManager::DLCPaths(), nullptr);
    // The shipped defaults.
    EXPECT_EQ(FileManager::GetPath("DLC.Texts.Welcome"), "Texts");
    EXPECT_FALSE(FileManager::DLCStructure()->ContainsKey("Metadata.Version")) << "document members are no entries";

    // The path table keeps non-empty texts only, so "EMPTY" and "NUMBER" leave no entry.
    FileManager::DLCPaths()->LoadFromJsonString(R"({"TRACKS": "Bundles/Android/tracks.engine3d", "EMPTY": "",
                                                   "NUMBER": 3})");
    // Nested objects are flattened into dotted keys, and a leaf holds the name of an entry in the
    // path table, not a path.
    FileManager::DLCStructure()->LoadFromJsonString(
        R"({"Zone": {"Stadium": {"Tracks": "TRACKS", "Lost": "NOWHERE", "Count": 4}}, "Flat": "TRACKS"})");
    // Two look-ups: "Zone.Stadium.Tracks" gives "TRACKS" in the structure, and "TRACKS" gives the
    // path in the other table.
    EXPECT_EQ(FileManager::GetPath("Zone.Stadium.Tracks"), "Bundles/Android/tracks.engine3d");
    EXPECT_FALSE(FileManager::DLCPaths()->ContainsKey("EMPTY"));
    EXPECT_FALSE(FileManager::DLCPaths()->ContainsKey("NUMBER"));
    EXPECT_FALSE(FileManager::DLCStructure()->ContainsKey("Flat")) << "a top-level text is no entry";
    EXPECT_FALSE(FileManager::DLCStructure()->ContainsKey("Zone.Stadium.Count"));

    logs->Clear();
    // Both kinds of miss return an empty text. The log message tells which table lacked the entry:
    // the structure here, the paths for "Zone.Stadium.Lost".
    EXPECT_EQ(FileManager::GetPath("Zone.Unknown"), "");
    EXPECT_TRUE(logs->Contains("Key Zone.Unknown not found in DLC Structure!"));
    EXPECT_EQ(FileManager::GetPath("Zone.Stadium.Lost"), "");
    EXPECT_TRUE(logs->Contains("Path Key NOWHERE not found in DLC Paths!"));
}

TEST_F(ContentFoldersTest, TheLocatorBuildsHttpsAddressesOfTheConfiguredHostOnly) {
    // The port belongs to the running test server, so the expected host is put together at run
    // time.
    const std::string host = "127.0.0.1:" + std::to_string(server->port());
    EXPECT_EQ(AssetLocator::GetRemoteUri("Bundles/Android/cars.engine3d"),
              "https://" + host + "/3.2.0/dev/Bundles/Android/cars.engine3d");
    auto configuration = Engine::DataAsset::CreateInstance<AssetDownloaderConfiguration>();
    configuration->_remoteHost = "cdn.example.test";
    configuration->_useSubDirectory = true;
    configuration->_subDirectory = "rallux";
    AssetDownloaderConfiguration::SetInstance(configuration);
    // The subdirectory goes between the host and the version, ahead of the parts that are the same
    // for every asset.
    EXPECT_EQ(AssetLocator::GetRemoteUri("a.txt"), "https://cdn.example.test/rallux/3.2.0/dev/a.txt");
    // Each of these would change how the address is split, into user, query, fragment, scheme or
    // path. The locator then gives no address rather than one that points elsewhere.
    for (const std::string bad : {"", "user@host", "host?x=1", "host#f", "http://host", "/host"}) {
        configuration->_remoteHost = bad;
        // Switched off so that the host alone decides the result.
        configuration->_useSubDirectory = false;
        EXPECT_EQ(AssetLocator::GetRemoteUri("a.txt"), "") << bad;
    }

    const std::string folder = AssetLocator::BundleFolder();
    EXPECT_EQ(folder, "Bundles/LinuxPlayer");
    EXPECT_EQ(AssetLocator::GetBundlePath("a.engine3d"), folder + "/a.engine3d");
    // A path that already starts with the bundle folder is not prefixed again, so the call can be
    // repeated on its own result.
    EXPECT_EQ(AssetLocator::GetBundlePath(folder + "/a.engine3d"), folder + "/a.engine3d");
    EXPECT_TRUE(AssetLocator::IsBundle("Bundles/Android/a.engine3d"));
    // Being a bundle and being one for this platform are separate questions: an Android bundle
    // passes the first and fails the second.
    EXPECT_FALSE(AssetLocator::BundleIsForCurrentPlatform("Bundles/Android/a.engine3d"));
    EXPECT_TRUE(AssetLocator::BundleIsForCurrentPlatform(folder + "/a.engine3d"));
}

TEST_F(ContentFoldersTest, FailureTextsAndLocalisedBundleNames) {
    // Reasons with no text of their own, None among them, share ERROR_UNEXPECTED, so a caller gets
    // a usable key for each reason in the table.
    const std::vector<std::pair<FailReason, std::string>> keys = {
        {FailReason::None, "ERROR_UNEXPECTED"},
        {FailReason::Cancelled, "ERROR_DOWNLOAD_CANCELLED"},
        {FailReason::CannotConnectToInternet, "ERROR_NO_INTERNET"},
        {FailReason::DiskFull, "ERROR_DISK_FULL"},
        {FailReason::InvalidResponse, "ERROR_RETRIEVE_CONTENT"},
        {FailReason::InvalidRequest, "ERROR_UNEXPECTED"},
        {FailReason::ManifestOfflineRequiresDownload, "ERROR_UNEXPECTED"},
        {FailReason::TimeOut, "ERROR_DOWNLOAD_TIMEOUT"},
    };
    for (const auto& [reason, key] : keys) {
        EXPECT_EQ(ErrorMessages::GetErrorMessageKey(reason), key);
        // Without a localisation service the key stands for its text.
        EXPECT_EQ(AssetDownloader::GetDownloadFailureErrorMessage(reason), key);
    }

    EXPECT_EQ(AssetDownloader::GetLocalizedBundleName("intro", "fr-FR"), "intro_fr-fr");
    // The language is put in lower case and goes before the extension: "voices.engine3d" with
    // "en-US" gives "voices_en-us.engine3d". A name without an extension gets it at the end.
    EXPECT_EQ(AssetDownloader::GetLocalizedBundleName("voices.engine3d", "en-US"), "voices_en-us.engine3d");
    EXPECT_EQ(AssetDownloader::GetLocalizedBundleName("intro"), "intro") << "no localisation service";
}

TEST_F(ContentFoldersTest, TheBundleLocationAndTheLocalFolderOfDevelopmentBuilds) {
    using Tamsel::Downloads::Settings::AssetDownloaderPlayerSettings;
    using Tamsel::Downloads::Settings::BundleLocation;
    using Tamsel::Downloads::Settings::EditorUtils;
    EXPECT_EQ(AssetDownloaderPlayerSettings::GetBundleLocation(), BundleLocation::Server);
    // With the location at Server, the bundle address is the same one the locator builds.
    EXPECT_EQ(EditorUtils::GetBundleUrl("zone.engine3d"), AssetLocator::GetRemoteUri("zone.engine3d"));

    AssetDownloaderPlayerSettings::SetBundleLocation(BundleLocation::Config);
    EXPECT_EQ(AssetDownloaderPlayerSettings::GetBundleLocation(), BundleLocation::Config);
    // No "config.json": the file name alone.
    EXPECT_EQ(EditorUtils::GetBundleUrl("Bundles/zone.engine3d"), "file://zone.engine3d");
    Engine::Application::setIsDevelopmentBuild(false);
    // The location is still Config here, so the empty result comes from the build flag alone.
    EXPECT_EQ(EditorUtils::GetBundleUrl("Bundles/zone.engine3d"), "") << "a release build never reads local folders";
}

}  // namespace
