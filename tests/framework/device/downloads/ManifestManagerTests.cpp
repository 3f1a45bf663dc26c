// The manifest manager against the loopback server: offline and unanswered
// starts, the server copy fetched only when its ETag differs from the local
// MD5, the outdated files and their bulk download with its marks, a failed
// file listed again, DownloadAll only in development builds, and the
// telemetry of its errors.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/net/InternetReachability.h"
#include "framework/device/downloads/DownloadServices.h"
#include "framework/device/downloads/ManifestManager.h"
#include "framework/device/downloads/manifest/Manifest.h"
#include "framework/device/downloads/requests/BulkRequest.h"
#include "tests/framework/device/downloads/DownloadsFixture.h"

namespace {

using namespace DownloadsTesting;
using namespace Tamsel::Downloads::Manifest;
using Tamsel::Downloads::AssetLocator;

// ManifestManager keeps its manifests and flags in static state that outlives a test, so this
// fixture puts that state back before each test; otherwise a result would depend on which test ran
// before.
class ManifestManagerTest : public DownloadTest {
protected:
    void SetUp() override {
        DownloadTest::SetUp();
        Engine::Application::setIsDevelopmentBuild(false);
        // The handler check of the offline test expects this flag to read false during the first
        // start, so a true left by an earlier test would break it.
        ManifestManager::SetIsInitialized(false);
        ManifestManager::SetServerManifest(nullptr);
        ManifestManager::SetLocalManifest(nullptr);
    }
    void TearDown() override {
        // The DownloadAll test switches this static flag on; resetting it here also covers a test
        // that stops early at a failed ASSERT.
        Engine::Application::setIsDevelopmentBuild(false);
        DownloadTest::TearDown();
    }
    /// Serves "Manifest.json" with its MD5 as the ETag.
    void ServeServerManifest(const std::string& body) {
        // The MD5 goes inside double quotes because HTTP writes an entity tag as a quoted string;
        // the comparison with the local MD5 has to work on the text between them.
        server->ServeBody(ServerPath("Manifest.json"), body, "application/json", {{"ETag", "\"" + Md5Of(body) + "\""}});
    }
    // Runs frames until the start has ended. Both flags are read because IsInitialized alone may
    // still be true from an earlier start in the same test. A failed ASSERT here leaves only this
    // helper, and the calling test goes on.
    void Initialize() {
        ManifestManager::InitializeManifest();
        ASSERT_TRUE(FramesUntil([] { return ManifestManager::IsInitialized() && !ManifestManager::IsInitializing(); }));
    }
    // Builds one member of a manifest object; the caller adds the outer braces and the commas.
    // Nothing is escaped, so path and hash must hold no quotes or backslashes.
    static std::string Entry(const std::string& path, const std::string& hash) {
        return "\"" + path + "\": {\"hash\": \"" + hash + "\", \"date\": \"2026-12-31\"}";
    }
    // Counts downloads of a path over the whole test. Other methods are left out, so a HEAD that
    // merely reads the ETag does not count as a fetch.
    std::size_t Gets(const std::string& relativePath) const {
        std::size_t count = 0;
        for (const auto& r : server->Requests())
            if (r.method == "GET" && r.path == ServerPath(relativePath)) ++count;
        return count;
    }
};

TEST_F(ManifestManagerTest, AnOfflineStartIsInitialisedAtOnceWithTheManifestOnDisk) {
    // The server manifest is read from this file in the persistent folder, so an offline start can
    // still offer the entries of the last copy stored there.
    WriteFile(Persistent("Manifest.json"), "{" + Entry("texts/a.txt", "aaa") + "}");
    Engine::InternetReachability::SetOverride(Engine::NetworkReachability::NotReachable);
    // The vector records the number of calls as well as the flag: being equal to {false} means the
    // handler ran exactly once and read false.
    std::vector<bool> seenInHandler;
    ManifestManager::OnInitialized().Add(
        {this, [&seenInHandler] { seenInHandler.push_back(ManifestManager::IsInitialized()); }});
    // No frame is run after this call, so the checks below hold only if an offline start finishes
    // inside the call itself.
    ManifestManager::InitializeManifest();
    EXPECT_TRUE(ManifestManager::IsInitialized());
    EXPECT_FALSE(ManifestManager::IsInitializing());
    EXPECT_EQ(seenInHandler, std::vector<bool>{false}) << "handlers run while it still reads false";
    ASSERT_NE(ManifestManager::ServerManifest(), nullptr);
    EXPECT_EQ(ManifestManager::ServerManifest()->GetHash("texts/a.txt"), "aaa");
    ASSERT_NE(ManifestManager::LocalManifest(), nullptr);
    EXPECT_TRUE(logs->Contains("Logging Event: InternetNotAvailable"));
    EXPECT_FALSE(fs::exists(Persistent("Local.json"))) << "an unchanged local manifest is not written";

    // The log is emptied first, since the event of the first start would otherwise satisfy the
    // check for the second.
    logs->Clear();
    ManifestManager::InitializeManifest();
    EXPECT_TRUE(logs->Contains("Logging Event: InternetNotAvailable")) << "a later start runs again";
    // The event is static and the handler holds a reference to a local vector, so it has to be
    // removed before the test returns.
    ManifestManager::OnInitialized().RemoveTarget(this);

    // Offline without a manifest on disk: initialised with an empty one, and logged.
    fs::remove(Persistent("Manifest.json"));
    logs->Clear();
    ManifestManager::InitializeManifest();
    // A missing file gives a manifest without entries, not a null one, so callers can query it
    // straight after the start.
    EXPECT_EQ(ManifestManager::ServerManifest()->Count(), 0u);
    EXPECT_TRUE(logs->Contains("Logging Event: ServerManifestMissing"));
}

TEST_F(ManifestManagerTest, TheServerCopyIsFetchedOnlyWhenItsETagDiffers) {
    const std::string first = "{" + Entry("texts/a.txt", "aaa") + "}";
    WriteFile(Persistent("Manifest.json"), first);
    ServeServerManifest(first);
    Initialize();
    // The ETag equals the MD5 of the file on disk, so the start ends without a GET and loads the
    // disk copy.
    EXPECT_EQ(Gets("Manifest.json"), 0u) << "an equal server copy is not downloaded";
    EXPECT_EQ(ManifestManager::ServerManifest()->GetHash("texts/a.txt"), "aaa");

    const std::string second = "{" + Entry("texts/a.txt", "bbb") + ", " + Entry("texts/b.txt", "ccc") + "}";
    ServeServerManifest(second);
    Initialize();
    // The count runs from the start of the test. The first start added nothing, so 1 means that
    // the second fetched the manifest once.
    EXPECT_EQ(Gets("Manifest.json"), 1u);
    // The fetched text is stored byte for byte; its MD5 has to equal the ETag at the next start
    // for the download to be skipped.
    EXPECT_EQ(ReadFile(Persistent("Manifest.json")), second);
    EXPECT_EQ(ManifestManager::ServerManifest()->GetHash("texts/a.txt"), "bbb");
    EXPECT_EQ(ManifestManager::ServerManifest()->Count(), 2u);

    // A server that does not answer: logged with the host and the address, the copy on disk loads.
    server->ServeStatus(ServerPath("Manifest.json"), 503);
    logs->Clear();
    Initialize();
    EXPECT_TRUE(logs->Contains("Logging Event: ServerNotAvailable"));
    EXPECT_TRUE(logs->Contains("RemoteUri"));
    // The two entries come from the copy stored by the second start, which the 503 answer left in
    // place.
    EXPECT_EQ(ManifestManager::ServerManifest()->Count(), 2u);
}

TEST_F(ManifestManagerTest, OutdatedFilesAreDownloadedInOneBulkRequestAndMarked) {
    const std::string other = "Bundles/OtherOS/x.engine3d";
    // Four entries cover the choices: current.txt matches and is present, changed.txt is present
    // with an older hash, absent.txt matches by hash but is not present, and the last one lies in
    // another platform's bundle folder.
    WriteFile(Persistent("Manifest.json"), "{" + Entry("current.txt", Md5Of("current")) + ", " +
                                               Entry("changed.txt", Md5Of("changed v2")) + ", " +
                                               Entry("absent.txt", Md5Of("absent")) + ", " + Entry(other, "x") + "}");
    // The flags are written as the texts "True" and "False", the form in which the local manifest
    // is saved.
    WriteFile(Persistent("Local.json"), R"({"current.txt": {"hash": ")" + Md5Of("current") + R"(", "exists": "True"},
                  "changed.txt": {"hash": ")" +
                                            Md5Of("changed v1") + R"(", "exists": "True"},
                  "absent.txt": {"hash": ")" +
                                            Md5Of("absent") + R"(", "exists": "False"},
                  ")" + other + R"(": {"hash": "x", "exists": "False"}})");
    WriteFile(Persistent("current.txt"), "current");
    WriteFile(Persistent("changed.txt"), "changed v1");
    server->ServeBody(ServerPath("changed.txt"), "changed v2");
    server->ServeBody(ServerPath("absent.txt"), "absent");
    // Starting offline loads both manifests from disk within the call and asks the server for
    // nothing. The network is switched back on afterwards, because the downloads below need it.
    Engine::InternetReachability::SetOverride(Engine::NetworkReachability::NotReachable);
    ManifestManager::InitializeManifest();
    Engine::InternetReachability::SetOverride(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);

