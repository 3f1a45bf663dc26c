// The analytics client meeting whatever its server answers and whatever its
// saved queue file holds. The input is the server's whole answer, byte for
// byte, then (after a NUL byte, when there is one) the queue file. Waiting
// events are never lost or doubled: a batch taken or refused leaves the
// queue, any other answer keeps it and starts a wait; the queue stays
// within its bound, goes to disk and reads back the same; the call log
// stays within its bound.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Application.h"
#include "engine/analytics/AnalyticsSdk.h"
#include "engine/net/InternetReachability.h"
#include "engine/net/WebRequest.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/support/TestHttpServer.h"

namespace {

namespace fs = std::filesystem;
using Engine::Analytics::AnalyticsSdk;

EngineTesting::TestHttpServer& Server() {
    static EngineTesting::TestHttpServer s_Server;
    return s_Server;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path folder = FuzzTesting::Environment() / "analytics";
    Engine::InternetReachability::SetOverride(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    const std::string_view input = FuzzTesting::Text(data, size);
    const std::size_t split = input.find('\0');
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder, ec);
    if (split != std::string_view::npos) {
        const std::string_view queue = input.substr(split + 1);
        std::ofstream(folder / AnalyticsSdk::QueueFileName, std::ios::binary)
            .write(queue.data(), static_cast<std::streamsize>(queue.size()));
    }
    EngineTesting::TestHttpServer& server = Server();
    server.ClearRequests();
    server.ServeRawBytes("/batch", std::string(input.substr(0, split)));

    std::size_t waiting = 0;
    {
        AnalyticsSdk sdk(folder);
        FUZZ_CHECK(sdk.PendingCount() <= AnalyticsSdk::MaxPendingEvents);
        sdk.Init("key", "fuzz");
        sdk.SetServerUrl(server.PeerUrl("/batch"));
        sdk.SetRequestTimeout(2.0);
        sdk.LogEvent("Fuzz", {{"n", "1"}});
        const std::size_t before = sdk.PendingCount();
        sdk.Flush();
        FUZZ_CHECK(sdk.IsUploading());
        const auto start = std::chrono::steady_clock::now();
        while (sdk.IsUploading()) {
            FUZZ_CHECK(std::chrono::steady_clock::now() - start < std::chrono::seconds(10));
            Engine::Application::Tick(1.0f / 60.0f);
            Engine::WebRequest::WaitForActivity(std::chrono::milliseconds(5));
        }
        const std::size_t sent = std::min(before, AnalyticsSdk::BatchSize);
        if (sdk.FailuresInARow() == 0)
            FUZZ_CHECK(sdk.PendingCount() == before - sent && !sdk.RetryAt());
        else
            FUZZ_CHECK(sdk.FailuresInARow() == 1 && sdk.PendingCount() == before && sdk.RetryAt());
        waiting = sdk.PendingCount();
    }
    // What waits goes to disk as the client goes and comes back the same.
    AnalyticsSdk again(folder);
    FUZZ_CHECK(again.PendingCount() == waiting);
    FUZZ_CHECK(fs::file_size(folder / AnalyticsSdk::LogFileName, ec) <= AnalyticsSdk::MaxLogBytes);
    return 0;
}
