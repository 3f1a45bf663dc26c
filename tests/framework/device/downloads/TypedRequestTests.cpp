// The typed requests and the bulk request against the loopback server: the
// factory's extensions, texts read back, pictures decoded (a JPEG with an
// EXIF header too) or refused and deleted, a fallback texture turning a 404
// into success, MP3 clips, and lists of files downloaded one after the
// other with their progress, shared transfers and failures.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture2D.h"
#include "framework/core/Exceptions.h"
#include "framework/core/security/Digest.h"
#include "framework/device/downloads/AssetDownloader.h"
#include "framework/device/downloads/DownloadServices.h"
#include "framework/device/downloads/requests/BulkRequest.h"
#include "framework/device/downloads/requests/ManifestRequest.h"
#include "framework/device/downloads/requests/RequestFactory.h"
#include "framework/device/downloads/requests/TypedRequests.h"
#include "tests/framework/device/downloads/DownloadsFixture.h"
#include "tests/support/SoundFiles.h"

namespace {

using namespace DownloadsTesting;
using namespace Tamsel::Downloads::Requests;
using Tamsel::Downloads::AssetDownloader;
using Tamsel::Downloads::AssetLocator;

// Copies by iterator range, so zero bytes inside the picture data are kept.
std::string Bytes(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

/// A small picture with a pattern, 8 x 6.
std::shared_ptr<Engine::Texture2D> Picture() {
    // Width and height differ on purpose for the checks: a decoder that swapped them would give 6
    // x 8.
    auto texture = std::make_shared<Engine::Texture2D>(8, 6, Engine::TextureFormat::RGBA32, false);
    // Red grows with x and green with y, so pixel (4, 3) is 0.5 in red, green and blue, and its
    // neighbours differ.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) texture->SetPixel(x, y, Engine::Color(x / 8.0f, y / 6.0f, 0.5f, 1.0f));
    texture->Apply();
    return texture;
}

/// The JPEG with an EXIF segment (APP1) inserted right after its start, as cameras write it.
std::string WithExif(const std::string& jpeg) {
    // The lengths 6 and 10 are given because both literals contain zero bytes; without them the
    // strings would end at the first zero. The ten bytes are a little-endian TIFF header whose
    // directory, at offset 8, has no entries.
    const std::string payload = std::string("Exif\0\0", 6) + std::string("II*\0\x08\0\0\0\0\0", 10);
    // A JPEG segment's length counts its own two bytes but not the marker: 6 + 10 + 2 = 18,
    // written as 00 12.
    const auto length = static_cast<std::uint16_t>(payload.size() + 2);
    std::string segment = "\xFF\xE1";
    // JPEG lengths are big-endian, so the high byte goes first.
    segment.push_back(static_cast<char>(length >> 8));
    segment.push_back(static_cast<char>(length & 0xFF));
    // The start marker FF D8 has to stay in front. The new segment follows it, and the rest of the
    // file, with its JFIF segment, comes after unchanged.
    return jpeg.substr(0, 2) + segment + payload + jpeg.substr(2);
}

class TypedRequestTest : public DownloadTest {
protected:
    // Creates the request, listens, starts it and runs frames until it completes. Listening comes
    // before the start so that no event is missed. A timeout is recorded with EXPECT, as ASSERT
    // cannot be used in a function that returns a value; the caller then still gets the request,
    // unfinished.
    template <typename T>
    std::shared_ptr<T> Run(const std::string& path, Reports& reports, float frameSeconds = 1.0f / 60.0f) {
        auto request = RequestFactory::CreateRequest<T>(path);
        reports.Watch(*request);
        request->StartDownload();
        EXPECT_TRUE(FramesUntil([&] { return reports.Completed(); }, frameSeconds)) << path;
        return request;
    }
    // Counts the GET requests the server has seen for one file since its record was last cleared.
    // Other methods are left out, so they cannot pass for a second transfer.
    std::size_t Gets(const std::string& relativePath) const {
        // Kept in a local so that begin and end belong to the same list.
        const auto seen = server->Requests();
        return static_cast<std::size_t>(std::count_if(seen.begin(), seen.end(), [&](const auto& r) {
            return r.method == "GET" && r.path == ServerPath(relativePath);
        }));
    }
};

TEST_F(TypedRequestTest, TheFactoryPicksTheClassByItsCaseSensitiveExtension) {
    struct Case {
        const char* path;
        const char* type;  // "" for an error
    };
    const Case cases[] = {
        {"voices/hello.mp3", "audio"},
        {"cars.engine3d", "bundle"},
        {"a/b.manifest", "manifest"},
        {"notes.txt", "text"},
        {"flow.xml", "text"},
        {"c.yaml", "text"},
        {"d.json", "text"},
        {"pics/a.png", "texture"},
        {"b.tga", "texture"},
        {"c.gif", "texture"},
        {"photo.jpeg", "texture"},
        {"e.jpg", "texture"},
        {"intro.mp4", "video"},
        {"dots.in.name/file.tar.json", "text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto request = RequestFactory::CreateRequest(c.path);
        // The casts are tried in order and the first match names the type. A class outside these
        // six gives "other", which no row expects, so the check fails with a readable word.
        const std::string type = dynamic_cast<AudioDownloadRequest*>(request.get())     ? "audio"
                                 : dynamic_cast<BundleDownloadRequest*>(request.get())  ? "bundle"
                                 : dynamic_cast<ManifestRequest*>(request.get())        ? "manifest"
                                 : dynamic_cast<TextDownloadRequest*>(request.get())    ? "text"
                                 : dynamic_cast<TextureDownloadRequest*>(request.get()) ? "texture"
                                 : dynamic_cast<VideoDownloadRequest*>(request.get())   ? "video"
                                                                                        : "other";
        EXPECT_EQ(type, c.type);
        // Creating a request must not start it; handlers are added between the two steps.
        EXPECT_FALSE(request->HasStarted());
    }
    // A bundle's bare name lands in this platform's bundle folder.
    EXPECT_EQ(RequestFactory::CreateRequest("cars.engine3d")->RelativePath(),
              AssetLocator::BundleFolder() + "/cars.engine3d");
    // Two errors are told apart here: an extension that is not known in this spelling is not
    // supported, while a path without an extension is an invalid operation.
    EXPECT_THROW(RequestFactory::CreateRequest("photo.JPG"), Tamsel::NotSupportedException);
    EXPECT_THROW(RequestFactory::CreateRequest("notes.TXT"), Tamsel::NotSupportedException);
    EXPECT_THROW(RequestFactory::CreateRequest("Bundles/Android/cars"), Tamsel::InvalidOperationException);
    EXPECT_THROW(RequestFactory::CreateRequest("folder.v2/cars"), Tamsel::InvalidOperationException)
        << "a dot in a folder is no extension";
    // The extension decides the class first, a texture request here, and the cast to the type
    // asked for then fails.
    EXPECT_THROW(RequestFactory::CreateRequest<TextDownloadRequest>("a.png"), Tamsel::InvalidCastException);
    EXPECT_THROW(BulkRequest("tag", {"a.txt"}).Clone("b.txt"), Tamsel::NotSupportedException);
}

TEST_F(TypedRequestTest, ATextArrivesAndReadsBackFromDiskOrTheShippedCopy) {
    server->ServeBody(ServerPath("texts/hello.txt"), "Hello from the server");
    Reports reports;
    auto request = RequestFactory::CreateRequest<TextDownloadRequest>("texts/hello.txt");
    // Before the download has finished, reading throws; it does not return an empty text.
    EXPECT_THROW(request->GetRequestContents(), Tamsel::InvalidOperationException) << "not finished yet";
    reports.Watch(*request);
    request->StartDownload();
    ASSERT_TRUE(FramesUntil([&] { return reports.Completed(); }));
    // The whole list is compared, so this also rules out a failure, a repeated event or
    // "completed" coming first.
    EXPECT_EQ(reports.events, (std::vector<std::string>{"succeeded", "completed"}));
    EXPECT_EQ(request->GetRequestContents(), "Hello from the server");

    // This test gives the server no body for welcome.txt; the text expected is that of the file in
    // the resources folder, and the request still reports success.
    Reports shipped;
    auto welcome = Run<TextDownloadRequest>("welcome.txt", shipped);
    EXPECT_EQ(shipped.events, (std::vector<std::string>{"succeeded", "completed"}));
    EXPECT_EQ(welcome->GetRequestContents(),
              ReadFile(fs::path(EngineTesting::ResourcesDir()) / "Downloads/Content/welcome.txt"));
}

TEST_F(TypedRequestTest, PicturesDecodeAndAnythingElseIsDeleted) {
    const auto picture = Picture();
    const std::string png = Bytes(picture->EncodeToPNG());
    const std::string jfif = Bytes(Engine::ImageCodec::EncodeToJPG(*picture, 90));
    // Byte 3 is the second half of the first marker after FF D8, and E0 is the JFIF one. This
    // makes sure the EXIF case below really differs from the plain one. The cast is needed because
    // char may be signed, and E0 would then be negative.
    ASSERT_EQ(static_cast<unsigned char>(jfif[3]), 0xE0u) << "the engine writes JFIF";
    // Six bytes of signature, then width 8 and height 6 with the low byte first, and three more
    // make 13. The length is given because of the zero bytes. The 40 zeros are filler, not a real
    // image.
    const std::string gif = std::string("GIF89a\x08\x00\x06\x00\x80\x00\x00", 13) + std::string(40, '\0');
    struct Case {
        const char* path;
        std::string bytes;
        bool picture;
    };
    const Case cases[] = {
        {"pics/a.png", png, true},
        {"pics/b.jpg", jfif, true},
        {"pics/c.jpeg", WithExif(jfif), true},  // FF D8 FF E1: a photo, not a corrupt file
        {"pics/d.png", gif, false},             // GIF bytes under a PNG name
        {"pics/e.png", "not a picture at all", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        server->ServeBody(ServerPath(c.path), c.bytes);
        // The hash matches the bytes served even in the rows that are no picture, so a wrong hash
        // cannot be what gets those files deleted.
        SetServerHash(c.path, Md5Of(c.bytes));
        Reports reports;
        std::shared_ptr<Engine::Texture2D> inHandler;
        auto request = RequestFactory::CreateRequest<TextureDownloadRequest>(c.path);
        // The contents are fetched inside the handler, because for a refused file that is the
        // moment at which a null texture has to be seen.
        request->OnSucceeded.Add(
            [&](AssetDownloadRequest& r) { inHandler = static_cast<TextureDownloadRequest&>(r).GetRequestContents(); });
        reports.Watch(*request);
        request->StartDownload();
        ASSERT_TRUE(FramesUntil([&] { return reports.Completed(); }));
        // Refused files report success too: the transfer itself worked. A user of the request has
        // to test the texture for null and cannot rely on the event.
        EXPECT_EQ(reports.events, (std::vector<std::string>{"succeeded", "completed"}));
        if (c.picture) {
            ASSERT_NE(inHandler, nullptr);
            EXPECT_EQ(inHandler->width(), 8);
            EXPECT_EQ(inHandler->height(), 6);
            EXPECT_TRUE(fs::exists(Persistent(c.path)));
            EXPECT_NE(request->GetRequestContents(), nullptr) << "read from disk again after completion";
        } else {
            EXPECT_EQ(inHandler, nullptr);
            EXPECT_FALSE(fs::exists(Persistent(c.path))) << "a file that is no picture is deleted";
        }
    }
}

// Debian's cjpeg writes the JFIF form; the same file with an EXIF segment
// inserted is still a picture.
TEST_F(TypedRequestTest, JpegFilesOfCjpegDecodeWithAndWithoutExif) {
    // The shell's "command -v" returns non-zero when the program is not found; the test is then
    // skipped, not failed.
    if (std::system("command -v cjpeg >/dev/null 2>&1") != 0) GTEST_SKIP() << "cjpeg is not installed";
    // A binary PPM: format, width and height, highest value, then three bytes for each pixel, 144
    // in all.
    std::string ppm = "P6\n8 6\n255\n";
    // The values stay within a byte: the first runs from 0 to 47 * 5 = 235, the second from 200
    // down to 153.
    for (int i = 0; i < 8 * 6; ++i) ppm += std::string{static_cast<char>(i * 5), static_cast<char>(200 - i), '\x40'};
    WriteFile(dataDir() / "in.ppm", ppm);
    const auto out = dataDir() / "out.jpg";
    ASSERT_EQ(
        std::system(
            ("cjpeg -quality 90 -outfile '" + out.string() + "' '" + (dataDir() / "in.ppm").string() + "'").c_str()),
        0);
    const std::string jfif = ReadFile(out);
    // The name follows the start marker, the segment marker and the length, two bytes each, so it
    // begins at byte 6.
    ASSERT_EQ(jfif.substr(6, 4), "JFIF");
    for (const std::string& bytes : {jfif, WithExif(jfif)}) {
        const std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
        // Decodes straight from memory, with no request or server involved. JPEG is lossy, so the
        // size is checked and not the pixels.
        const auto texture = TextureDownloadRequest::TextureFromBytes(data);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->width(), 8);
        EXPECT_EQ(texture->height(), 6);
    }
}

TEST_F(TypedRequestTest, AFallbackTextureTurnsA404IntoSuccess) {
    server->ServeStatus(ServerPath("pics/missing.png"), 404);
    auto fallback = Picture();
    auto request = RequestFactory::CreateRequest<TextureDownloadRequest>("pics/missing.png");
    // Set before the start, so it is in place when the 404 arrives.
    request->SetFallbackTexture(fallback);
    Reports reports;
    std::vector<std::shared_ptr<Engine::Texture2D>> handedOut;
    // One handler serves both events, so the list shows what the contents were at each of them.
    auto take = [&](AssetDownloadRequest& r) {
        handedOut.push_back(static_cast<TextureDownloadRequest&>(r).GetRequestContents());
    };
    request->OnSucceeded.Add(take);
    request->OnCompleted.Add(take);
    reports.Watch(*request);
    request->StartDownload();
    ASSERT_TRUE(FramesUntil([&] { return reports.Completed(); }));
    EXPECT_EQ(reports.events, (std::vector<std::string>{"succeeded", "completed"}));
    EXPECT_FALSE(request->Failed());
    // Shared pointers compare by address: both events must hand out the very texture that was set,
    // not a copy.
    EXPECT_EQ(handedOut, (std::vector<std::shared_ptr<Engine::Texture2D>>{fallback, fallback}));
    // Picture() sets no wrap mode. The check is on the caller's own object, which is the one
    // handed out.
    EXPECT_EQ(fallback->wrapMode(), Engine::TextureWrapMode::Clamp);
    EXPECT_EQ(request->GetRequestContents(), nullptr) << "after completion only what is on disk";

    // Without a fallback the 404 is a failure.
    Reports plain;
    // The server still answers this path with 404; the fallback belonged to the earlier request
    // and does not carry over to a new one.
    Run<TextureDownloadRequest>("pics/missing.png", plain);
    EXPECT_EQ(plain.events, (std::vector<std::string>{"failed:InvalidResponse", "completed"}));
}

TEST_F(TypedRequestTest, AnMp3ArrivesAsAClipAndAudioOrVideoRefuseBeforeTheirFile) {
    // Half a second of sound: 22050 samples at 44100 a second, in one channel.
    const std::string mp3 = SoundFiles::Encode(SoundFiles::Tone(22050, 1, 44100, 441.0), 1, 44100,
                                               SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III);
    // Stops here if the encoder gave nothing, since the checks below would then fail for another
    // reason.
    ASSERT_FALSE(mp3.empty());
    server->ServeBody(ServerPath("sounds/beep.mp3"), mp3);
    auto request = RequestFactory::CreateRequest<AudioDownloadRequest>("sounds/beep.mp3");
    EXPECT_THROW(request->GetRequestContents(), Tamsel::InvalidOperationException);
    Reports reports;
    reports.Watch(*request);
    request->StartDownload();
    ASSERT_TRUE(FramesUntil([&] { return reports.Completed(); }));
    const auto clip = request->GetRequestContents();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), 44100);
    // MP3 stores whole frames of 1152 samples, so the length is not exact: 22050 samples need 20
    // frames, which is 23040. Two frames, 2304, are allowed either way.
    EXPECT_NEAR(clip->samples(), 22050, 2304);

    // Complete, yet the file is gone: refused as such.
    fs::remove(Persistent("sounds/beep.mp3"));
    // The same call worked a moment ago, so the contents are not kept from the earlier read: the
    // file must still be there each time.
    EXPECT_THROW(request->GetRequestContents(), Tamsel::InvalidOperationException);
    auto video = RequestFactory::CreateRequest<VideoDownloadRequest>("intro.mp4");
    // This request was never started, which is refused with the same exception as a finished one
    // whose file is gone.
    EXPECT_THROW(video->GetRequestContents(), Tamsel::InvalidOperationException);
}

// ---- The bulk request.

TEST_F(TypedRequestTest, ABulkRequestHoldsEachPathOnceAndSharesARunningTransfer) {
    // Of the four paths the empty one is dropped, which leaves a count of 3. The second "a.txt" is
    // counted but not queued, so the queue holds 2.
    const BulkRequest twice("Tag", {"a.txt", "", "b.txt", "a.txt"});
    EXPECT_EQ(twice.Count(), 3) << "duplicates are counted, empty paths are not";
    EXPECT_EQ(twice.ChildRequestCount(), 3);
    EXPECT_EQ(twice.RequestQueue().size(), 2u);
    EXPECT_EQ(twice.RelativePath(), "");
    // The hash is taken over the tag and the paths with duplicates but without empty ones, so the
    // list here leaves out the "".
    EXPECT_EQ(twice.HashCode(), BulkRequest::CalculateAssetHash("Tag", {"a.txt", "b.txt", "a.txt"}));
    EXPECT_TRUE(BulkRequest::AreEqual(&twice, nullptr) == false);
    EXPECT_TRUE(BulkRequest::AreEqual(nullptr, nullptr));
    // Built without the empty path and still equal to the first; with another tag the same paths
    // are not equal.
    const BulkRequest same("Tag", {"a.txt", "b.txt", "a.txt"});
    const BulkRequest other("Other", {"a.txt", "b.txt", "a.txt"});
    EXPECT_TRUE(twice == same);
    EXPECT_FALSE(twice == other);
    // A list has no path of its own, so setting one is refused. The cast is there because the
    // object is const.
    EXPECT_THROW(const_cast<BulkRequest&>(same).SetRelativePath("x.txt"), Tamsel::InvalidOperationException);
    EXPECT_EQ(same.ToString(), "BulkRequest, IsChild:False Count:3 Current: No Active Request");

    // Three paths, the second already downloading on its own: one transfer of it.
    for (const char* path : {"one.txt", "three.txt"}) server->ServeBody(ServerPath(path), path);
    // 64 KiB at 8 KiB a piece makes eight pieces with a delay of 10 ms, so this transfer should
    // still be running when the list reaches it.
    server->ServeSlowly(ServerPath("two.txt"), PatternBytes(64 * 1024), 8 * 1024, std::chrono::milliseconds(10));
    Reports plain;
    auto running = RequestFactory::CreateRequest<TextDownloadRequest>("two.txt");
    plain.Watch(*running);
    // Has to start before the list does, or there would be no running transfer to share.
    running->StartDownload();
    auto bulk = std::make_shared<BulkRequest>("Three", std::vector<std::string>{"one.txt", "two.txt", "three.txt"});
    std::vector<std::string> started, afterEach;
    bulk->OnFileStartDownload.Add([&](AssetDownloadRequest& r) { started.push_back(r.RelativePath()); });
    bulk->OnChildRequestSucceeded.Add([&](AssetDownloadRequest& r) { afterEach.push_back(r.RelativePath()); });
    Reports reports;
    reports.Watch(*bulk);
    bulk->StartDownload();
    ASSERT_TRUE(FramesUntil([&] { return reports.Completed(); }));
    EXPECT_EQ(reports.events, (std::vector<std::string>{"succeeded", "completed"}));
    // The request that was running first keeps its own events; being shared by the list neither
    // drops nor doubles them.
    EXPECT_EQ(plain.events, (std::vector<std::string>{"succeeded", "completed"}));
    EXPECT_EQ(Gets("two.txt"), 1u) << "the running request was waited for, not repeated";
    // The start event comes for "two.txt" as well, although the list sends no GET of its own for
    // it.
    EXPECT_EQ(started, (std::vector<std::string>{"one.txt", "two.txt", "three.txt"}));
    EXPECT_EQ(afterEach, started);
    EXPECT_FLOAT_EQ(bulk->Progress(), 1.0f);
    for (const char* path : {"one.txt", "three.txt"}) EXPECT_EQ(ReadFile(Persistent(path)), path);
    EXPECT_THROW(bulk->Enqueue("four.txt"), Tamsel::InvalidOperationException) << "a finished list takes no more";
}

TEST_F(TypedRequestTest, ABulkRequestsProgressIsWholeChildrenPlusTheShareOfTheCurrentOne) {
    const std::vector<std::string> paths = {"p1.txt", "p2.txt", "p3.txt", "p4.txt"};
    server->ServeBody(ServerPath("p1.txt"), PatternBytes(1000));
    // Sixteen pieces of 16 KiB, so that progress is reported several times while this child is the
    // current one.
    server->ServeSlowly(ServerPath("p2.txt"), PatternBytes(256 * 1024), 16 * 1024, std::chrono::milliseconds(5));
    for (const char* path : {"p3.txt", "p4.txt"}) server->ServeBody(ServerPath(path), PatternBytes(1000));
    auto bulk = std::make_shared<BulkRequest>("Four", paths);
    int secondReports = 0;
    bulk->OnProgressUpdated.Add([&](AssetDownloadRequest& r) {
        // The event is the list's own, so the request handed over is the list and not the child;
        // the child comes from ActiveRequest.
        auto& self = static_cast<BulkRequest&>(r);
        const auto& active = self.ActiveRequest();
        // There may be no active child, and the other children would need another base than 0.25,
        // so those reports are passed over.
        if (!active || active->RelativePath() != "p2.txt") return;
        // With one of four children done the base is 0.25, and the current child adds a quarter of
        // its own share: at 0.2 the list stands at 0.25 + 0.05 = 0.30.
        ++secondReports;
        // The child reports before it takes its new figure: 0.5 of the second of four is 0.375.
        EXPECT_FLOAT_EQ(self.Progress(), 0.25f + 0.25f * active->Progress());
    });
    Reports reports;
    reports.Watch(*bulk);
    bulk->StartDownload();
    ASSERT_TRUE(FramesUntil([&] { return reports.Completed(); }));
    // Without this the test would pass even if the comparison in the handler had never run.
    EXPECT_GT(secondReports, 1);
    EXPECT_EQ(reports.events, (std::vector<std::string>{"succeeded", "completed"}));
}

TEST_F(TypedRequestTest, AFailingChildEndsTheListOrIsPassedWithTheFlagClear) {
    for (const char* path : {"f1.txt", "f3.txt"}) server->ServeBody(ServerPath(path), path);
    // The second file gets no answer at all, so it fails by timeout and not by a bad response.
    server->ServeSilence(ServerPath("f2.txt"));
    struct Case {
        bool abort;
        std::vector<std::string> events;
        bool thirdFetched;
    };
    // Both rows expect the same events. The flag decides whether the third file is still fetched,
    // not whether the list fails.
    const Case cases[] = {{true, {"failed:TimeOut", "completed"}, false},
                          {false, {"failed:TimeOut", "completed"}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.abort ? "abort" : "go on");
        // Requests and saved files of the first pass must go, or they would count in the second:
        // Gets adds up what the server has recorded, and files on disk would still be found.
        server->ClearRequests();
        fs::remove_all(dataDir() / "Content");
        auto bulk = std::make_shared<BulkRequest>("Fails", std::vector<std::string>{"f1.txt", "f2.txt", "f3.txt"});
        bulk->SetAbortOnChildRequestFailed(c.abort);
        Reports reports;
        reports.Watch(*bulk);
        bulk->StartDownload();
        // Frames of 5 seconds in place of the usual sixtieth bring the timeout within a few
        // frames.
        ASSERT_TRUE(FramesUntil([&] { return reports.Completed(); }, 5.0f));
        EXPECT_EQ(reports.events, c.events) << "failed once, never also succeeded";
        EXPECT_TRUE(bulk->Failed());
        EXPECT_EQ(bulk->GetFailReason(), FailReason::TimeOut);
        // The child that failed stays available after the end, also when the list went on and a
        // later child succeeded.
        ASSERT_NE(bulk->GetFailingRequest(), nullptr);
        EXPECT_EQ(bulk->GetFailingRequest()->RelativePath(), "f2.txt");
        EXPECT_EQ(Gets("f3.txt"), c.thirdFetched ? 1u : 0u);
        EXPECT_EQ(fs::exists(Persistent("f3.txt")), c.thirdFetched);
    }
}

TEST_F(TypedRequestTest, CreateOrGetReturnsTheHeldBulkRequestOfTheSamePaths) {
    // Sixteen pieces of 4 KiB with a delay of 10 ms keep the first request busy while the lookups
    // below are made.
    server->ServeSlowly(ServerPath("slow1.txt"), PatternBytes(64 * 1024), 4 * 1024, std::chrono::milliseconds(10));
    auto first = BulkRequest::CreateOrGetRequest("Held", {"slow1.txt"});
    Reports reports;
    reports.Watch(*first);
    first->StartDownload();
    Frame();
    // Compared by address: the same tag and paths give back the object already held, not an equal
    // new one.
    EXPECT_EQ(BulkRequest::CreateOrGetRequest("Held", {"slow1.txt"}), first);
    // The tag alone is not enough; one more path makes it another request.
    EXPECT_NE(BulkRequest::CreateOrGetRequest("Held", {"slow1.txt", "other.txt"}), first);
    // The request made by the line above was never started, and the tag still leads to the first
    // one.
    EXPECT_EQ(AssetDownloader::Instance()->GetBulkDownloadRequest("Held"), first);
    // Runs the transfer to its end, so that it does not outlive the local reports that listen to
    // it.
    ASSERT_TRUE(FramesUntil([&] { return reports.Completed(); }));
}

}  // namespace