    // The list is in path order. The bundle of the other platform is marked as not present, like
    // absent.txt, and is still left out.
    EXPECT_EQ(ManifestManager::OutdatedFiles(), (std::vector<std::string>{"absent.txt", "changed.txt"}))
        << "a present file of another hash, and a matching one neither present nor downloading";

    int completions = 0;
    ManifestManager::DownloadComplete().Add({this, [&completions] { ++completions; }});
    // Nothing is started for an empty list, yet completion is reported inside the call, so a
    // caller waiting for the event is not left hanging.
    ManifestManager::UpdateFiles({}, nullptr);
    EXPECT_EQ(completions, 1) << "an empty list completes at once";
    EXPECT_EQ(ManifestManager::BulkRequest(), nullptr);

    std::vector<std::string> started;
    ManifestManager::UpdateFiles(ManifestManager::OutdatedFiles(),
                                 [&started](auto& request) { started.push_back(request.RelativePath()); });
    ASSERT_NE(ManifestManager::BulkRequest(), nullptr);
    EXPECT_EQ(ManifestManager::BulkRequest()->Tag(), ManifestManager::BulkRequestTag);
    // No frame has run yet. The file that was not present counts as active, while changed.txt,
    // whose old copy is still in place, is not listed although it belongs to the same bulk
    // request.
    EXPECT_EQ(ManifestManager::GetActiveDownloads(), (std::vector<std::string>{"absent.txt"}));
    EXPECT_TRUE(ManifestManager::WaitForFileSynchronization().keepWaiting());
    // The empty list already raised the counter to 1, so the real bulk request has ended when it
    // reads 2.
    ASSERT_TRUE(FramesUntil([&] { return completions == 2; }));
    EXPECT_FALSE(ManifestManager::WaitForFileSynchronization().keepWaiting());
    EXPECT_FLOAT_EQ(ManifestManager::UpdateProgress(), 1.0f);
    EXPECT_EQ(started, (std::vector<std::string>{"absent.txt", "changed.txt"}));
    EXPECT_TRUE(ManifestManager::OutdatedFiles().empty());
    EXPECT_TRUE(ManifestManager::GetActiveDownloads().empty());
    EXPECT_EQ(ReadFile(Persistent("changed.txt")), "changed v2");
    // Reading Local.json back shows that the new marks reached the disk; checking the manifest in
    // memory would not prove that.
    const auto saved = Manifest::FromJSON<LocalManifest>(ReadFile(Persistent("Local.json")));
    for (const char* path : {"absent.txt", "changed.txt"}) {
        const auto entry = saved->Item(path);
        ASSERT_NE(entry, nullptr) << path;
        EXPECT_TRUE(entry->Exists()) << path;
        EXPECT_FALSE(entry->Downloading()) << path;
    }
    // The local entry has taken over the server's hash. With the hash of "changed v1" still in it,
    // the file would be listed as outdated again.
    EXPECT_EQ(saved->GetHash("changed.txt"), Md5Of("changed v2"));
    ManifestManager::DownloadComplete().RemoveTarget(this);
}

