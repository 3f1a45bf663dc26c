// The media cache against the loopback HTTPS server: a URI fetched once and
// kept at the path that mirrors its own, answered from disk inside Download
// afterwards (also by a new provider, as in a later run); the request's
// measurements; failures of every kind ending their record with its
// callback; the storage floor; the textures of cached pictures; and URIs or
// planted links that would lead a write out of the cache folder.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "framework/core/Exceptions.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/core/platform/UtcClock.h"
#include "framework/device/downloads/requests/CachedDownloadRequest.h"
#include "framework/device/downloads/requests/ContentProvider.h"
#include "framework/device/downloads/requests/DurationTracker.h"
#include "framework/device/downloads/requests/Timestamp.h"
#include "framework/device/hardware/IStorage.h"
#include "framework/telemetry/core/RecordingEventHandler.h"
#include "framework/telemetry/core/TamselTelemetry.h"
#include "tests/framework/device/downloads/DownloadsFixture.h"
#include "tests/support/HardwareTesting.h"
#include "tests/support/TestPaths.h"

namespace {

using namespace DownloadsTesting;
using Tamsel::Analytics::RecordingEventHandler;
using Tamsel::Analytics::TamselTelemetry;
using Tamsel::Downloads::Requests::CachedDownloadRequest;
using Tamsel::Downloads::Requests::ContentProvider;
using Tamsel::Downloads::Requests::DurationTracker;
using Tamsel::Downloads::Requests::Timestamp;

// Runs the media cache against a local server and compares three things: the files on disk, the
// events raised and the requests the server saw. Download first checks the URI's path, then
// answers from a file already in the cache or starts a transfer that ends in a later frame.
// Refusals and cached answers therefore run the callback inside the call, while transfers need
// frames to be pumped. Free space comes from a scripted storage device that the fixture installs
// as a service, and failures are also read back from recorded telemetry. A new provider starts
// with no known URIs but shares the cache folder with those before it.
class ScriptedStorage : public Tamsel::Hardware::IStorage {
public:
    explicit ScriptedStorage(std::int64_t free) : m_Free(free) {}
    std::int64_t AvailableFreeSpace() const override { return m_Free; }
    // Derived from the free figure so that the total is never below it; the tests vary the free
    // space alone.
    std::int64_t TotalSize() const override { return m_Free * 2; }

private:
    std::int64_t m_Free;
};

// Reads from the source tree, so the bytes served and the bytes expected in the cache come from
// the same file and not from a copy in the data folder.
std::string Fixture(const std::string& name) {
    return ReadFile(EngineTesting::SourceDir() / "tests" / "support" / "http" / "media" / name);
}

/// What a provider reported, in order.
struct Watch {
    std::vector<std::string> events;
    std::shared_ptr<CachedDownloadRequest> last;  // kept past its end
    int requestCompleted = 0;

