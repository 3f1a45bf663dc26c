// The scheduler: merging, slots and the queue, yielding, and the limit's
// changes, with requests held open by a silent server.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/Exceptions.h"
#include "framework/device/downloads/AssetDownloader.h"
#include "tests/framework/device/downloads/DownloadsFixture.h"

namespace {

using namespace DownloadsTesting;
using Tamsel::Downloads::AssetDownloader;
using Tamsel::Downloads::AssetDownloadState;

// Checks the scheduler's bookkeeping by starting requests that cannot finish by themselves and
// reading slots, queue and states right after each call. Most expectations come without a frame in
// between, since starting, aborting, resuming and changing the limit take effect at once; frames
// are run only where the network or a coroutine has to move on. The quick path is the one that is
// answered, for tests that need a transfer to succeed.
class DownloaderTest : public DownloadTest {
protected:
    void SetUp() override {
        DownloadTest::SetUp();
        downloader = AssetDownloader::Instance();
        ASSERT_NE(downloader, nullptr);
        // A request for one of these paths keeps its slot until it is aborted, which holds the
        // counts still while they are checked.
        for (const char* path : {"a.txt", "b.txt", "c.txt"}) server->ServeSilence(ServerPath(path));
        server->ServeBody(ServerPath("quick.txt"), "quick");
    }
    /// Frames until the server saw GETs of `count` of the paths.
    bool GetsSeen(std::size_t count) {
        // HEAD requests are left out, because a download may send one before its GET.
        return FramesUntil([&] {
            std::size_t gets = 0;
            for (const auto& r : server->Requests()) gets += r.method == "GET" ? 1 : 0;
            return gets >= count;
        });
    }