TEST_F(ManifestManagerTest, AFileMissingOnTheServerIsLoggedAndListedAgain) {
    WriteFile(Persistent("Manifest.json"),
              "{" + Entry("gone.txt", Md5Of("gone")) + ", " + Entry("here.txt", Md5Of("here")) + "}");
    // These entries have no "exists" member, which reads as false, and their hash differs from the
    // server's, so both files are due for download.
    WriteFile(Persistent("Local.json"), R"({"gone.txt": {"hash": "old"}, "here.txt": {"hash": "old"}})");
    server->ServeStatus(ServerPath("gone.txt"), 404);
    server->ServeBody(ServerPath("here.txt"), "here");
    Engine::InternetReachability::SetOverride(Engine::NetworkReachability::NotReachable);
    ManifestManager::InitializeManifest();
    Engine::InternetReachability::SetOverride(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);

    bool done = false;
    ManifestManager::DownloadComplete().Add({this, [&done] { done = true; }});
    ManifestManager::UpdateAllOutdated();
    // Completion is reported although one of the two files failed; it marks the end of the bulk
    // request, not its success.
    ASSERT_TRUE(FramesUntil([&] { return done; }));
    ManifestManager::DownloadComplete().RemoveTarget(this);
    EXPECT_TRUE(logs->Contains("Logging Event: ServerMissingFile"));
    EXPECT_TRUE(logs->Contains(ServerPath("gone.txt")));
    EXPECT_EQ(ReadFile(Persistent("here.txt")), "here") << "the others are still fetched";
    const auto entry = ManifestManager::LocalManifest()->Item("gone.txt");
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->Downloading()) << "no longer marked as downloading";
    EXPECT_FALSE(entry->Exists());
    // The entry for here.txt has left the list, so a second run would ask for the failed file
    // alone.
    EXPECT_EQ(ManifestManager::OutdatedFiles(), std::vector<std::string>{"gone.txt"}) << "so it is retried";
}