    // The handlers keep a pointer to this object, so it must stay in place for as long as the
    // provider may raise events.
    void On(ContentProvider& provider) {
        provider.DownloadCompleted().Add([this](CachedDownloadRequest& r) {
            events.push_back("completed");
            // The event hands over a reference only. Sharing ownership keeps the request readable
            // after the provider has dropped its record.
            last = r.shared_from_this();
        });
        provider.DownloadFailed().Add([this](CachedDownloadRequest& r) {
            events.push_back("failed");
            last = r.shared_from_this();
        });
        provider.RequestCompleted.Add([this] { ++requestCompleted; });
    }
};

class ContentProviderTest : public DownloadTest {
protected:
    void SetUp() override {
        DownloadTest::SetUp();
        // Set to a billion bytes, far above the floor of a million, so that storage plays no part
        // unless a test lowers it.
        Room(1'000'000'000);
        telemetry = RecordingEventHandler::Install();
    }
    void TearDown() override {
        // The event handler and the services are global. Left in place, they would go on recording
        // or answering in the next test.
        TamselTelemetry::RemoveEventHandler(telemetry);
        Tamsel::Core::CoreServices::Clear();
        DownloadTest::TearDown();
    }

    /// The device's storage with this many bytes free.
    static void Room(std::int64_t free) {
        // Builds a new service around the figure and installs it over the one before, so a test
        // can change the free space halfway through.
        auto hardware = std::make_shared<HardwareTesting::FixedHardwareService>();
        hardware->AddDevice<Tamsel::Hardware::IStorage>(std::make_shared<ScriptedStorage>(free));
        Tamsel::Core::CoreServices::Set<Tamsel::Hardware::IHardwareService>(hardware);
    }

    fs::path Cache() const { return dataDir() / std::string(CachedDownloadRequest::CacheFolderName); }

    /// The debug events of that type, as the telemetry heard them.
    std::vector<Tamsel::Analytics::TelemetryRecord> Debug(std::string_view type) const {
        std::vector<Tamsel::Analytics::TelemetryRecord> found;
        // The debug events share one event name and are told apart by their TYPE parameter. A
        // record without that parameter is passed over.
        for (const auto& record : telemetry->EventsNamed("DEBUG"))
            if (const std::string* t = record.Parameters.Find("TYPE"); t && *t == type) found.push_back(record);
        return found;
    }

    std::shared_ptr<RecordingEventHandler> telemetry;
};

TEST_F(ContentProviderTest, AUriIsFetchedOnceAndAnsweredFromDiskAfterwardsWhateverItsHostAndQuery) {
    const std::string icon = Fixture("icon.png");
    server->ServeBody("/x/y.png", icon, "image/png", {{"Server", "TestServer/1"}});
    ContentProvider provider;
    Watch watch;
    watch.On(provider);
    int callbacks = 0;
    const std::string first = server->Url("/x/y.png");
    provider.Download(first, [&] { ++callbacks; });
    EXPECT_EQ(callbacks, 0) << "a transfer ends in a later frame";
    ASSERT_TRUE(FramesUntil([&] { return callbacks == 1; }));
    ASSERT_NE(watch.last, nullptr);
    EXPECT_FALSE(watch.last->LoadedFromCache());
    EXPECT_EQ(watch.last->ResponseCode(), 200);
    EXPECT_EQ(watch.last->SeverInfo(), "TestServer/1");
    // Counted in whole units of 1024 bytes with the rest dropped, so a file of 1000 bytes would
    // count as 0.
    EXPECT_EQ(watch.last->KBsDownloaded(), icon.size() >> 10);
    EXPECT_GE(watch.last->DownloadTime(), 1.0);
    // The URI's path is mirrored below the cache folder: /x/y.png becomes x/y.png.
    EXPECT_EQ(ReadFile(Cache() / "x" / "y.png"), icon);
    EXPECT_EQ(provider.LocalPath(first), (Cache() / "x" / "y.png").string());
    EXPECT_TRUE(provider.IsAssetAvailable(first));
    EXPECT_EQ(watch.requestCompleted, 1);

    // Another host (one no look-up could find) and a query: the same file, no network.
    const std::string second = "https://cdn.invalid/x/y.png?v=2";
    // The file is found by the path alone, so another host and a query lead to the copy already
    // stored. Two hosts that serve different pictures at one path would share a single file.
    provider.Download(second, [&] { ++callbacks; });
    EXPECT_EQ(callbacks, 2) << "a copy on disk completes inside Download";
    EXPECT_EQ(watch.events, (std::vector<std::string>{"completed", "completed"}));
    EXPECT_TRUE(watch.last->LoadedFromCache());
    // Zero size, "NA" and -1 mark an answer without a transfer, so they must not be read as
    // measurements.
    EXPECT_EQ(watch.last->KBsDownloaded(), 0u);
    EXPECT_EQ(watch.last->SeverInfo(), "NA");
    EXPECT_EQ(watch.last->ResponseCode(), -1);
    EXPECT_EQ(watch.requestCompleted, 2);
    EXPECT_EQ(server->RequestCount("/x/y.png"), 1u);
    // The count is of URIs mapped and not of files: two URIs share one file here and count as two.
    EXPECT_EQ(provider.TextureCount(), 2);
    EXPECT_EQ(provider.LocalPath(second), provider.LocalPath(first));
    // This address would lead to the same file, but LocalPath looks only among the URIs already
    // asked for, and this one never was.
    EXPECT_EQ(provider.LocalPath("https://elsewhere.invalid/x/y.png"), "") << "only URIs of this run are mapped";

    // A new provider, as in a later run, answers from disk too.
    ContentProvider later;
    bool answered = false;
    // The new provider knows no URIs yet. This call finds the file on disk and maps the URI, which
    // the texture look-up below relies on.
    later.Download(first, [&] { answered = true; });
    EXPECT_TRUE(answered);
    EXPECT_EQ(server->RequestCount("/x/y.png"), 1u);
    const auto texture = later.GetTextureForUri(first);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 16);
    EXPECT_EQ(texture->height(), 12);
}

TEST_F(ContentProviderTest, FourUrisWithOneCallbackRunItFourTimesAndRequestCompletedOnce) {
    const std::vector<std::string> names = {"icon.png", "hub_mask.png", "photo.jpg", "clip.mp4"};
    std::vector<std::string> uris;
    for (const auto& name : names) {
        server->ServeBody("/media/" + name, Fixture(name));
        uris.push_back(server->Url("/media/" + name));
    }
    ContentProvider provider;
    Watch watch;
    watch.On(provider);
    int callbacks = 0;
    provider.QueueRequest(uris, [&] { ++callbacks; });
    // All four requests are open at once; none waits for another to end.
    EXPECT_EQ(provider.ActiveRequests().size(), 4u);
    ASSERT_TRUE(FramesUntil([&] { return callbacks == 4; }));
    // The first three completions leave other records open, so the event is raised by the last one
    // alone.
    EXPECT_EQ(watch.requestCompleted, 1) << "only the completion that empties the list";
    EXPECT_TRUE(provider.ActiveRequests().empty());
    for (const auto& name : names) EXPECT_EQ(ReadFile(Cache() / "media" / name), Fixture(name)) << name;

    // The textures: a mask is alpha, a picture 5-6-5, a JPEG with EXIF decodes too.
    const auto mask = provider.GetTextureForUri(uris[1]);
    ASSERT_NE(mask, nullptr);
    // The name decides the format: "mask" in the file name selects the alpha-only one.
    EXPECT_EQ(mask->format(), Engine::TextureFormat::Alpha8);
    EXPECT_EQ(mask->width(), 8);
    EXPECT_EQ(mask->GetPixels32()[0].a, 7 * 18) << "the grey is the alpha (row 0 is the bottom one)";
    const auto icon = provider.GetTextureForRemoteUri(uris[0]);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->format(), Engine::TextureFormat::RGB565);
    EXPECT_EQ(icon->width(), 16);
    const auto photo = provider.GetTextureForUri(uris[2]);
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->width(), 20);
    EXPECT_EQ(photo->height(), 10);
    // Pointers are compared here. Code that shows a picture repeatedly should keep the texture,
    // since asking again decodes it again.
    EXPECT_NE(provider.GetTextureForUri(uris[0]), icon) << "every call decodes a new texture";
}

