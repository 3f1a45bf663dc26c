/*
 * Runs HTTP requests against the test server the fixture owns, with engine frames stepped by hand.
 * A test gives the server a path to answer, builds a request, sends it, then steps frames until
 * the request is done and reads result, status, error text and body. Transfers make progress and
 * call back only inside those frame steps, so nothing may be expected to have ended straight after
 * sending. RecordingHandler takes the place of the stock download handler where the order of
 * callbacks matters, and the server's own record shows what really went out.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/FileUtil.h"
#include "engine/net/DownloadHandler.h"
#include "engine/net/DownloadHandlerFile.h"
#include "engine/net/DownloadHandlerTexture.h"
#include "engine/net/InternetReachability.h"
#include "engine/net/UploadHandler.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/net/NetTestFixture.h"
#include "tests/support/TestHttpServer.h"

using Engine::DownloadHandler;
using Engine::WebRequest;
using Engine::WebRequestResult;

namespace {

// GoogleTest builds a new fixture object for each test, so each has its own server object. As a
// member of the derived class, the server is destroyed before the NetTest base.
class WebRequestTest : public EngineTesting::NetTest {
protected:
    EngineTesting::TestHttpServer server;
};

/// A body of `size` bytes that shows where each byte came from.
std::string PatternBody(std::size_t size) {
    std::string body(size, '\0');
    // The step of 7 shares no factor with 26, so 26 bytes in a row use all letters, and i / 251
    // shifts the sequence by one letter per block. Byte 0 is 'a', byte 1 is 'h', and byte 251 is
    // (1757 + 1) % 26 = 16, 'q'. Without the shift the text would repeat every 26 bytes and a
    // slice taken 26 bytes off would look right; with it the pattern repeats only after 251 * 26 =
    // 6526 bytes.
    for (std::size_t i = 0; i < size; ++i) body[i] = static_cast<char>('a' + (i * 7 + i / 251) % 26);
    return body;
}

/// A scripted handler that records what the engine told it, in order, and
/// checks that every call comes inside a frame step.
class RecordingHandler : public DownloadHandler {
public:
    explicit RecordingHandler(const EngineTesting::NetTest& test) : m_Test(test) {}

    // Call names in order of arrival, with equal neighbours merged by Note().
    std::vector<std::string> calls;
    // Stays at -1 until ReceiveResponse runs, so a request that got no answer can be told from one
    // with a real status.
    std::int64_t status = -1;
    Engine::WebHeaders headers;
    std::string body;
    bool outsideFrame = false;
    // Optional hook whose return value goes back to the engine: false refuses the chunk. When it
    // is empty, chunks are accepted.
    std::function<bool(RecordingHandler&)> onChunk;

protected:
    void ReceiveResponse(std::int64_t statusCode, const Engine::WebHeaders& answer) override {
        Note("response");
        status = statusCode;
        headers = answer;
    }
    void ReceiveContentLength(std::uint64_t length) override { Note("length " + std::to_string(length)); }
    bool ReceiveData(std::span<const std::uint8_t> chunk) override {
        // The call is noted and the bytes are stored before the hook runs, so a hook that aborts
        // the request still leaves "chunk" as the last entry and finds its own chunk in the body.
        Note("chunk");
        body.append(chunk.begin(), chunk.end());
        return onChunk ? onChunk(*this) : true;
    }
    void CompleteContent() override { Note("complete"); }

private:
    void Note(std::string call) {
        // The flag is never cleared, so a single call outside a frame step is enough to show. It
        // is tested before the merging below, so merged calls are checked too.
        if (!m_Test.inFrame()) outsideFrame = true;
        // How many chunks a body arrives in is not fixed. Merging neighbours turns chunk, chunk,
        // chunk into one entry, which lets a test compare the whole list exactly, while a chunk
        // after "complete" would still appear as a new entry.
        if (calls.empty() || calls.back() != call) calls.push_back(std::move(call));
    }
    // Held by reference: the fixture must outlive the handler, which holds for handlers created in
    // a test body.
    const EngineTesting::NetTest& m_Test;
};

}  // namespace

TEST_F(WebRequestTest, GetFillsABufferAndCompletesInsideAFrameStep) {
    server.ServeBody("/hello", "hello, world", "text/plain", {{"ETag", "\"abc\""}});
    auto request = WebRequest::Get(server.Url("/hello"));
    bool completedInFrame = false;
    int completions = 0;
    auto operation = request->SendWebRequest();
    // The lambda refers to locals of the test, so they must live until the operation has ended.
    // Whether a frame is running is sampled inside the callback, because by the time FramesUntil
    // returns that moment has passed.
    operation->completed.Add(Tamsel::Delegate<void(Engine::AsyncOperation&)>(this, [&](Engine::AsyncOperation& op) {
        ++completions;
        completedInFrame = inFrame();
        EXPECT_EQ(static_cast<Engine::WebRequestAsyncOperation&>(op).webRequest(), request);
    }));
    EXPECT_FALSE(request->isDone()) << "nothing ends inside SendWebRequest";
    // -1 means no outcome yet. A request that ended without an answer reports 0 instead, as the
    // time-out test shows.
    EXPECT_EQ(request->responseCode(), -1);

    FramesUntil([&] { return request->isDone(); });
    // Stops the test here if the request did not finish, since the checks below describe a
    // finished request.
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), WebRequestResult::Success) << request->error();
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->downloadHandler()->text(), "hello, world");
    EXPECT_EQ(request->downloadedBytes(), 12u);
    EXPECT_FLOAT_EQ(request->downloadProgress(), 1.0f);
    EXPECT_EQ(request->GetResponseHeader("etag").value_or(""), "\"abc\"") << "header names ignore case";
    EXPECT_EQ(request->GetResponseHeader("CONTENT-TYPE").value_or(""), "text/plain");
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(completedInFrame);
    // ActiveCount() is asked of the class, not of one request, so 0 means that no request at all
    // is still registered.
    EXPECT_EQ(WebRequest::ActiveCount(), 0u);
    EXPECT_EQ(server.LastRequest("/hello")->Header("User-Agent"), "Rallux");
}

TEST_F(WebRequestTest, PutSendsItsJsonBodyAndContentTypeAndHeaders) {
    server.ServeEcho("/cloud");
    auto request = WebRequest::Put(server.Url("/cloud"), R"({"operation":"read"})", "application/json");
    ASSERT_TRUE(request->SetRequestHeader("X-Table", "Progress"));
    // The second name differs only in case, so it must overwrite the first entry and not add a
    // second one; the server then sees "Garage".
    ASSERT_TRUE(request->SetRequestHeader("x-table", "Garage")) << "a header set again replaces the first";
    SendAndWait(request);
    EXPECT_EQ(request->result(), WebRequestResult::Success) << request->error();
    const auto seen = server.LastRequest("/cloud");
    // Must hold before the lines below dereference the recorded request.
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->method, "PUT");
    EXPECT_EQ(seen->body, R"({"operation":"read"})");
    EXPECT_EQ(seen->Header("Content-Type"), "application/json");
    EXPECT_EQ(seen->Header("X-Table"), "Garage");
    EXPECT_FALSE(seen->HasHeader("Expect")) << "the body goes out without waiting for 100 Continue";
    EXPECT_EQ(request->downloadHandler()->text(), R"({"operation":"read"})");
    EXPECT_FLOAT_EQ(request->uploadProgress(), 1.0f);
}

TEST_F(WebRequestTest, HeadBringsStatusAndHeadersWithoutABody) {
    server.ServeBody("/bundle", PatternBody(1000), "application/octet-stream", {{"ETag", "\"v1\""}});
    auto request = WebRequest::Head(server.Url("/bundle"));
    SendAndWait(request);
    EXPECT_EQ(request->result(), WebRequestResult::Success) << request->error();
    EXPECT_EQ(request->responseCode(), 200);
    // The answer to HEAD still declares the size of the body it leaves out: 1000 in the header, 0
    // bytes downloaded.
    EXPECT_EQ(request->GetResponseHeader("Content-Length").value_or(""), "1000");
    EXPECT_EQ(request->GetResponseHeader("ETag").value_or(""), "\"v1\"");
    EXPECT_EQ(request->downloadedBytes(), 0u);
    EXPECT_EQ(server.LastRequest("/bundle")->method, "HEAD");
}

TEST_F(WebRequestTest, AnErrorStatusIsAProtocolErrorWithItsBody) {
    server.ServeStatus("/missing", 404, "no such file");
    server.ServeStatus("/broken", 503, "try later");
    for (const auto& [path, status] : std::vector<std::pair<std::string, int>>{{"/missing", 404}, {"/broken", 503}}) {
        SCOPED_TRACE(path);
        auto request = WebRequest::Get(server.Url(path));
        SendAndWait(request);
        EXPECT_EQ(request->result(), WebRequestResult::ProtocolError);
        EXPECT_EQ(request->responseCode(), status);
        // Only the number is looked for in the error text, so its wording may change as long as
        // the status, such as 404, stays in it.
        EXPECT_NE(request->error().find(std::to_string(status)), std::string::npos) << request->error();
        EXPECT_FALSE(request->downloadHandler()->text().empty());
    }
}

TEST_F(WebRequestTest, AFileIsPutInPlaceOnlyWhenTheWholeBodyArrived) {
    const std::string body = PatternBody(300000);
    server.ServeBody("/whole", body);
    server.ServeCutOff("/cut", body, 100000);
    server.ServeStatus("/gone", 404, "<Error>gone</Error>");
    // One row per ending of a transfer; `replaced` tells whether the new body or the old copy must
    // be in the destination afterwards.
    struct Case {
        std::string path;
        WebRequestResult result;
        bool replaced;
    };
    for (const Case& c :
         {Case{"/cut", WebRequestResult::ConnectionError, false}, Case{"/gone", WebRequestResult::ProtocolError, false},
          Case{"/whole", WebRequestResult::Success, true}}) {
        SCOPED_TRACE(c.path);
        const auto folder = dataDir() / "downloads";
        const auto destination = folder / "asset.bin";
        // Each case starts by writing the old copy again, so the cases do not depend on their
        // order and an untouched destination can be recognised by its text.
        ASSERT_TRUE(Engine::FileUtil::WriteAllAtomic(destination, "the old copy"));
        auto request = WebRequest::Get(server.Url(c.path));
        request->setDownloadHandler(std::make_shared<Engine::DownloadHandlerFile>(destination));
        SendAndWait(request);
        EXPECT_EQ(request->result(), c.result) << request->error();
        EXPECT_EQ(*Engine::FileUtil::ReadAll(destination), c.replaced ? body : "the old copy");
        // Counts all entries in the folder, so 1 means just the destination. The request is still
        // alive here, which means that the handler has to clean up when the transfer ends and not
        // only when it is destroyed.
        int files = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++files;
        EXPECT_EQ(files, 1) << "no temporary file is left behind";
    }
}

TEST_F(WebRequestTest, ASilentServerRunsIntoTheTimeOutWhileFramesAdvance) {
    server.ServeSilence("/silent");
    auto request = WebRequest::Get(server.Url("/silent"));
    request->setTimeout(0.2);
    const int frames = SendAndWait(request);
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->error(), "Request timeout");
    EXPECT_EQ(request->responseCode(), 0) << "no answer came";
    // More than one frame shows that the wait is spread over frame steps; a send that blocked
    // until the time-out would finish within one.
    EXPECT_GT(frames, 1);
}

TEST_F(WebRequestTest, HeadersAndStatusReachAScriptedHandlerBeforeTheFirstChunk) {
    const std::string body = PatternBody(2 * 1048576);
    server.ServeBody("/big", body);
    server.ServeIgnoringRange("/plain", body);
    struct Case {
        std::string path;
        std::int64_t status;
        std::string expected;
    };
    // The same Range header goes to both paths. The first honours it and answers 206 with the last
    // 1048576 of the 2097152 bytes; the second answers 200 with the whole body. A handler that
    // resumes a download can tell these apart only if the status comes before the data.
    for (const Case& c : {Case{"/big", 206, body.substr(1048576)}, Case{"/plain", 200, body}}) {
        SCOPED_TRACE(c.path);
        auto handler = std::make_shared<RecordingHandler>(*this);
        auto request = WebRequest::Get(server.Url(c.path));
        request->setDownloadHandler(handler);
        ASSERT_TRUE(request->SetRequestHeader("Range", "bytes=1048576-"));
        SendAndWait(request);
        EXPECT_EQ(request->result(), WebRequestResult::Success) << request->error();
        EXPECT_EQ(server.LastRequest(c.path)->Header("Range"), "bytes=1048576-");
        EXPECT_EQ(handler->status, c.status);
        // The list is compared as a whole, so a missing, extra or misplaced call fails. For "/big"
        // the second entry is "length 1048576", the size of the part and not of the whole file.
        const std::vector<std::string> expectedCalls = {"response", "length " + std::to_string(c.expected.size()),
                                                        "chunk", "complete"};
        EXPECT_EQ(handler->calls, expectedCalls);
        // Compared inside EXPECT_TRUE so that a failure prints a size and not megabytes of body.
        EXPECT_TRUE(handler->body == c.expected) << "received " << handler->body.size() << " bytes";
        EXPECT_FALSE(handler->outsideFrame) << "a handler is called only inside a frame step";
    }
}

TEST_F(WebRequestTest, AbortOrDisposeInsideAChunkCallbackCallsNothingMore) {
    // The body is handed out slowly in pieces, so data is still to come when the first chunk
    // callback ends the request.
    server.ServeSlowly("/slow", PatternBody(4000), 1000, std::chrono::milliseconds(20));
    for (const bool dispose : {false, true}) {
        SCOPED_TRACE(dispose ? "dispose" : "abort");
        // The test keeps its own pointer to the handler, so the record can still be read after
        // Dispose() has dropped the request's one.
        auto handler = std::make_shared<RecordingHandler>(*this);
        auto request = WebRequest::Get(server.Url("/slow"));
        request->setDownloadHandler(handler);
        int chunks = 0;
        // The hook refers to the request without owning it; an owning copy would tie request,
        // handler and hook into a cycle.
        handler->onChunk = [&](RecordingHandler&) {
            ++chunks;
            dispose ? request->Dispose() : request->Abort();
            // Accepting the chunk makes sure that the abort alone ends the transfer. Returning
            // false would bring in the other way to stop, which ends as DataProcessingError.
            return true;
        };
        int completions = 0;
        auto operation = request->SendWebRequest();
        operation->completed.Add(
            Tamsel::Delegate<void(Engine::AsyncOperation&)>(this, [&](Engine::AsyncOperation&) { ++completions; }));
        FramesUntil([&] { return request->isDone(); });
        // FramesUntil stops as soon as the request is done, so further frames are needed to give a
        // late chunk or completion the chance to show up.
        Frames(10);  // nothing may come after the abort
        EXPECT_TRUE(request->isDone());
        EXPECT_TRUE(operation->isDone()) << "a routine awaiting the operation goes on";
        EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
        EXPECT_EQ(request->error(), "Request aborted");
        EXPECT_EQ(chunks, 1);
        // An aborted operation counts as done but does not raise `completed`. Code that listens
        // only to the event hears nothing of the abort.
        EXPECT_EQ(completions, 0);
        EXPECT_EQ(handler->calls.back(), "chunk") << "no completion after the abort";
        // Dispose() lets go of the handler, while Abort() keeps it so that what had arrived can
        // still be read.
        EXPECT_EQ(request->downloadHandler() == nullptr, dispose);
        EXPECT_EQ(WebRequest::ActiveCount(), 0u);
    }
}

TEST_F(WebRequestTest, AChunkHandlerThatRefusesStopsTheTransferAsADataProcessingError) {
    server.ServeBody("/data", PatternBody(500000));
    auto handler = std::make_shared<RecordingHandler>(*this);
    // The very first chunk is refused. The connection itself worked, so the result has to differ
    // from ConnectionError, and "complete" must not follow.
    handler->onChunk = [](RecordingHandler&) { return false; };
    auto request = WebRequest::Get(server.Url("/data"));
    request->setDownloadHandler(handler);
    SendAndWait(request);
    EXPECT_EQ(request->result(), WebRequestResult::DataProcessingError);
    EXPECT_EQ(handler->calls.back(), "chunk");
}

TEST_F(WebRequestTest, OnlyHttpAndHttpsAreFetchedAlsoOnRedirects) {
    server.ServeBody("/target", "arrived", "text/plain");
    server.ServeRedirect("/to-target", "/target");
    server.ServeRedirect("/to-file", "file:///etc/passwd");
    server.ServeRedirect("/to-ftp", "ftp://127.0.0.1/secret");

    auto followed = WebRequest::Get(server.Url("/to-target"));
    SendAndWait(followed);
    EXPECT_EQ(followed->result(), WebRequestResult::Success) << followed->error();
    EXPECT_EQ(followed->downloadHandler()->text(), "arrived");

    // Two addresses reach the forbidden scheme through a redirect from an http address and two
    // name it directly; all four must fail in the same way.
    for (const std::string& url : {server.Url("/to-file"), server.Url("/to-ftp"), std::string("file:///etc/passwd"),
                                   std::string("ftp://127.0.0.1/secret")}) {
        SCOPED_TRACE(url);
        // Clearing the log first makes sure that the message found below belongs to this address
        // and not to the one before.
        m_Log.log().Clear();
        auto request = WebRequest::Get(url);
        SendAndWait(request);
        EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
        // rfind with position 0 can match only at the start, so this checks that the error begins
        // with the phrase.
        EXPECT_EQ(request->error().rfind("Unsupported protocol", 0), 0u) << request->error();
        EXPECT_TRUE(request->downloadHandler()->text().empty()) << "nothing local is read";
        EXPECT_TRUE(m_Log->Contains(Engine::LogType::Error, "only http and https are fetched"));
    }

    auto limited = WebRequest::Get(server.Url("/to-target"));
    // With the limit at 0 the 302 is handed over like any other answer and counts as Success,
    // since it is not an error status.
    limited->setRedirectLimit(0);
    SendAndWait(limited);
    EXPECT_EQ(limited->result(), WebRequestResult::Success);
    EXPECT_EQ(limited->responseCode(), 302) << "with no redirects allowed the redirect is the answer";
}

TEST_F(WebRequestTest, AHeaderThatCouldInjectAnotherIsRefusedAndNotLogged) {
    server.ServeBody("/h", "ok");
    auto request = WebRequest::Get(server.Url("/h"));
    // A line break inside the value would end the Cookie line, and the rest would reach the server
    // as a header of its own, X-Evil.
    EXPECT_FALSE(request->SetRequestHeader("Cookie", "session=secret\r\nX-Evil: 1"));
    EXPECT_FALSE(request->SetRequestHeader("X-Bad\nName", "v"));
    // Refused even though the value is well formed: the length has to agree with the body that is
    // really sent.
    EXPECT_FALSE(request->SetRequestHeader("Content-Length", "5"));
    // The refusals leave the request usable, and the same name is accepted with a plain value.
    EXPECT_TRUE(request->SetRequestHeader("Cookie", "a;b"));
    SendAndWait(request);
    ASSERT_EQ(request->result(), WebRequestResult::Success);
    const auto seen = server.LastRequest("/h");
    EXPECT_EQ(seen->Header("Cookie"), "a;b");
    EXPECT_FALSE(seen->HasHeader("X-Evil"));
    // The error names the header so that the caller can be found, while the loop below makes sure
    // that no entry holds the refused value.
    EXPECT_TRUE(m_Log->Contains(Engine::LogType::Error, "'Cookie'"));
    for (const auto& entry : m_Log.log().Entries())
        EXPECT_EQ(entry.message.find("secret"), std::string::npos) << "header values are never logged";
}

TEST_F(WebRequestTest, OfflineModeAndInvalidNamesFailWithoutTouchingTheNetwork) {
    server.ServeBody("/h", "ok");
    Engine::InternetReachability::SetOffline(true);
    auto offline = WebRequest::Get(server.Url("/h"));
    SendAndWait(offline);
    EXPECT_EQ(offline->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(server.RequestCount("/h"), 0u);
    EXPECT_EQ(Engine::InternetReachability::internetReachability(), Engine::NetworkReachability::NotReachable);
    // The switch is global, not part of the request. Left on, it would make the next request fail
    // for being offline before its name was ever looked up.
    Engine::InternetReachability::SetOffline(false);

    // The top-level name "invalid" is reserved and never resolves, so the lookup fails on any
    // network.
    auto invalid = WebRequest::Get("http://config.rallux.invalid/query");
    const int frames = SendAndWait(invalid);
    EXPECT_EQ(invalid->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(invalid->error(), "Cannot resolve destination host");
    EXPECT_EQ(frames, 1) << "the failure comes in the next frame step";
}

TEST_F(WebRequestTest, ATextureHandlerDecodesAPngAndFailsOnOtherBytes) {
    Engine::Texture2D source(3, 2, Engine::TextureFormat::RGBA32, false);
    // The marked pixel is the corner opposite (0, 0) in a picture with unequal sides, so a decoder
    // that swaps or mirrors the axes puts it elsewhere.
    source.SetPixel(2, 1, Engine::Color(1, 0, 0, 1));
    const auto png = source.EncodeToPNG();
    server.ServeBody("/icon.png", std::string(png.begin(), png.end()), "image/png");
    // The content type claims a PNG but the bytes are none, so the handler has to judge by the
    // bytes. The transfer succeeds and the decoding fails, hence DataProcessingError.
    server.ServeBody("/fake.png", "GIF89a not a png", "image/png");

    auto good = WebRequest::Get(server.Url("/icon.png"));
    auto texture = std::make_shared<Engine::DownloadHandlerTexture>();
    good->setDownloadHandler(texture);
    SendAndWait(good);
    EXPECT_EQ(good->result(), WebRequestResult::Success) << good->error();
    ASSERT_TRUE(texture->texture());
    EXPECT_EQ(texture->texture()->width(), 3);
    EXPECT_EQ(texture->texture()->height(), 2);
    EXPECT_EQ(texture->texture()->GetPixel(2, 1), Engine::Color(1, 0, 0, 1));

    auto bad = WebRequest::Get(server.Url("/fake.png"));
    auto badTexture = std::make_shared<Engine::DownloadHandlerTexture>();
    bad->setDownloadHandler(badTexture);
    SendAndWait(bad);
    EXPECT_EQ(bad->result(), WebRequestResult::DataProcessingError);
    EXPECT_FALSE(badTexture->texture());
}

TEST_F(WebRequestTest, ARequestIsSentOnceAndNotChangedAfterwards) {
    server.ServeBody("/once", "ok");
    auto request = WebRequest::Get(server.Url("/once"));
    SendAndWait(request);
    EXPECT_FALSE(request->SetRequestHeader("X-Late", "1"));
    // setUrl reports nothing back, so the address is read again to show that the change was
    // ignored.
    request->setUrl("http://127.0.0.1:1/elsewhere");
    EXPECT_EQ(request->url(), server.Url("/once"));
    // A second send gives back an operation that is already done. The frames that follow would let
    // a second transfer reach the server, and the count of 1 shows there was none.
    auto again = request->SendWebRequest();
    EXPECT_TRUE(again->isDone());
    Frames(5);
    EXPECT_EQ(server.RequestCount("/once"), 1u);
}

TEST_F(WebRequestTest, AbortingFromOutsideAndAnEngineResetEndRequestsInFlight) {
    server.ServeSilence("/silent");
    auto aborted = WebRequest::Get(server.Url("/silent"));
    auto leftOver = WebRequest::Get(server.Url("/silent"));
    aborted->SendWebRequest();
    auto operation = leftOver->SendWebRequest();
    int completions = 0;
    operation->completed.Add(
        Tamsel::Delegate<void(Engine::AsyncOperation&)>(this, [&](Engine::AsyncOperation&) { ++completions; }));
    // Both requests must have reached the server before anything is ended; otherwise the test
    // might only cover requests that had not started.
    FramesUntil([&] { return server.RequestCount("/silent") == 2; });
    ASSERT_EQ(server.RequestCount("/silent"), 2u) << "both transfers are under way";

    aborted->Abort();
    // No frame step lies between Abort() and this check: aborting from outside takes effect at
    // once.
    EXPECT_TRUE(aborted->isDone());
    EXPECT_EQ(aborted->error(), "Request aborted");
    EXPECT_EQ(WebRequest::ActiveCount(), 1u);

    // The reset ends what is still in flight and empties the count, again without raising
    // `completed`.
    Engine::Application::Reset();
    EXPECT_TRUE(leftOver->isDone());
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(leftOver->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(WebRequest::ActiveCount(), 0u);
    EXPECT_EQ(completions, 0);
}

TEST_F(WebRequestTest, TheServersFixtureFilesAreServedWithRanges) {
    auto whole = WebRequest::Get(server.Url("/fixtures/answer.json"));
    SendAndWait(whole);
    EXPECT_EQ(whole->result(), WebRequestResult::Success) << whole->error();
    EXPECT_NE(whole->downloadHandler()->text().find("\"status\": \"ok\""), std::string::npos);

    auto tail = WebRequest::Get(server.Url("/fixtures/hello.txt"));
    // Skips the first six bytes of the file, so the answer is a 206 that starts at byte 6.
    ASSERT_TRUE(tail->SetRequestHeader("Range", "bytes=6-"));
    SendAndWait(tail);
    EXPECT_EQ(tail->responseCode(), 206);
    EXPECT_EQ(tail->downloadHandler()->text(), "from the test server.\n");
    EXPECT_EQ(server.RequestCount("/fixtures/hello.txt"), 1u);
}
