// The download manifests: "Local.json" written in its order and form (and
// read by jq), entries read from texts and booleans, equality by hash, the
// platform filter of Keys, edits while enumerating; per-asset manifests and
// their request against the loopback server.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/net/InternetReachability.h"
#include "framework/core/Exceptions.h"
#include "framework/core/security/Digest.h"
#include "framework/device/downloads/DownloadServices.h"
#include "framework/device/downloads/ManifestManager.h"
#include "framework/device/downloads/manifest/Manifest.h"
#include "framework/device/downloads/manifest/ManifestEntry.h"
#include "framework/device/downloads/requests/ManifestRequest.h"
#include "framework/device/downloads/requests/RequestFactory.h"
#include "tests/framework/device/downloads/DownloadsFixture.h"

namespace {

using namespace DownloadsTesting;
using namespace Tamsel::Downloads::Manifest;
using Tamsel::Downloads::AssetLocator;
using Tamsel::Downloads::Requests::ManifestRequest;
using Tamsel::Downloads::Requests::RequestFactory;

// Returns what the command writes to its standard output, collected in pieces of up to 255
// characters. The exit status is dropped, and a pipe that cannot be opened gives an empty text,
// which then fails the caller's comparison. The command goes through the shell, so callers must
// quote paths themselves.
std::string Shell(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
        pclose(pipe);
    }
    return out;
}

class ManifestTest : public DownloadTest {};

TEST_F(ManifestTest, TheLocalManifestIsWrittenSortedWithItsFlagsAsText) {
    // This local variable hides the fixture's loopback server of the same name; in this test it is
    // a manifest built by hand.
    auto server = std::make_shared<ServerManifest>();
    server->ManifestInternal["texts/a.json"] = ManifestData::Create("0cc175b9c0f1b6a831c399e269772661", "2026-12-24");
    // AddFromServerManifest looks its paths up in the manager's server manifest, so that has to be
    // set before the local entries are added.
    ManifestManager::SetServerManifest(server);
    auto local = ManifestManager::LocalManifest();
    local->AddFromServerManifest("texts/a.json", false);
    // A path the server manifest does not list adds nothing and raises no error.
    local->AddFromServerManifest("not/on/server.txt", false);
    EXPECT_FALSE(local->Contains("not/on/server.txt"));
    auto entry = local->Item("texts/a.json");
    ASSERT_NE(entry, nullptr);
    // After Update the entry is saved as existing and not downloading, as the text below shows,
    // although the test sets neither flag.
    local->Update("texts/a.json", entry, false);
    // Add refuses a path that is already listed instead of overwriting its entry; replacing one is
    // the work of Update.
    EXPECT_THROW(local->Add("texts/a.json", *server->Item("texts/a.json"), false), Tamsel::ArgumentException);
    local->Save();

    const std::string text = ReadFile(Persistent("Local.json"));
    // The whole text is compared because its form is fixed: four spaces for each level, members in
    // alphabetical order, flags as the texts "True" and "False", and no line break after the last
    // brace.
    EXPECT_EQ(text,
              "{\n"
              "    \"texts/a.json\": {\n"
              "        \"date\": \"2026-12-24\",\n"
              "        \"downloading\": \"False\",\n"
              "        \"exists\": \"True\",\n"
              "        \"hash\": \"0cc175b9c0f1b6a831c399e269772661\"\n"
              "    }\n"
              "}")
        << text;
    // Save clears the change mark, so a manifest that has just been written does not count as
    // changed.
    EXPECT_FALSE(local->HasChanges());
    EXPECT_TRUE(logs->Contains("Saving"));

    // jq may not be installed, so these checks run only where the shell finds it; the comparison
    // above does not depend on it.
    if (std::system("command -v jq >/dev/null 2>&1") == 0) {
        const std::string file = Persistent("Local.json").string();
        EXPECT_EQ(Shell("jq -r '.\"texts/a.json\".exists' '" + file + "'"), "True\n");
        // keys_unsorted gives the members in the order of the file. The plain keys function sorts
        // them and would hide a wrong order.
        EXPECT_EQ(Shell("jq -r '.\"texts/a.json\" | keys_unsorted | join(\",\")' '" + file + "'"),
                  "date,downloading,exists,hash\n");
    }

    // Read back, it is the same manifest; an entry without hash or date writes neither.
    const auto again = Manifest::FromJSON<LocalManifest>(text);
    // Loading and writing again must give the same bytes, so flags, order and spacing all survive
    // the round trip.
    EXPECT_EQ(again->ToJson(), text);
    auto bare = std::make_shared<LocalManifestData>();
    again->Update("bare.txt", bare, false);
    // The searched text starts right after the opening brace and has no comma after the last
    // value, so it matches only if no date stands before the two flags and no hash after them.
    EXPECT_NE(
        again->ToJson().find("\"bare.txt\": {\n        \"downloading\": \"False\",\n        \"exists\": \"True\"\n"),
        std::string::npos)
        << again->ToJson();
}