TEST_F(ContentProviderTest, ASlowAnswerMeasuresItsFirstBytesApartFromItsWholeTime) {
    const std::string clip = Fixture("clip.mp4");
    // The body goes out in pieces of 256 bytes, 25 ms apart, which puts a measurable gap between
    // the first bytes and the end.
    server->ServeSlowly("/slow/clip.mp4", clip, 256, std::chrono::milliseconds(25));
    ContentProvider provider;
    Watch watch;
    watch.On(provider);
    bool called = false;
    provider.Download(server->Url("/slow/clip.mp4"), [&] { called = true; });
    ASSERT_TRUE(FramesUntil([&] { return called; }));
    ASSERT_EQ(watch.events, std::vector<std::string>{"completed"});
    EXPECT_GT(watch.last->ResponseTime(), 0.0) << "measured in the frame the first bytes came";
    // Six gaps of 25 ms make 150 ms; the bound of 100 leaves room for the timing of frames.
    EXPECT_GE(watch.last->DownloadTime() - watch.last->ResponseTime(), 100.0) << "six more pieces 25 ms apart";
    ASSERT_TRUE(watch.last->DownloadedBytes());
    EXPECT_EQ(watch.last->DownloadedBytes()->size(), clip.size());
    EXPECT_EQ(ReadFile(Cache() / "slow" / "clip.mp4"), clip);
}