TEST_F(ManifestManagerTest, DownloadAllEntersEveryServerFileOnlyInDevelopmentBuilds) {
    // BundleFolder gives the folder of the running platform, so this entry must be entered while
    // the one under OtherOS must not.
    const std::string mine = AssetLocator::BundleFolder() + "/a.engine3d";
    WriteFile(Persistent("Manifest.json"), "{" + Entry("t.txt", Md5Of("t")) + ", " + Entry(mine, "m") + ", " +
                                               Entry("Bundles/OtherOS/a.engine3d", "o") + "}");
    Engine::InternetReachability::SetOverride(Engine::NetworkReachability::NotReachable);
    ManifestManager::InitializeManifest();
    ManifestManager::DownloadAll();
    EXPECT_EQ(ManifestManager::LocalManifest()->Count(), 0u) << "a release build does nothing";
    EXPECT_EQ(ManifestManager::BulkRequest(), nullptr);

    Engine::Application::setIsDevelopmentBuild(true);
    ManifestManager::DownloadAll();
    // Two of the three server entries are taken over. Nothing is fetched yet at this point; the
    // entries exist before the bulk request has done its work.
    EXPECT_EQ(ManifestManager::LocalManifest()->GetEnumerator(), (std::vector<std::string>{mine, "t.txt"}));
    ASSERT_NE(ManifestManager::BulkRequest(), nullptr);
    EXPECT_EQ(ManifestManager::BulkRequest()->Count(), 2);
    // No body is served for these paths, so the test waits for the end of the bulk request and not
    // for its success. The wait keeps the downloads from running on into TearDown.
    ASSERT_TRUE(FramesUntil([] {
        return ManifestManager::BulkRequest()->HasStarted() && !ManifestManager::BulkRequest()->IsDownloading();
    }));
}

}  // namespace
