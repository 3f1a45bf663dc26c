// The engine's running transfers: one libcurl multi handle, pumped by one
// frame step ("Engine.WebRequests", in the pre-update phase) so that every
// callback of every request runs on the main thread inside that step.
// Internal to the network layer; code uses WebRequest.
#pragma once

#include <curl/curl.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/WebAnswerHead.h"
#include "engine/net/WebRequest.h"

namespace Engine {

/// The libcurl side of a request in flight.
struct WebRequest::Transfer {
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    std::vector<std::uint8_t> body;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    bool inMulti = false;
    /// Set when the request cannot start; reported by the next step.
    std::optional<std::string> failure;

    // The answer being read (the last one, after redirects).
    WebAnswerHead answer;
    std::uint64_t headBytes = 0;  // of every head read, interim answers and redirects included
    bool responseDelivered = false;
    /// Why the transfer refused the answer (too large); set when it stopped it.
    std::optional<std::string> refusal;

    bool abortRequested = false;
    bool handlerStopped = false;
    bool certificateRefused = false;

    ~Transfer();
};

class WebTransfers {
public:
    static constexpr std::string_view kFrameStepTag = "Engine.WebRequests";
    /// Bytes the heads of one transfer may hold (its redirects and interim answers included).
    static constexpr std::uint64_t kMaxAnswerHeadBytes = 64 * 1024;

    /// Starts a request that was set up (or queues its failure for the next step).
    static void Start(const std::shared_ptr<WebRequest>& request);
    /// Takes an aborted request out of the transfers: at once, or after the
    /// current libcurl call when inside one.
    static void Release(WebRequest& request);
    /// One frame's work: moves every transfer on and ends those that finished.
    static void Step();
    static std::size_t ActiveCount();
    static void WaitForActivity(int milliseconds);
    static void AbortAll();
    /// True while libcurl runs (inside a request's callbacks).
    static bool InsideTransfers();
    /// See WebRequest::LoggableUrl.
    static std::string LoggableUrl(std::string_view url);
};

}  // namespace Engine