TEST_F(ContentProviderTest, TexturesOfMissingFilesAreEmptyAndLookupsOfUnknownUrisGiveNone) {
    // The format is chosen from the name before any data is read, so even an absent file gives a
    // texture of the right kind, one pixel wide.
    const auto missing = ContentProvider::LoadTexture(dataDir() / "none" / "hub_MASK.png");
    EXPECT_EQ(missing->format(), Engine::TextureFormat::Alpha8) << "\"mask\" in any case";
    EXPECT_EQ(missing->width(), 1);
    EXPECT_EQ(ContentProvider::LoadTexture(dataDir() / "none.png")->format(), Engine::TextureFormat::RGB565);
    WriteFile(dataDir() / "empty.png", "");
    EXPECT_EQ(ContentProvider::LoadTexture(dataDir() / "empty.png")->width(), 1);
    WriteFile(dataDir() / "broken.png", "not a picture");
    // Data that cannot be decoded is treated like an absent file: the result is the one-pixel
    // texture and nothing is thrown.
    EXPECT_EQ(ContentProvider::LoadTexture(dataDir() / "broken.png")->width(), 1);
    EXPECT_THROW(ContentProvider::LoadTexture({}), Tamsel::ArgumentNullException);

    ContentProvider provider;
    // The two look-ups differ on an empty text: this one throws, while the remote one returns null
    // without a log entry.
    EXPECT_THROW(provider.GetTextureForUri(""), Tamsel::ArgumentNullException);
    logs->Clear();
    EXPECT_EQ(provider.GetTextureForRemoteUri(""), nullptr);
    EXPECT_FALSE(logs->Contains("ContentProvider"));
    // A URI that was never downloaded gives null too, but is named in the log, unlike the empty
    // text.
    EXPECT_EQ(provider.GetTextureForRemoteUri("https://cdn.invalid/a.png"), nullptr);
    EXPECT_TRUE(logs->Contains("https://cdn.invalid/a.png"));
    EXPECT_FALSE(provider.IsAssetAvailable("https://cdn.invalid/a.png"));

    EXPECT_THROW(provider.Download("", {}), Tamsel::ArgumentNullException);
    EXPECT_THROW(provider.Download("not a uri", {}), Tamsel::FormatException);
    // A well-formed URI with the file scheme is refused in the same way as a text that is no URI,
    // so local files cannot be pulled in through the cache.
    EXPECT_THROW(provider.Download("file:///etc/passwd", {}), Tamsel::FormatException);
    EXPECT_TRUE(provider.ActiveRequests().empty()) << "a refused text leaves no record";
}