    // Not owned: the singleton fetched in SetUp.
    AssetDownloader* downloader = nullptr;
};

TEST_F(DownloaderTest, TwoDownloadsOfOnePathAreOneTransfer) {
    // Watch puts a pointer to the Reports into the request's handlers, so both objects must stay
    // in place until the downloads end.
    Reports first, second;
    auto a = Start("quick.txt", first);
    auto b = Start("quick.txt", second);
    // The handlers have moved from b to a, which is why the events in `second` arrive with a as
    // their argument.
    EXPECT_EQ(b->OnCompleted.Count(), 0u) << "the second request is disposed at once";
    EXPECT_TRUE(FramesUntil([&] { return first.Completed() && second.Completed(); }));
    EXPECT_EQ(second.events, (std::vector<std::string>{"succeeded", "completed"}));
    for (const AssetDownloadRequest* argument : second.arguments) EXPECT_EQ(argument, a.get());
    EXPECT_EQ(server->RequestCount(ServerPath("quick.txt")), 2u) << "one HEAD and one GET";
    EXPECT_EQ(ReadFile(Persistent("quick.txt")), "quick");
}

TEST_F(DownloaderTest, ALimitOfTwoQueuesTheThirdUntilASlotIsFree) {
    downloader->SetMaxConcurrentRequests(2);
    Reports ra, rb, rc;
    auto a = Start("a.txt", ra);
    auto b = Start("b.txt", rb);
    auto c = Start("c.txt", rc);
    // a and b take the two slots and c waits.
    EXPECT_EQ(downloader->AllocatedRequestSlots(), 2);
    ASSERT_EQ(downloader->PendingRequests().size(), 1u);
    EXPECT_EQ(downloader->PendingRequests().front(), c);
    EXPECT_EQ(downloader->GetRequestState("c.txt"), AssetDownloadState::Downloading) << "queued reads as downloading";
    EXPECT_EQ(downloader->GetRequestState("d.txt"), AssetDownloadState::NotStarted);

    // Aborting reports the failure, frees the slot and starts c within the call: the count goes
    // from 2 to 1 and back to 2.
    downloader->AbortRequest(a);
    EXPECT_EQ(ra.events, (std::vector<std::string>{"failed:Cancelled", "completed"}));
    EXPECT_TRUE(downloader->PendingRequests().empty()) << "the freed slot starts the queued request";
    EXPECT_EQ(downloader->AllocatedRequestSlots(), 2);
    EXPECT_TRUE(c->HasStarted());

    downloader->AbortAllRequests();
    EXPECT_EQ(downloader->AllocatedRequestSlots(), 0);
    // Gives the aborted requests' coroutines time to end; a second release of their slots would
    // push the count below 0.
    Frames(2);
    EXPECT_EQ(downloader->AllocatedRequestSlots(), 0) << "the ended wrappers give back nothing twice";
}

TEST_F(DownloaderTest, LimitsZeroIsRefusedNegativeIsUnlimitedAndRaisingStartsTheWaiting) {
    // The refused value leaves the limit at its initial -1, meaning unlimited.
    EXPECT_THROW(downloader->SetMaxConcurrentRequests(0), Tamsel::ArgumentException);
    EXPECT_EQ(downloader->MaxConcurrentRequests(), -1);

    downloader->SetMaxConcurrentRequests(1);
    Reports ra, rb, rc;
    Start("a.txt", ra);
    Start("b.txt", rb);
    Start("c.txt", rc);
    // With one slot a runs, while b and c wait.
    EXPECT_EQ(downloader->PendingRequests().size(), 2u);
    // A child of a running bulk request takes no slot.
    auto child = std::make_shared<PlainRequest>("quick.txt");
    // Must be set before the start, where the slot is claimed. The Start helper would start the
    // request too early, so it is watched and started by hand here.
    child->SetIsChild(true);
    Reports childReports;
    childReports.Watch(*child);
    child->StartDownload();
    EXPECT_EQ(downloader->PendingRequests().size(), 2u);
    EXPECT_TRUE(FramesUntil([&] { return childReports.Completed(); }));
    EXPECT_EQ(childReports.events, (std::vector<std::string>{"succeeded", "completed"}));
    Frames(2);  // its wrapper ends
    // The child has gone and only a is left; b and c are still waiting and do not count as active.
    EXPECT_EQ(downloader->ActiveDownloadRequests().size(), 1u);

    // Any negative limit will do, not just -1. a was running, b and c join it, which makes 3.
    downloader->SetMaxConcurrentRequests(-5);
    EXPECT_TRUE(downloader->PendingRequests().empty()) << "unlimited: every waiting request starts";
    EXPECT_EQ(downloader->ActiveDownloadRequests().size(), 3u);
    EXPECT_TRUE(GetsSeen(3));
}

TEST_F(DownloaderTest, YieldedRequestsWaitForTheResume) {
    // Has to come before the starts, as it applies to new requests.
    downloader->YieldNewRequests();
    Reports ra, rb, rc;
    Start("a.txt", ra);
    Start("b.txt", rb);
    Start("c.txt", rc);
    // Enough frames for a wrongly started request to get going before the server's log is checked.
    Frames(3);
    EXPECT_TRUE(server->Requests().empty());
    EXPECT_EQ(downloader->GetRequestState("b.txt"), AssetDownloadState::Yielded);
    EXPECT_TRUE(downloader->ActiveDownloadRequests().empty());

    // Ends the yielding and starts all three within the call, so they are active without a frame.
    downloader->ResumeYieldedRequests();
    EXPECT_FALSE(downloader->IsYieldingRequests());
    EXPECT_EQ(downloader->ActiveDownloadRequests().size(), 3u);
    EXPECT_EQ(downloader->GetRequestState("b.txt"), AssetDownloadState::Downloading);
    EXPECT_TRUE(GetsSeen(3));
}

TEST_F(DownloaderTest, ARoutineWaitsOnARequest) {
    auto request = std::make_shared<PlainRequest>("quick.txt");
    EXPECT_THROW(request->LoadAll(), Tamsel::InvalidOperationException) << "not started";
    bool resumed = false;
    // A static function and not a capturing lambda: its parameters are copied into the coroutine's
    // frame, so the request stays alive across the wait. `resumed` is a plain pointer and must
    // outlive the routine.
    struct Waiter {
        static Engine::Routine Wait(std::shared_ptr<AssetDownloadRequest> request, bool* resumed) {
            // StartDownload returns the request itself, which doubles as the object to wait on.
            co_await *request->StartDownload();
            *resumed = true;
        }
    };
    downloader->StartCoroutine(Waiter::Wait(request, &resumed));
    EXPECT_TRUE(FramesUntil([&] { return resumed; }));
    EXPECT_TRUE(request->IsComplete());
    EXPECT_NO_THROW(request->LoadAll());
    // A finished request is not started again, and a wait on it ends at once.
    EXPECT_EQ(request->StartDownload(), request);
    EXPECT_TRUE(downloader->ActiveDownloadRequests().empty());
    EXPECT_FALSE(request->keepWaiting());
}

}  // namespace
