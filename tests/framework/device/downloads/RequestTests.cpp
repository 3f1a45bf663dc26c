// Download requests against a real HTTPS server on loopback: whole files,
// shipped and current copies, error statuses, resumes, time-outs on the
// frame clock, the free-space check, hashes, unsafe paths and the app's
// pause. Whatever goes wrong, the good local copy stays.
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "framework/core/Exceptions.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/core/security/Digest.h"
#include "framework/device/downloads/AssetDownloadHandler.h"
#include "framework/device/downloads/AssetDownloader.h"
#include "framework/device/downloads/ManifestManager.h"
#include "framework/device/downloads/manifest/Manifest.h"
#include "framework/device/hardware/IStorage.h"
#include "tests/framework/device/downloads/DownloadsFixture.h"
#include "tests/support/HardwareTesting.h"

namespace {

using namespace DownloadsTesting;
using Tamsel::Downloads::AssetDownloader;
using Tamsel::Downloads::ManifestManager;
using Tamsel::Security::Digest;

/// A storage of a fixed free space.
class FixedStorage : public Tamsel::Hardware::IStorage {
public:
    // The free space is 64 bits wide, so a test can place it above or below lengths that do not
    // fit in 32 bits.
    explicit FixedStorage(std::int64_t free) : m_Free(free) {}
    std::int64_t AvailableFreeSpace() const override { return m_Free; }
    std::int64_t TotalSize() const override { return m_Free * 2; }

private:
    std::int64_t m_Free;
};

class RequestTest : public DownloadTest {
protected:
    void TearDown() override {
        // The free-space test registers a hardware service of its own; clearing the services keeps
        // it from reaching the tests that follow.
        Tamsel::Core::CoreServices::Clear();
        DownloadTest::TearDown();
    }
    /// GET requests the server saw for the relative path.
    std::size_t Gets(const std::string& relativePath) const {
        const auto seen = server->Requests();
        // Counts GETs alone, so the HEAD requests that ask for a hash or a length do not disturb
        // checks that nothing was downloaded.
        return static_cast<std::size_t>(std::count_if(seen.begin(), seen.end(), [&](const auto& r) {
            return r.method == "GET" && r.path == ServerPath(relativePath);
        }));
    }
    /// Starts the path and runs frames until it completed.
    std::shared_ptr<PlainRequest> Run(const std::string& relativePath, Reports& reports,
                                      float frameSeconds = 1.0f / 60.0f) {
        // frameSeconds is the time each frame claims to have taken, not real waiting time; a large
        // value lets a time-out pass in few frames. The request is returned so that the test can
        // look at its state after the end.
        auto request = Start(relativePath, reports);
        EXPECT_TRUE(FramesUntil([&] { return reports.Completed(); }, frameSeconds)) << relativePath;
        return request;
    }
};

TEST_F(RequestTest, AFileArrivesWholeWithTheCookiesAndIsEnteredInTheLocalManifest) {
    Configure({"a", "b"});
    const std::string body = PatternBytes(200 * 1024);
    server->ServeBody(ServerPath("texts/a.json"), body);
    // The announced hash has to be the MD5 of the body, because a finished download is checked
    // against it before it replaces anything.
    SetServerHash("texts/a.json", Md5Of(body));

    Reports reports;
    auto request = Run("texts/a.json", reports);
    EXPECT_EQ(reports.events, (std::vector<std::string>{"succeeded", "completed"}));
    EXPECT_TRUE(request->IsComplete());
    EXPECT_FLOAT_EQ(request->Progress(), 1.0f);
    EXPECT_EQ(ReadFile(Persistent("texts/a.json")), body);
    // The bytes are collected in a working file apart from the final one; after a success it is
    // gone.
    EXPECT_FALSE(fs::exists(Working("texts/a.json")));
    const auto local = ManifestManager::LocalManifest()->Item("texts/a.json");
    ASSERT_NE(local, nullptr);
    EXPECT_TRUE(local->Exists());
    EXPECT_EQ(local->Hash(), Md5Of(body));
    const auto get = server->LastRequest(ServerPath("texts/a.json"));
    ASSERT_TRUE(get.has_value());
    // The two configured cookies arrive in one header, joined by a semicolon without a space.
    EXPECT_EQ(get->Header("Cookie"), "a;b");
    // No partial file was there to continue, so the whole file is asked for.
    EXPECT_FALSE(get->HasHeader("Range"));
    EXPECT_FALSE(logs->Contains("a;b")) << "the cookies are never logged";
}

TEST_F(RequestTest, AShippedCopyCountsAsCurrentAndIsNeverFetched) {
    server->ServeBody(ServerPath("welcome.txt"), "newer");
    Reports reports;
    auto request = Run("welcome.txt", reports);
    EXPECT_EQ(reports.events, (std::vector<std::string>{"succeeded", "completed"}));
    EXPECT_FLOAT_EQ(request->Progress(), 1.0f);
    EXPECT_EQ(Gets("welcome.txt"), 0u);
    // The shipped copy is used where it lies and is not copied into the persistent folder.
    EXPECT_FALSE(fs::exists(Persistent("welcome.txt")));
}

TEST_F(RequestTest, APersistentCopyIsKeptWhenItsHashMatchesAndFetchedWhenItDiffers) {
    struct Case {
        const char* name;
        bool matching;
    };
    // In the first case the announced hash is that of "old copy", so no GET is sent although the
    // server holds other bytes. In the second it is that of "new copy", and one GET replaces the
    // file.
    for (const Case c : {Case{"equal", true}, Case{"different", false}}) {
        SCOPED_TRACE(c.name);
        const std::string path = std::string(c.name) + ".txt";
        WriteFile(Persistent(path), "old copy");
        server->ServeBody(ServerPath(path), "new copy");
        SetServerHash(path, Md5Of(c.matching ? "old copy" : "new copy"));
        Reports reports;
        Run(path, reports);
        EXPECT_EQ(reports.events, (std::vector<std::string>{"succeeded", "completed"}));
        EXPECT_EQ(Gets(path), c.matching ? 0u : 1u);
        EXPECT_EQ(ReadFile(Persistent(path)), c.matching ? "old copy" : "new copy");
    }
}

TEST_F(RequestTest, AnswersOtherThan200Or206NeverReachTheDiskAndKeepTheGoodCopy) {
    struct Case {
        const char* path;
        int status;
        const char* body;
    };
    const Case cases[] = {
        {"missing.txt", 404, "Not Found"},
        {"denied.xml", 403,
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Error><Code>AccessDenied</Code><Message>Access Denied</Message>"
         "</Error>"},
        {"broken.bin", 500, "oops"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        WriteFile(Persistent(c.path), "good");
        // The announced hash differs from that of "good", so the local copy counts as outdated and
        // the server really is asked.
        SetServerHash(c.path, Md5Of("other"));
        server->ServeStatus(ServerPath(c.path), c.status, c.body);
        Reports reports;
        Run(c.path, reports);
        EXPECT_EQ(reports.events, (std::vector<std::string>{"failed:InvalidResponse", "completed"}));
        EXPECT_EQ(ReadFile(Persistent(c.path)), "good");
        // The body of an error answer must not stay behind as a partial file, or a later resume
        // could append to it.
        EXPECT_FALSE(fs::exists(Working(c.path)));
        EXPECT_FALSE(ManifestManager::LocalManifest()->Contains(c.path));
    }
}

TEST_F(RequestTest, AnXmlAssetThatHoldsAnErrorElementArrivesIntact) {
    // The body has an Error element like the one in the 403 case above, but it comes with status
    // 200. The status decides, so the content of an asset is not searched for errors.
    const std::string body = "<?xml version=\"1.0\"?><Errors><Error>Lap too short</Error></Errors>";
    server->ServeBody(ServerPath("texts/errors.xml"), body, "application/xml");
    Reports reports;
    Run("texts/errors.xml", reports);
    EXPECT_EQ(reports.events, (std::vector<std::string>{"succeeded", "completed"}));
    EXPECT_EQ(ReadFile(Persistent("texts/errors.xml")), body);
}

TEST_F(RequestTest, ATruncatedDownloadResumesWithARangeOnlyForAListedFile) {
    // The cut lies at 1 MiB. The body is 1,048,576 + 716,800 = 1,765,376 bytes long, so a resume
    // still has 716,800 bytes to load.
    constexpr std::size_t kCut = 1048576;
    const std::string body = PatternBytes(kCut + 700 * 1024, 11);
    struct Case {
        const char* name;
        bool listed;        // the local manifest lists the file
        bool ignoresRange;  // the server answers a range with the whole file
        const char* range;  // the second request's "Range"
    };
    // A range is sent only when the local manifest lists the file: "bytes=1048576-" asks for
    // everything from the first missing byte on. The unlisted file starts over, and its missing
    // header reads as an empty text.
    const Case cases[] = {
        {"listed", true, false, "bytes=1048576-"},
        {"unlisted", false, false, ""},
        {"whole-answer", true, true, "bytes=1048576-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = std::string("Bundles/") + c.name + ".engine3d";
        WriteFile(Persistent(path), "good");
        SetServerHash(path, Md5Of(body));
        if (c.listed) ListLocally(path);
        server->ServeCutOff(ServerPath(path), body, kCut);
        Reports first;
        Run(path, first);
        EXPECT_EQ(first.events, (std::vector<std::string>{"failed:InvalidResponse", "completed"}));
        EXPECT_EQ(ReadFile(Persistent(path)), "good") << "a cut download replaces nothing";
        // The partial file is exactly as long as what arrived; that length becomes the start of
        // the range in the next request.
        EXPECT_EQ(fs::file_size(Working(path)), kCut) << "the partial file stays for a resume";

        // Here the whole file answers a request for its tail. Appending it to the partial file
        // would give 1,048,576 + 1,765,376 = 2,813,952 bytes, so the download has to begin the
        // file anew.
        if (c.ignoresRange)
            server->ServeIgnoringRange(ServerPath(path), body);
        else
            server->ServeBody(ServerPath(path), body);
        Reports second;
        std::vector<float> progress;
        // Run is not used here because the progress handler has to be attached before the download
        // starts.
        auto request = std::make_shared<PlainRequest>(path);
        second.Watch(*request);
        request->OnProgressUpdated.Add(
            [&progress](AssetDownloadRequest& r) { progress.push_back(r.DownloadHandler()->Progress()); });
        request->StartDownload();
        EXPECT_TRUE(FramesUntil([&] { return second.Completed(); }));
        EXPECT_EQ(second.events, (std::vector<std::string>{"succeeded", "completed"}));
        const auto get = server->LastRequest(ServerPath(path));
        ASSERT_TRUE(get.has_value());
        EXPECT_EQ(get->Header("Range"), c.range);
        // Comparing the two texts to a boolean keeps a failure from printing more than a megabyte
        // of bytes for each side.
        EXPECT_EQ(ReadFile(Persistent(path)) == body, true) << "the file is the server's, byte for byte";
        EXPECT_FALSE(fs::exists(Working(path)));
        if (c.listed && !c.ignoresRange) {
            ASSERT_FALSE(progress.empty());
            // The earlier bytes make up 1,048,576 / 1,765,376, or about 0.594, of the file, so the
            // first report must not lie below that; the small margin allows for float rounding.
            EXPECT_GE(progress.front(), static_cast<float>(kCut) / static_cast<float>(body.size()) - 1e-3f)
                << "the progress counts the earlier bytes";
        }
    }
}

TEST_F(RequestTest, SilenceAndATrickleTimeOutOnTheFrameClockAndKeepTheGoodCopy) {
    // 121 s of silence: no progress for longer than the time-out.
    WriteFile(Persistent("silent.txt"), "good");
    SetServerHash("silent.txt", Md5Of("other"));
    server->ServeSilence(ServerPath("silent.txt"));
    Reports silent;
    // Each frame counts as one second, so the time-out is reached after some 121 frames. At the
    // usual 60 frames a second it would take about 7,260.
    Run("silent.txt", silent, 1.0f);
    EXPECT_EQ(silent.events, (std::vector<std::string>{"failed:TimeOut", "completed"}));
    EXPECT_EQ(ReadFile(Persistent("silent.txt")), "good");

    // About 1 KiB a second of frame time: progress grows, yet the slow
    // transfer's time passes the time-out.
    server->ServeSlowly(ServerPath("slow.bin"), PatternBytes(1024 * 1024), 1024, std::chrono::milliseconds(20));
    Reports slow;
    auto request = Start("slow.bin", slow);
    const auto start = std::chrono::steady_clock::now();
    // The loop ties the frame clock to real time by sleeping after each frame. The limit of 20
    // real seconds ends the test if no time-out comes.
    while (!slow.Completed() && std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
        Frame(1.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(slow.events, (std::vector<std::string>{"failed:TimeOut", "completed"}));
    // Some bytes did arrive, so this time-out did not come from silence as the first one did.
    EXPECT_GT(request->Progress(), 0.0f);
    EXPECT_FALSE(fs::exists(Persistent("slow.bin")));
}

TEST_F(RequestTest, TheFreeSpaceCheckUsesTheWholeLength) {
    auto hardware = std::make_shared<HardwareTesting::FixedHardwareService>();
    hardware->AddDevice<Tamsel::Hardware::IStorage>(std::make_shared<FixedStorage>(1'000'000'000));
    Tamsel::Core::CoreServices::Set<Tamsel::Hardware::IHardwareService>(hardware);

    // A HEAD of 3,000,000,000 bytes: no 32-bit length, yet no room for it.
    server->ServeRawBytes(ServerPath("huge.bin"),
                          "HTTP/1.1 200 OK\r\nContent-Length: 3000000000\r\nConnection: close\r\n\r\n");
    // The raw answer is reached through the peer address, so the configuration has to point the
    // downloader there.
    const std::string peer = server->PeerUrl("/");
    auto configuration = Engine::DataAsset::CreateInstance<AssetDownloaderConfiguration>();
    configuration->_remoteHost =
        peer.substr(std::string("https://").size(), peer.size() - 1 - std::string("https://").size());
    AssetDownloaderConfiguration::SetInstance(configuration);

    auto query = std::make_shared<PlainRequest>("huge.bin");
    // These start values are the opposite of what is expected, so a callback that leaves them
    // alone cannot pass the checks.
    bool called = false, parsed = true;
    int length = -1;
    AssetDownloader::Instance()->StartCoroutine(query->RequestContentLength([&](bool ok, int value) {
        called = true;
        parsed = ok;
        length = value;
    }));
    EXPECT_TRUE(FramesUntil([&] { return called; }));
    // The query hands over an int, so a length that does not fit is reported as not parsed, with 0
    // in place of a shortened number.
    EXPECT_FALSE(parsed);
    EXPECT_EQ(length, 0);

    Reports reports;
    Run("huge.bin", reports);
    // The free-space check still sees the full length: 3,000,000,000 bytes do not fit into the
    // 1,000,000,000 that the storage reports.
    EXPECT_EQ(reports.events, (std::vector<std::string>{"failed:DiskFull", "completed"}));
}

TEST_F(RequestTest, AWriteThatFailsIsDiskFullAndReplacesNothing) {
    WriteFile(Persistent("full.bin"), "good");
    SetServerHash("full.bin", Md5Of("other"));
    server->ServeBody(ServerPath("full.bin"), PatternBytes(512 * 1024));
    // Files of this process may grow to 64 KiB: the working file's writes fail.
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Once it is
    // ignored, the write returns an error that the request can report.
    const auto previousSignal = signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again afterwards.
    small.rlim_cur = 64 * 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    Reports reports;
    Run("full.bin", reports);
    // The limit is lifted before the checks, because it holds for the whole process and would hit
    // other files as well. The signal's old handling comes back only after that.
    setrlimit(RLIMIT_FSIZE, &previous);
    signal(SIGXFSZ, previousSignal);
    EXPECT_EQ(reports.events, (std::vector<std::string>{"failed:DiskFull", "completed"}));
    EXPECT_EQ(ReadFile(Persistent("full.bin")), "good");
}

TEST_F(RequestTest, ADownloadOfTheWrongHashNeverReplacesTheGoodCopy) {
    WriteFile(Persistent("cars.json"), "good");
    // The announced hash fits neither the copy on disk nor the served body: the first makes the
    // request fetch, the second makes the result fail its check.
    SetServerHash("cars.json", Md5Of("expected"));
    server->ServeBody(ServerPath("cars.json"), "tampered");
    Reports reports;
    Run("cars.json", reports);
    EXPECT_EQ(reports.events, (std::vector<std::string>{"failed:InvalidResponse", "completed"}));
    EXPECT_EQ(ReadFile(Persistent("cars.json")), "good");
    // Unlike a cut-off download, a complete one with another hash is not kept, since a resume
    // would build on the same bytes.
    EXPECT_FALSE(fs::exists(Working("cars.json")));
    EXPECT_FALSE(ManifestManager::LocalManifest()->Contains("cars.json"));
}

TEST_F(RequestTest, PathsThatLeaveTheContentFolderFailAsInvalidRequest) {
    // The paths cover a step up at the start, one hidden behind a folder, an absolute path, a
    // backslash and an empty segment.
    for (const std::string path : {"../escape.txt", "a/../../escape.txt", "/etc/passwd", "a\\b.txt", "a//b.txt"}) {
        SCOPED_TRACE(path);
        Reports reports;
        Run(path, reports);
        EXPECT_EQ(reports.events, (std::vector<std::string>{"failed:InvalidRequest", "completed"}));
    }
    // The paths are refused before any connection is made; not even a HEAD has reached the server.
    EXPECT_TRUE(server->Requests().empty());
    EXPECT_FALSE(fs::exists(dataDir() / "escape.txt"));
    // An empty path is treated as a caller's mistake and throws, while the paths above are
    // reported through the failure event.
    EXPECT_THROW(std::make_shared<PlainRequest>("")->StartDownload(), Tamsel::ArgumentException);

    // A link in the content folder is never written through.
    const fs::path outside = dataDir() / "outside";
    fs::create_directories(outside);
    // The content folder itself has to exist before a link can be placed in it.
    fs::create_directories(Persistent(""));
    fs::create_directory_symlink(outside, Persistent("linked"));
    server->ServeBody(ServerPath("linked/a.txt"), "payload");
    Reports linked;
    Run("linked/a.txt", linked);
    // The path itself looks harmless, so it passes the check of its text and fails later, with
    // another error than the paths above.
    EXPECT_EQ(linked.events.front(), "failed:InvalidResponse");
    EXPECT_FALSE(fs::exists(outside / "a.txt"));
}

TEST_F(RequestTest, PausingTheAppCancelsTheDownloadAndKeepsTheGoodCopy) {
    WriteFile(Persistent("paused.txt"), "good");
    SetServerHash("paused.txt", Md5Of("other"));
    // 512 KiB in pieces of 1 KiB every 5 ms take about 2.5 seconds, so the pause falls into the
    // middle of the transfer.
    server->ServeSlowly(ServerPath("paused.txt"), PatternBytes(512 * 1024), 1024, std::chrono::milliseconds(5));
    Reports reports;
    auto request = Start("paused.txt", reports);
    // The handler is null until the transfer has been set up, so it is tested first; waiting for
    // received bytes makes sure that a running download is cancelled.
    EXPECT_TRUE(FramesUntil(
        [&] { return request->DownloadHandler() != nullptr && request->DownloadHandler()->BytesReceived() > 0; }));
    Engine::Application::SetPaused(true);
    EXPECT_TRUE(FramesUntil([&] { return reports.Completed(); }));
    // The pause is static state of the application and is taken back before the checks, so that it
    // does not hold up later tests.
    Engine::Application::SetPaused(false);
    EXPECT_EQ(reports.events, (std::vector<std::string>{"failed:Cancelled", "completed"}));
    EXPECT_TRUE(request->IsCancelled());
    EXPECT_FALSE(request->keepWaiting()) << "a routine waiting on it goes on";
    EXPECT_TRUE(AssetDownloader::Instance()->ActiveDownloadRequests().empty());
    EXPECT_FALSE(AssetDownloader::Instance()->IsDownloading());
    EXPECT_EQ(ReadFile(Persistent("paused.txt")), "good");
}

TEST_F(RequestTest, ALostConnectionFailsAndKeepsThePartialFileForAResume) {
    WriteFile(Persistent("lost.bin"), "good");
    SetServerHash("lost.bin", Md5Of("other"));
    server->ServeSlowly(ServerPath("lost.bin"), PatternBytes(512 * 1024), 1024, std::chrono::milliseconds(5));
    Reports reports;
    auto request = Start("lost.bin", reports);
    EXPECT_TRUE(FramesUntil(
        [&] { return request->DownloadHandler() != nullptr && request->DownloadHandler()->BytesReceived() > 0; }));
    // The loopback server keeps sending, so the failure comes from the reachability state and not
    // from a broken connection.
    Engine::InternetReachability::SetOverride(Engine::NetworkReachability::NotReachable);
    EXPECT_TRUE(FramesUntil([&] { return reports.Completed(); }));
    EXPECT_EQ(reports.events, (std::vector<std::string>{"failed:CannotConnectToInternet", "completed"}));
    // The working file keeps what had arrived, the same state that a cut-off download leaves for a
    // later resume.
    EXPECT_GT(fs::file_size(Working("lost.bin")), 0u);
    EXPECT_EQ(ReadFile(Persistent("lost.bin")), "good");
}

TEST_F(RequestTest, TheServerQueries) {
    server->ServeBody(ServerPath("welcome.txt"), "x", "text/plain", {{"ETag", "\"9e8fbade0fc8caa0e4f34964d16571cb\""}});
    server->ServeBody(ServerPath("other.txt"), "x", "text/plain", {{"ETag", "\"abc\""}});
    auto* downloader = AssetDownloader::Instance();

    std::string etag;
    downloader->RequestServerHash(std::make_shared<PlainRequest>("other.txt"), [&](const std::string& v) { etag = v; });
    EXPECT_TRUE(FramesUntil([&] { return !etag.empty(); }));
    // The hash is handed over without the quotes that surround it in the ETag header.
    EXPECT_EQ(etag, "abc");

    // The shipped welcome.txt against the server's hash: equal, so current.
    std::optional<bool> mustDownload;
    downloader->ValidateUpToDate(std::make_shared<PlainRequest>("welcome.txt"), [&](bool v) { mustDownload = v; });
    EXPECT_TRUE(FramesUntil([&] { return mustDownload.has_value(); }));
    // The callback says whether a download is needed, so false stands for an up-to-date file.
    EXPECT_FALSE(*mustDownload);
    mustDownload.reset();
    downloader->ValidateUpToDate(std::make_shared<PlainRequest>("absent.txt"), [&](bool v) { mustDownload = v; });
    EXPECT_TRUE(FramesUntil([&] { return mustDownload.has_value(); }));
    // No copy of absent.txt exists on the device, so a download is needed whatever the server says
    // about it.
    EXPECT_TRUE(*mustDownload);

    server->ServeStatus(ServerPath("gone.txt"), 404);
    std::optional<bool> up, gone;
    // Both queries are started before a frame runs, so each answer has to reach its own callback
    // while the other is still pending.
    downloader->ValidateServer(std::make_shared<PlainRequest>("other.txt"), [&](bool v) { up = v; });
    downloader->ValidateServer(std::make_shared<PlainRequest>("gone.txt"), [&](bool v) { gone = v; });
    EXPECT_TRUE(FramesUntil([&] { return up.has_value() && gone.has_value(); }));
    EXPECT_TRUE(*up);
    // A 404 answer counts as not valid, even though the server itself could be reached.
    EXPECT_FALSE(*gone);
}

}  // namespace