// Each failure ends its record with the callback, raises DownloadFailed and
// the failure's telemetry, writes nothing and never runs RequestCompleted.
TEST_F(ContentProviderTest, EveryFailureEndsItsRecordWithItsCallback) {
    const std::string body = PatternBytes(64 * 1024);
    server->ServeStatus("/missing.png", 404, "no such file");
    server->ServeCutOff("/cut-body.png", body, 1000);
    server->ServeCutHead("/cut-head.png", 20);
    server->ServeStatus("/empty.png", 200, "");
    struct Case {
        std::string name;
        std::string url;
        bool httpError;
        // An empty code means the value is not compared, as for the transfers that break off.
        std::string code;
    };
    const std::vector<Case> cases = {
        {"missing.png", server->Url("/missing.png"), true, "404"},
        {"cut-body.png", server->Url("/cut-body.png"), false, ""},
        {"cut-head.png", server->PeerUrl("/cut-head.png"), false, ""},
        {"empty.png", server->Url("/empty.png"), false, "200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, because exactly one failure event is expected from it.
        telemetry->Clear();
        ContentProvider provider;
        Watch watch;
        watch.On(provider);
        bool called = false;
        provider.Download(c.url, [&] { called = true; });
        ASSERT_TRUE(FramesUntil([&] { return called; }));
        EXPECT_EQ(watch.events, std::vector<std::string>{"failed"});
        EXPECT_EQ(watch.requestCompleted, 0) << "a failure never runs it, also when it empties the list";
        EXPECT_EQ(watch.last->IsIsHttpError(), c.httpError);
        // The file is looked for after the callback has run, so this also shows that a broken
        // transfer leaves no partial file under the final name.
        EXPECT_FALSE(fs::exists(Cache() / c.name));
        const auto failures = Debug(ContentProvider::DownloadFailedEvent);
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(*failures[0].Parameters.Find("Filename"), c.url);
        if (!c.code.empty()) {
            EXPECT_EQ(*failures[0].Parameters.Find("ErrorCode"), c.code);
        }
        EXPECT_FALSE(failures[0].Parameters.Find("Error")->empty());
    }
}

// The storage floor is a decimal million: at it nothing is written and the
// download fails (once reported); a byte more and the file is kept.
TEST_F(ContentProviderTest, AtAMillionFreeBytesNothingIsWrittenAndAByteMoreWrites) {
    server->ServeBody("/a.png", Fixture("icon.png"));
    server->ServeBody("/b.png", Fixture("icon.png"));
    // Exactly at the floor. The test is a strict "more than", so 1,000,000 is refused and
    // 1,000,001 is accepted.
    Room(1'000'000);
    {
        ContentProvider provider;
        Watch watch;
        watch.On(provider);
        int callbacks = 0;
        // Two downloads are needed to show the difference: each one fails, yet the full disk is
        // reported once.
        provider.QueueRequest({server->Url("/a.png"), server->Url("/b.png")}, [&] { ++callbacks; });
        ASSERT_TRUE(FramesUntil([&] { return callbacks == 2; })) << "each record still ends";
        EXPECT_EQ(watch.events, (std::vector<std::string>{"failed", "failed"}));
        EXPECT_EQ(watch.requestCompleted, 0);
        EXPECT_FALSE(provider.CanSaveToDevice());
        EXPECT_FALSE(fs::exists(Cache() / "a.png"));
        // Availability looks for the file itself, so a URI that is mapped but was never written is
        // not available.
        EXPECT_FALSE(provider.IsAssetAvailable(server->Url("/a.png")));
        EXPECT_EQ(provider.TextureCount(), 2) << "mapped though not written";
        const auto full = Debug(ContentProvider::DiskWriteFailEvent);
        ASSERT_EQ(full.size(), 1u) << "reported once";
        EXPECT_EQ(*full[0].Parameters.Find("Error"), "DiskFull");
    }
    Room(1'000'001);
    // A new provider, since the one above has already met the full disk. Nothing was stored for
    // this URI, so it is fetched again.
    ContentProvider provider;
    bool called = false;
    provider.Download(server->Url("/a.png"), [&] { called = true; });
    ASSERT_TRUE(FramesUntil([&] { return called; }));
    EXPECT_EQ(ReadFile(Cache() / "a.png"), Fixture("icon.png"));
}

// A URI can never lead a write out of the cache folder: escapes decoding to
// "..", and links planted along the way or where the file goes.
TEST_F(ContentProviderTest, NoUriWritesOutsideTheCacheFolder) {
    // Lies outside the cache folder, where the escaped paths below would lead; its content shows
    // whether a write got through.
    WriteFile(dataDir() / "saves" / "profile.json", "kept");
    // The escapes are decoded before the check, so "%2E%2E" counts as ".." and "%2F" as a
    // separator. A path with no file name, an empty part or a backslash is refused as well.
    for (const std::string path : {"/%2E%2E/saves/profile.json", "/a/%2e%2e/%2E%2E/saves/profile.json",
                                   "/%2E%2E%2Fsaves%2Fprofile.json", "/", "/a//b.png", "/a\\..\\b.png"}) {
        SCOPED_TRACE(path);
        server->ServeBody(path, "overwritten");
        ContentProvider provider;
        Watch watch;
        watch.On(provider);
        bool called = false;
        provider.Download(server->Url(path), [&] { called = true; });
        // The callback has run before Download returns, with no frame pumped, because the path is
        // refused before a request is made.
        EXPECT_TRUE(called) << "refused at once";
        EXPECT_EQ(watch.events, std::vector<std::string>{"failed"});
    }
    EXPECT_TRUE(server->Requests().empty()) << "nothing was fetched";
    EXPECT_EQ(ReadFile(dataDir() / "saves" / "profile.json"), "kept");

    // A folder along the way that is a link leading out.
    fs::create_directories(Cache());
    // This URI contains no dots or escapes, so its text passes. The link is found only by looking
    // at the folders on disk.
    fs::create_symlink(dataDir() / "saves", Cache() / "evil");
    server->ServeBody("/evil/profile.json", "overwritten");
    ContentProvider provider;
    bool refused = false;
    provider.Download(server->Url("/evil/profile.json"), [&] { refused = true; });
    EXPECT_TRUE(refused);
    EXPECT_EQ(server->RequestCount("/evil/profile.json"), 0u);
    EXPECT_EQ(ReadFile(dataDir() / "saves" / "profile.json"), "kept");

    // A link where the file goes is no copy: the file is fetched and the link
    // replaced, the file it pointed at untouched.
    fs::create_directories(Cache() / "x");
    // A link in the place of the file is handled differently from one along the way: it does not
    // stop the download, but it does not count as a cached copy either.
    fs::create_symlink(dataDir() / "saves" / "profile.json", Cache() / "x" / "link.png");
    server->ServeBody("/x/link.png", Fixture("icon.png"));
    bool fetched = false;
    provider.Download(server->Url("/x/link.png"), [&] { fetched = true; });
    EXPECT_FALSE(fetched) << "not answered from the link";
    ASSERT_TRUE(FramesUntil([&] { return fetched; }));
    // The new file takes the place of the link. Writing through it would have changed
    // profile.json, which the last check rules out.
    EXPECT_FALSE(fs::is_symlink(Cache() / "x" / "link.png"));
    EXPECT_EQ(ReadFile(Cache() / "x" / "link.png"), Fixture("icon.png"));
    EXPECT_EQ(ReadFile(dataDir() / "saves" / "profile.json"), "kept");
}

TEST_F(ContentProviderTest, TheTimeHelpersReadWholeUnitsAndMidnights) {
    const Tamsel::Platform::DateTime pinned(2024, 3, 5, 14, 7, 9, 345, Tamsel::Platform::eDateTimeKind::Utc);
    // The clock captures the pinned time by reference, so it must be set back before this function
    // ends and the value is gone.
    Tamsel::Platform::SetUtcClock([&] { return pinned; });
    const double seconds = 1709647629.0;  // 2024-03-05 14:07:09 UTC
    EXPECT_EQ(Timestamp::GetUnixTimestamp(), seconds);
    // The whole seconds drop the 345 ms, while this form keeps them: 1709647629 s becomes
    // 1709647629345.
    EXPECT_EQ(Timestamp::GetUnixTimestampMilliseconds(), seconds * 1000 + 345);
    DurationTracker tracker;
    // With no begin the start counts as zero, so the difference is the full current time.
    EXPECT_EQ(tracker.End(), seconds) << "without a begin: the whole Unix time";
    tracker.Begin();
    EXPECT_EQ(tracker.CurrentTimeElapsed(), 0.0);
    EXPECT_EQ(tracker.CurrentTimeElapsed(), 0.0) << "the start is kept";
    // Starts again in milliseconds. It has to be paired with the end in milliseconds, because the
    // tracker would otherwise subtract values of different units.
    tracker.BeginInMilliseconds();
    EXPECT_EQ(tracker.EndInMilliseconds(), 0.0);
    const auto date = Timestamp::GetDateTime();
    // None of the parts can be negative, so a sum of zero means that each is zero: 14:07:09.345
    // has been cut back to midnight.
    EXPECT_EQ(date.Hour() + date.Minute() + date.Second() + date.Millisecond(), 0);
    Tamsel::Platform::SetUtcClock({});
}

}  // namespace