TEST_F(ManifestTest, EntriesReadTextsAndBooleansAndSkipWhatIsNoEntry) {
    struct Case {
        // Pasted into the manifest as it stands, so a text brings its own quotes: "\"true\"" is a
        // JSON string and "true" a JSON boolean.
        const char* exists;  // the member's JSON
        bool expected;
    };
    // A flag is true for the JSON boolean or for the word "true" in any letter case. Everything
    // else here reads as false without an error, including the number 1, the text "yes", null and
    // an object.
    const Case cases[] = {{"true", true},       {"\"true\"", true}, {"\"True\"", true}, {"\"TRUE\"", true},
                          {"false", false},     {"\"yes\"", false}, {"1", false},       {"null", false},
                          {"\"False\"", false}, {"{}", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exists);
        const auto manifest =
            Manifest::FromJSON<LocalManifest>(std::string(R"({"a.txt": {"hash": "h", "exists": )") + c.exists + "}}");
        const auto entry = manifest->Item("a.txt");
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->Exists(), c.expected);
        // The entry has no "downloading" member; a missing flag reads as false.
        EXPECT_FALSE(entry->Downloading());
    }
    // One text holds the mixed cases. The number 12345 becomes "12345" and the boolean true
    // becomes "True". "Hash" does not replace "hash", because member names are compared by letter
    // case. A text or an array in place of an object makes no entry, but an empty object does.
    const auto mixed = Manifest::FromJSON<ServerManifest>(
        R"({"a.txt": {"hash": 12345, "date": true, "Hash": "ignored"}, "b.txt": "no entry", "c.txt": [1], "d.txt": {}})");
    EXPECT_EQ(mixed->GetHash("a.txt"), "12345") << "any scalar is taken as text";
    EXPECT_EQ(mixed->Item("a.txt")->Date(), "True");
    EXPECT_FALSE(mixed->Contains("b.txt"));
    EXPECT_FALSE(mixed->Contains("c.txt"));
    EXPECT_TRUE(mixed->Contains("d.txt"));
    EXPECT_EQ(mixed->GetHash("d.txt"), "");
    // A path that is not listed gives the same empty hash as d.txt, which is listed without one;
    // Contains is what tells them apart.
    EXPECT_EQ(mixed->GetHash("missing.txt"), "");
    // An empty text, broken JSON and JSON whose root is no object all give an empty manifest, so a
    // damaged file on disk acts like one without entries.
    for (const char* text : {"", "[1, 2]", "not json", "\"text\""})
        EXPECT_EQ(Manifest::FromJSON<ServerManifest>(text)->Count(), 0u) << text;
    EXPECT_EQ(Manifest::CreateOrLoad<ServerManifest>()->Count(), 0u) << "no file on disk";
}

TEST_F(ManifestTest, RecordsAreEqualByHashAndPerAssetManifestsByPathHashAndVersion) {
    const auto a = ManifestData::Create("abc", "monday");
    const auto b = ManifestData::Create("abc", "tuesday");
    const auto upper = ManifestData::Create("ABC", "monday");
    EXPECT_TRUE(*a == *b) << "dates are ignored";
    EXPECT_FALSE(*a == *upper) << "letter case counts";
    // The static form accepts null: two nulls are equal, and a record never equals null.
    EXPECT_TRUE(ManifestData::AreEqual(nullptr, nullptr));
    EXPECT_FALSE(ManifestData::AreEqual(a.get(), nullptr));
    EXPECT_EQ(a->ToString(), "[ManifestData\n  hash = abc\n  date = monday]");

    struct Case {
        ManifestEntry left, right;
        bool equal;
    };
    // An empty engine version matches any other, so "1.0" equals "" while "1.0" and "2.0" differ.
    // Path and hash must match exactly, letter case included: "h1" is not "H1".
    const Case cases[] = {
        {{"cars/red.json", "h1", "1.0"}, {"cars/red.json", "h1", "1.0"}, true},
        {{"cars/red.json", "h1", "1.0"}, {"cars/red.json", "h1", ""}, true},
        {{"cars/red.json", "h1", "1.0"}, {"cars/red.json", "h1", "2.0"}, false},
        {{"cars/red.json", "h1", ""}, {"cars/red.json", "H1", ""}, false},
        {{"cars/red.json", "h1", ""}, {"cars/blue.json", "h1", ""}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.left == c.right, c.equal) << c.left.EngineVersion << " / " << c.right.EngineVersion;
        if (c.equal) {
            // The second case pairs version "1.0" with an empty one and counts as equal, so the
            // hash code must not depend on the version. If it did, equal entries could land in
            // different buckets of a hash table.
            EXPECT_EQ(c.left.GetHashCode(), c.right.GetHashCode()) << "equal entries hash alike";
        }
    }
    EXPECT_TRUE(ManifestEntry::AreEqual(nullptr, nullptr));
    EXPECT_FALSE(ManifestEntry::AreEqual(&cases[0].left, nullptr));
    // The last extension is replaced. In the next case the only dot belongs to the folder "v1.2",
    // so the new extension is appended and the folder name stays whole.
    EXPECT_EQ(ManifestEntry::WithExtension("cars/red.engine3d", ".asset_manifest"), "cars/red.asset_manifest");
    EXPECT_EQ(ManifestEntry::WithExtension("v1.2/red", ".asset_manifest"), "v1.2/red.asset_manifest");
}

TEST_F(ManifestTest, KeysLeaveOutOtherPlatformsBundlesAndEditsWhileEnumeratingAreSafe) {
    const std::string mine = AssetLocator::BundleFolder() + "/cars.engine3d";
    auto manifest = Manifest::Create<LocalManifest>();
    // The paths are put in out of order, so the sorted lists below come from the manifest and not
    // from the order of these calls.
    for (const std::string& path :
         {std::string("texts/b.txt"), mine, std::string("Bundles/OtherOS/cars.engine3d"), std::string("texts/a.txt")})
        manifest->Update(path, std::make_shared<LocalManifestData>(), false);
    const std::vector<std::string> keys = manifest->Keys();
    // Keys drops the bundle under OtherOS and keeps files outside the bundle folders whatever the
    // platform; the manifest itself still holds all four.
    EXPECT_EQ(keys, (std::vector<std::string>{mine, "texts/a.txt", "texts/b.txt"}));
    EXPECT_EQ(manifest->GetEnumerator().size(), 4u) << "the enumeration has every path";

    // The loop asks for the enumeration once and then removes every path it yields. This works
    // because removing an entry does not disturb the list being walked; a walk over the live
    // container would lose its place.
    for (const auto& path : manifest->GetEnumerator()) manifest->Remove(path, false);
    EXPECT_EQ(manifest->Count(), 0u);
    EXPECT_TRUE(manifest->Keys().empty());
    // None of the four paths has a file on disk. Removing such an entry logs a warning and still
    // drops it.
    EXPECT_TRUE(logs->Contains(Engine::LogType::Warning, "Trying to delete File which doesn't exist!"));

    // Removing deletes the persistent copy.
    WriteFile(Persistent("texts/gone.txt"), "bytes");
    manifest->Update("texts/gone.txt", std::make_shared<LocalManifestData>(), false);
    manifest->Remove("texts/gone.txt", true);
    EXPECT_FALSE(fs::exists(Persistent("texts/gone.txt")));
    EXPECT_EQ(Manifest::FromJSON<LocalManifest>(ReadFile(Persistent("Local.json")))->Count(), 0u);
}

// ---- Per-asset manifests.

class ManifestRequestTest : public DownloadTest {
protected:
    // Builds the text of a per-asset manifest. The version is empty by default, which equals any
    // engine version when entries are compared. Nothing is escaped, so the arguments must hold no
    // quotes.
    static std::string EntryJson(const std::string& path, const std::string& hash, const std::string& version = "") {
        return R"({"RelativePath": ")" + path + R"(", "AssetFileHash": ")" + hash + R"(", "EngineVersion": ")" +
               version + R"("})";
    }
    /// Runs the manifest request of the path until someone reports completion.
    Reports RunManifest(const std::string& path) {
        Reports reports;
        auto request = RequestFactory::CreateRequest<ManifestRequest>(path);
        reports.Watch(*request);
        request->StartDownload();
        // EXPECT is used because the function returns a value; gtest's ASSERT macros work only in
        // functions that return void. After a failed wait the caller's own check of the events
        // fails too.
        EXPECT_TRUE(FramesUntil([&] { return reports.Completed(); }));
        return reports;
    }
};

TEST_F(ManifestRequestTest, AChangedManifestReplacesTheAssetAndItsManifest) {
    const std::string manifest = EntryJson("cars/red.json", Md5Of("red v2"), "1.0");
    server->ServeBody(ServerPath("cars/red.manifest"), manifest);
    // The announced hash differs from that of the manifest on disk, which makes the request fetch
    // the new one.
    SetServerHash("cars/red.manifest", Md5Of(manifest));
    server->ServeBody(ServerPath("cars/red.json"), "red v2");
    // Both manifests on disk describe "red v1", the state of the asset beside them. The request
    // has to bring all three files to the second version together.
    WriteFile(Persistent("cars/red.manifest"), EntryJson("cars/red.json", Md5Of("red v1"), "1.0"));
    WriteFile(Persistent("cars/red.asset_manifest"), EntryJson("cars/red.json", Md5Of("red v1"), "1.0"));
    WriteFile(Persistent("cars/red.json"), "red v1");

    const Reports reports = RunManifest("cars/red.manifest");
    EXPECT_EQ(reports.events, (std::vector<std::string>{"succeeded", "completed"})) << "the asset's request reports";
    EXPECT_EQ(ReadFile(Persistent("cars/red.json")), "red v2");
    EXPECT_EQ(ReadFile(Persistent("cars/red.manifest")), manifest);
    EXPECT_EQ(ReadFile(Persistent("cars/red.asset_manifest")), manifest);
    // The fetched manifest is held under this name until it has been compared with the current
    // one; nothing of it may remain after the run.
    EXPECT_FALSE(fs::exists(Persistent("cars/red.manifest__NEW")));
    const auto entry = ManifestEntry::LoadFromDisk("cars/red.manifest");
    ASSERT_NE(entry, nullptr);
    // The asset and both manifests now agree, so a later check has no reason to load the content
    // again.
    EXPECT_FALSE(entry->RequiresContentDownload());
}

TEST_F(ManifestRequestTest, AnEqualManifestChangesNothingAndStillStartsTheAsset) {
    // The server's text differs (its spacing), so it is fetched; its entry is the same.
    const std::string manifest = EntryJson("cars/blue.json", Md5Of("blue"));
    // The added line break changes the MD5, which forces the fetch, but not the parsed entry. The
    // decision to replace anything must therefore come from the entries and not from the text.
    const std::string served = manifest + "\n";
    server->ServeBody(ServerPath("cars/blue.manifest"), served);
    SetServerHash("cars/blue.manifest", Md5Of(served));
    server->ServeBody(ServerPath("cars/blue.json"), "blue");
    WriteFile(Persistent("cars/blue.manifest"), manifest);
    WriteFile(Persistent("cars/blue.asset_manifest"), manifest);
    WriteFile(Persistent("cars/blue.json"), "blue");
    // Both texts describe the same entry, so the contents alone could hardly show a needless copy;
    // the write time does.
    const auto before = fs::last_write_time(Persistent("cars/blue.asset_manifest"));

    const Reports reports = RunManifest("cars/blue.manifest");
    EXPECT_EQ(reports.events, (std::vector<std::string>{"succeeded", "completed"}));
    EXPECT_EQ(ReadFile(Persistent("cars/blue.json")), "blue");
    EXPECT_EQ(fs::last_write_time(Persistent("cars/blue.asset_manifest")), before) << "nothing copied";
    EXPECT_FALSE(fs::exists(Persistent("cars/blue.manifest__NEW")));
    // The file still lacks the line break of the served text, which shows that the fetched
    // manifest was dropped after the comparison.
    EXPECT_EQ(ReadFile(Persistent("cars/blue.manifest")), manifest) << "an equal manifest is not copied";
    // The count covers every method, so a HEAD is enough to show that the asset's own request was
    // started.
    EXPECT_GE(server->RequestCount(ServerPath("cars/blue.json")), 1u) << "the asset's request ran";

    // A current manifest on disk (no fetch) still leads to its asset.
    server->ClearRequests();
    // The announced hash now fits the text on disk, so this run takes the path without a fetch,
    // even though the served body is still the longer one.
    SetServerHash("cars/blue.manifest", Md5Of(manifest));
    EXPECT_EQ(RunManifest("cars/blue.manifest").events, (std::vector<std::string>{"succeeded", "completed"}));
    // The counter was cleared before this run; a count of 1 leaves no room for a GET besides the
    // HEAD.
    EXPECT_EQ(server->RequestCount(ServerPath("cars/blue.manifest")), 1u) << "its HEAD only";
    EXPECT_GE(server->RequestCount(ServerPath("cars/blue.json")), 1u);
}

TEST_F(ManifestRequestTest, OfflineOrUnreadableManifestsFailAsRequiringADownload) {
    // Offline, with no manifest on disk.
    server->ServeBody(ServerPath("cars/green.manifest"), EntryJson("cars/green.json", "h"));
    Engine::InternetReachability::SetOverride(Engine::NetworkReachability::NotReachable);
    EXPECT_EQ(RunManifest("cars/green.manifest").events,
              (std::vector<std::string>{"failed:ManifestOfflineRequiresDownload", "completed"}));

    // Offline, a newer manifest on the server, yet the current one and its
    // asset are in place: nothing to report but the end.
    WriteFile(Persistent("cars/green.manifest"), EntryJson("cars/green.json", "h"));
    WriteFile(Persistent("cars/green.asset_manifest"), EntryJson("cars/green.json", "h"));
    WriteFile(Persistent("cars/green.json"), "green");
    // This hash makes the manifest on disk outdated, yet without a network the newer one cannot be
    // fetched.
    SetServerHash("cars/green.manifest", Md5Of("a newer manifest"));
    // Neither success nor failure is reported here, so code that waits for this request must
    // listen for completion.
    EXPECT_EQ(RunManifest("cars/green.manifest").events, (std::vector<std::string>{"completed"}));
    EXPECT_TRUE(fs::exists(Persistent("cars/green.manifest"))) << "the manifest on disk is kept";
    Engine::InternetReachability::SetOverride(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);

    // Online, a fetched file that is no manifest.
    server->ServeBody(ServerPath("cars/broken.manifest"), "this is not JSON");
    // A manifest that cannot be read gives the same error as one that is missing offline: in both
    // cases there is no entry that names an asset.
    EXPECT_EQ(RunManifest("cars/broken.manifest").events,
              (std::vector<std::string>{"failed:ManifestOfflineRequiresDownload", "completed"}));
    EXPECT_FALSE(fs::exists(Persistent("cars/broken.manifest__NEW")));
}

}  // namespace
