/*
 * Runs every sent request through one libcurl multi handle, driven by one step of the player loop.
 * Start lists a request and either notes why it cannot go out or sets up its easy handle. Step
 * lets libcurl perform, and the callbacks it makes fill in the request's status, headers, byte
 * counts and handler; then Step gathers what ended, settles each result and calls Finish. The
 * shared performing flag marks the time inside libcurl: Start and Release leave the multi handle
 * alone while it is set, and Step catches up afterwards.
 */
#include "engine/net/WebTransfers.h"

#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <climits>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/PlayerLoop.h"
#include "engine/net/CertificateHandler.h"
#include "engine/net/CurlLibrary.h"
#include "engine/net/Dns.h"
#include "engine/net/DownloadHandler.h"
#include "engine/net/InternetReachability.h"
#include "engine/net/NetworkSettings.h"
#include "engine/net/UploadHandler.h"

namespace Engine {

namespace {

constexpr std::string_view kWebTransfersLogTag = "WebRequest: ";

// libcurl's functions; opened by the first request, so every use after a
// request started finds them.
const CurlLibrary& Curl() { return *CurlLibrary::Get(); }

struct WebTransfersState {
    // Made by the first transfer that needs it and again after AbortAll closed it; while it is
    // null, Step has nothing to perform.
    CURLM* multi = nullptr;
    /// Every request sent and not yet released, in the order sent.
    std::vector<std::shared_ptr<WebRequest>> active;
    // True while multi_perform is on the call stack, that is, while a callback may be running.
    bool performing = false;
};

WebTransfersState& WebTransfersStatics() {
    // Never destroyed: requests held in other statics may still end at exit.
    static auto* s_State = new WebTransfersState();
    return *s_State;
}

CURLM* WebTransfersMulti() {
    auto& state = WebTransfersStatics();
    if (!state.multi) {
        Curl().global_init(CURL_GLOBAL_DEFAULT);
        state.multi = Curl().multi_init();
    }
    return state.multi;
}

void EnsureWebTransfersStep() {
    Application::AddResetHook("Engine.WebRequests", [] { WebTransfers::AbortAll(); });
    // Start comes through here for each request: the test keeps the step from being added twice,
    // and a step that is gone is put back by the next request.
    if (PlayerLoop::HasStep(PlayerLoopPhase::PreUpdate, WebTransfers::kFrameStepTag)) return;
    PlayerLoop::AppendStep(PlayerLoopPhase::PreUpdate,
                           PlayerLoopStep{std::string(WebTransfers::kFrameStepTag), [] { WebTransfers::Step(); }});
}

bool SchemeIs(std::string_view scheme, std::string_view expected) {
    const HeaderNameLess less;
    // Equal when neither orders before the other, so "HTTPS" matches "https".
    return !less(scheme, expected) && !less(expected, scheme);
}

/// The URL without its user part, query and fragment, for log lines (queries carry ids and keys).
std::string LoggableCurlUrl(CURLU* url) {
    std::string text;
    auto append = [url, &text](CURLUPart which, std::string_view before, std::string_view after) {
        char* part = nullptr;
        // A part the URL lacks takes its separator with it: without a port no ":" is written.
        // libcurl allocates each part it returns, so its own free must release it.
        if (Curl().url_get(url, which, &part, 0) == CURLUE_OK && part)
            text += std::string(before) + part + std::string(after);
        Curl().free(part);
    };
    append(CURLUPART_SCHEME, "", "://");
    append(CURLUPART_HOST, "", "");
    append(CURLUPART_PORT, ":", "");
    append(CURLUPART_PATH, "", "");
    return text;
}

/// A limit in seconds as libcurl's milliseconds: at least 1, since 0 would mean none.
long WebTransferMilliseconds(double seconds) {
    // Adding 0.5 before the cast rounds to the nearest millisecond: 0.25 s gives 250.5 and so 250,
    // while 0.0001 s gives 0.6 and is raised to 1. The upper bound keeps a huge limit from
    // overflowing long, which has only 32 bits on some platforms.
    return static_cast<long>(std::clamp(seconds * 1000.0 + 0.5, 1.0, static_cast<double>(LONG_MAX / 2)));
}

/// Why a URL cannot be fetched, or nothing when it can.
std::optional<std::string> CheckWebRequestUrl(const std::string& text) {
    CURLU* url = Curl().url();
    std::optional<std::string> problem;
    char* scheme = nullptr;
    char* host = nullptr;
    // The flag lets a URL with a scheme unknown to libcurl parse all the same, so it is reported
    // as an unsupported protocol below and not as malformed.
    if (Curl().url_set(url, CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK ||
        Curl().url_get(url, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK) {
        Debug::LogError(std::string(kWebTransfersLogTag) + "refused a malformed URL.");
        problem = "Malformed URL";
    } else if (!SchemeIs(scheme, "http") && !SchemeIs(scheme, "https")) {
        Debug::LogError(std::string(kWebTransfersLogTag) + "refused the URL " + LoggableCurlUrl(url) +
                        ": only http and https are fetched.");
        problem = "Unsupported protocol";
    } else if (Curl().url_get(url, CURLUPART_HOST, &host, 0) != CURLUE_OK || Dns::IsUnresolvableName(host)) {
        // An unresolvable name gets the same text as a failed look-up, but no look-up is made and
        // nothing is logged.
        problem = "Cannot resolve destination host";
    }
    // Each path ends here, also those that never fetched the scheme or the host; these pointers
    // are then null, which libcurl's free accepts.
    Curl().free(scheme);
    Curl().free(host);
    Curl().url_cleanup(url);
    return problem;
}

/// The text of a transfer that ended without an answer (or with a broken one).
std::string DescribeCurlFailure(CURLcode code, const char* detail) {
    std::string text;
    switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            text = "Cannot resolve destination host";
            break;
        case CURLE_COULDNT_CONNECT:
            text = "Cannot connect to destination host";
            break;
        case CURLE_OPERATION_TIMEDOUT:
            // A timeout and the redirect limit return at once, so their texts stay fixed; the
            // other texts get libcurl's detail appended in brackets when there is one.
            return "Request timeout";
        case CURLE_TOO_MANY_REDIRECTS:
            return "Redirect limit exceeded";
        case CURLE_UNSUPPORTED_PROTOCOL:
            text = "Unsupported protocol";
            break;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
            text = "Unable to complete SSL connection";
            break;
        case CURLE_PARTIAL_FILE:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_HTTP2_STREAM:
            text = "The connection closed before the answer was complete";
            break;
        default:
            text = Curl().easy_strerror(code);
            break;
    }
    if (detail && *detail) text += std::string(" (") + detail + ")";
    return text;
}

}  // namespace

WebRequest::Transfer::~Transfer() {
    // The easy handle goes first because it refers to the header list until it is cleaned up. It
    // must have left the multi handle by then, which Detach sees to. Both pointers are null for a
    // request that failed before its set-up, so the library is not touched when it could not be
    // opened.
    if (easy) Curl().easy_cleanup(easy);
    if (headerList) Curl().slist_free_all(headerList);
}

// The libcurl callbacks. Each one finds its request through the user
// pointer; the transfers hold the request while libcurl runs, so it lives
// through the call even when the callback aborts or disposes it.
class WebTransferCallbacks {
public:
    static size_t OnHeader(char* buffer, size_t size, size_t count, void* user) {
        auto& request = *static_cast<WebRequest*>(user);
        // Returning fewer bytes than were handed over makes libcurl end the transfer with a write
        // error; the other refusals in OnHeader and OnBody stop it the same way.
        if (!request.m_Transfer || request.m_Transfer->abortRequested) return 0;
        WebRequest::Transfer& transfer = *request.m_Transfer;
        const size_t length = size * count;
        // The count is not started again for a new status line, so interim answers and followed
        // redirects use up the same allowance as the final head.
        transfer.headBytes += length;
        if (transfer.headBytes > WebTransfers::kMaxAnswerHeadBytes) {
            transfer.refusal = "The answer's head is larger than the limit of " +
                               std::to_string(WebTransfers::kMaxAnswerHeadBytes) + " bytes";
            return 0;
        }
        WebAnswerHead& answer = transfer.answer;
        // ReadLine is true only at the blank line, so the request takes over whole heads. Interim
        // answers such as 100 are passed over; a redirect's head is stored and then replaced by
        // the next one.
        if (answer.ReadLine(std::string_view(buffer, length)) && answer.status >= 200) {
            request.m_ResponseCode = answer.status;
            request.m_ResponseHeaders = answer.headers;
            // A body announced beyond the limit is refused before its first byte.
            if (request.m_Method != WebRequest::kHttpVerbHEAD)
                if (auto header = request.GetResponseHeader("Content-Length"))
                    if (auto announced = ParseContentLength(*header);
                        announced && *announced > request.m_MaxAnswerBytes) {
                        // HEAD is exempt because its Content-Length describes a body that is not
                        // sent. With a limit of 1000, an announced 1001 stops here and 1000 goes
                        // on.
                        transfer.refusal = TooLargeAnswer(request);
                        return 0;
                    }
        }
        return length;
    }

    static std::string TooLargeAnswer(const WebRequest& request) {
        return "The answer is larger than the limit of " + std::to_string(request.m_MaxAnswerBytes) + " bytes";
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto& request = *static_cast<WebRequest*>(user);
        if (!request.m_Transfer || request.m_Transfer->abortRequested) return 0;
        WebRequest::Transfer& transfer = *request.m_Transfer;
        const size_t length = size * count;
        // Covers bodies that came without a usable length. With a limit of 1000 and 990 bytes
        // received, 10 more are accepted and 11 are refused, before the handler sees any of them.
        if (request.m_DownloadedBytes + length > request.m_MaxAnswerBytes) {
            transfer.refusal = TooLargeAnswer(request);
            return 0;
        }
        // The handler has to know status and headers before its first bytes; after the first call
        // this does nothing.
        if (!DeliverResponse(request)) return 0;
        request.m_DownloadedBytes += length;
        // The local shared_ptr keeps the handler alive through ReceiveData, even if that call
        // replaces or drops the request's own. The bytes are counted beforehand, so the handler's
        // count already includes this block.
        if (auto handler = request.m_Download) {
            handler->m_ReceivedBytes += length;
            const bool accepted = handler->ReceiveData(std::span(reinterpret_cast<const std::uint8_t*>(data), length));
            // Tested before the handler's answer, so that an abort from inside ReceiveData is not
            // also recorded as a handler failure.
            if (transfer.abortRequested) return 0;
            if (!accepted) {
                transfer.handlerStopped = true;
                return 0;
            }
        }
        return length;
    }

    static int OnProgress(void* user, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t uploadTotal,
                          curl_off_t uploaded) {
        auto& request = *static_cast<WebRequest*>(user);
        if (!request.m_Transfer) return 1;
        // Clamped before the conversion, since a negative count would turn into a huge unsigned
        // one. The downloaded count is ignored because OnBody adds up the bytes itself.
        request.m_DownloadTotal = static_cast<std::uint64_t>(std::max<curl_off_t>(0, downloadTotal));
        request.m_UploadTotal = static_cast<std::uint64_t>(std::max<curl_off_t>(0, uploadTotal));
        request.m_UploadedBytes = static_cast<std::uint64_t>(std::max<curl_off_t>(0, uploaded));
        (void)downloaded;
        return request.m_Transfer->abortRequested ? 1 : 0;
    }

    /// After the connection is made (the standard certificate checks passed)
    /// and before the request goes out: the request's own certificate check.
    static int OnConnected(void* user, char*, char*, int, int) {
        auto& request = *static_cast<WebRequest*>(user);
        if (!request.m_Transfer || request.m_Transfer->abortRequested) return CURL_PREREQFUNC_ABORT;
        WebRequest::Transfer& transfer = *request.m_Transfer;
        auto handler = request.m_Certificate;
        // Without a handler the standard verification switched on in SetUp decides alone.
        if (!handler) return CURL_PREREQFUNC_OK;
        const auto chain = PeerChain(transfer.easy);
        // A request that checks certificates never talks without one (no
        // plain http, also after a redirect).
        const bool accepted = !chain.empty() && handler->ValidateCertificate(chain);
        if (transfer.abortRequested) return CURL_PREREQFUNC_ABORT;
        if (!accepted) {
            // libcurl reports only that a callback aborted the transfer; the flag lets Step name
            // the certificate as the reason.
            transfer.certificateRefused = true;
            return CURL_PREREQFUNC_ABORT;
        }
        return CURL_PREREQFUNC_OK;
    }

    /// The final answer's status and headers (and its length) reach the
    /// handler once, before the first byte of the body. False when the
    /// handler's call aborted the request.
    static bool DeliverResponse(WebRequest& request) {
        WebRequest::Transfer& transfer = *request.m_Transfer;
        // Called from OnBody before the first block and from Step at the end, which covers answers
        // without a body; the flag lets only the first call through.
        if (transfer.responseDelivered) return true;
        transfer.responseDelivered = true;
        // A head without a valid code has status -1, which is stored as 0 so it does not read as
        // "no answer yet".
        request.m_ResponseCode = std::max<std::int64_t>(transfer.answer.status, 0);
        request.m_ResponseHeaders = transfer.answer.headers;
        auto handler = request.m_Download;
        if (!handler) return true;
        handler->ReceiveResponse(request.m_ResponseCode, request.m_ResponseHeaders);
        if (transfer.abortRequested) return false;
        if (auto header = request.GetResponseHeader("Content-Length"))
            if (auto length = ParseContentLength(*header)) {
                // Set before the call, so the handler can already rely on it there. A length that
                // does not parse is not passed on at all.
                handler->m_ContentLength = *length;
                handler->ReceiveContentLength(*length);
                if (transfer.abortRequested) return false;
            }
        return true;
    }

    /// Sets a request's easy handle up.
    static void SetUp(WebRequest& request) {
        WebRequest::Transfer& transfer = *request.m_Transfer;
        const std::string& method = request.m_Method;
        const std::string& url = request.m_Url;
        const WebHeaders& requestHeaders = request.m_RequestHeaders;
        const UploadHandler* upload = request.m_Upload.get();
        const double timeout = request.m_Timeout;
        const int redirectLimit = request.m_RedirectLimit;
        const bool checksCertificates = request.m_Certificate != nullptr;
        const auto settings = NetworkSettings::Current();
        CURL* easy = transfer.easy;
        Curl().easy_setopt(easy, CURLOPT_URL, url.c_str());
        // Step reads this pointer back from a finished easy handle to find the request it belongs
        // to.
        Curl().easy_setopt(easy, CURLOPT_PRIVATE, &request);
        Curl().easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer);
        // Keeps libcurl from using signals for its time-outs, which would affect the whole
        // process.
        Curl().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        Curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // The first URL was checked in Start, but a redirect's target is chosen by the server, so
        // libcurl has to apply the same rule to it.
        Curl().easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        Curl().easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        // The value 2 demands that the certificate carries the name of the host asked for;
        // VERIFYPEER alone checks only who issued it.
        Curl().easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!settings->m_CaFile.empty()) Curl().easy_setopt(easy, CURLOPT_CAINFO, settings->m_CaFile.c_str());
        // A resumed TLS session brings no certificates to check again.
        if (checksCertificates) Curl().easy_setopt(easy, CURLOPT_SSL_SESSIONID_CACHE, 0L);
        // With a limit of 0 following is switched off, so the redirect answer itself becomes the
        // result; following with MAXREDIRS at 0 would end in an error instead.
        Curl().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, redirectLimit > 0 ? 1L : 0L);
        Curl().easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(redirectLimit));
        Curl().easy_setopt(easy, CURLOPT_TIMEOUT_MS, WebTransferMilliseconds(timeout));
        Curl().easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, WebTransferMilliseconds(request.m_ConnectTimeout));
        Curl().easy_setopt(easy, CURLOPT_USERAGENT, settings->m_UserAgent.c_str());

        Curl().easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WebTransferCallbacks::OnHeader);
        Curl().easy_setopt(easy, CURLOPT_HEADERDATA, &request);
        Curl().easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebTransferCallbacks::OnBody);
        Curl().easy_setopt(easy, CURLOPT_WRITEDATA, &request);
        // libcurl calls the progress function only when NOPROGRESS is 0.
        Curl().easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        Curl().easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &WebTransferCallbacks::OnProgress);
        Curl().easy_setopt(easy, CURLOPT_XFERINFODATA, &request);
        Curl().easy_setopt(easy, CURLOPT_PREREQFUNCTION, &WebTransferCallbacks::OnConnected);
        Curl().easy_setopt(easy, CURLOPT_PREREQDATA, &request);

        if (method == WebRequest::kHttpVerbHEAD) {
            // NOBODY both sends HEAD and tells libcurl not to wait for the body that
            // Content-Length announces; replacing just the method word would leave it waiting.
            Curl().easy_setopt(easy, CURLOPT_NOBODY, 1L);
        } else if (method != WebRequest::kHttpVerbGET || upload) {
            // Replaces only the method word. A GET with a body needs it too, since the POSTFIELDS
            // set below would otherwise make it a POST.
            Curl().easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
        }
        if (upload) {
            transfer.body = upload->data();
            // The explicit size lets the body contain NUL bytes, at which libcurl would otherwise
            // stop counting. It does not copy POSTFIELDS, so the bytes must stay in place until
            // the transfer is over. An empty body is passed as "" because a null pointer makes
            // libcurl ask a read callback for the data.
            Curl().easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.body.size()));
            Curl().easy_setopt(easy, CURLOPT_POSTFIELDS,
                               transfer.body.empty() ? "" : reinterpret_cast<const char*>(transfer.body.data()));
        } else if (method == WebRequest::kHttpVerbPOST || method == WebRequest::kHttpVerbPUT) {
            // A POST or PUT without an upload handler still sends a body of length 0, so the
            // server does not wait for one.
            Curl().easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(0));
            Curl().easy_setopt(easy, CURLOPT_POSTFIELDS, "");
        }

        auto addHeader = [&transfer](const std::string& name, const std::string& value) {
            // libcurl drops "Name:" as a removal; "Name;" sends the name with an empty value.
            const std::string line = value.empty() ? name + ";" : name + ": " + value;
            transfer.headerList = Curl().slist_append(transfer.headerList, line.c_str());
        };
        for (const auto& [name, value] : requestHeaders) addHeader(name, value);
        if (upload || method == WebRequest::kHttpVerbPOST || method == WebRequest::kHttpVerbPUT) {
            // Without this header libcurl would label the body as a URL-encoded form. A type set
            // on the request wins, whatever the case of its name, then the upload handler's, then
            // the general binary type.
            if (!requestHeaders.contains("Content-Type")) {
                const std::string type =
                    upload && !upload->contentType().empty() ? upload->contentType() : "application/octet-stream";
                addHeader("Content-Type", type);
            }
            // No waiting for "100 Continue" before the body.
            if (!requestHeaders.contains("Expect"))
                transfer.headerList = Curl().slist_append(transfer.headerList, "Expect:");
        }
        // libcurl keeps the pointer and not a copy, so the list is complete before this call and
        // is freed only with the transfer.
        Curl().easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headerList);
    }

    /// Takes the transfer out of the multi handle. libcurl may still call
    /// the request's progress callback while it does, so the transfer stays
    /// in place meanwhile.
    static void Detach(WebRequest::Transfer& transfer) {
        // Lets callers detach without knowing whether the handle was ever added.
        if (!transfer.inMulti) return;
        Curl().multi_remove_handle(WebTransfersStatics().multi, transfer.easy);
        transfer.inMulti = false;
    }

    static std::vector<std::vector<std::uint8_t>> PeerChain(CURL* easy) {
        std::vector<std::vector<std::uint8_t>> chain;
        curl_tlssessioninfo* info = nullptr;
        // The chain stays empty on a plain http connection, with another TLS backend or without
        // the two OpenSSL functions; OnConnected then refuses the connection.
        if (Curl().easy_getinfo(easy, CURLINFO_TLS_SSL_PTR, &info) != CURLE_OK || !info ||
            info->backend != CURLSSLBACKEND_OPENSSL || !info->internals)
            return chain;
        if (!Curl().ssl_get_peer_cert_chain || !Curl().ssl_get0_peer_certificate) return chain;
        SSL* ssl = static_cast<SSL*>(info->internals);
        auto append = [&chain](X509* certificate) {
            unsigned char* der = nullptr;
            // With a null pointer i2d_X509 allocates the buffer itself, so the bytes are copied
            // out and the buffer freed. A failed encoding returns no positive length and adds
            // nothing.
            const int length = i2d_X509(certificate, &der);
            if (length > 0) chain.emplace_back(der, der + length);
            OPENSSL_free(der);
        };
        // On the client side this chain starts with the server's own certificate. When there is
        // none, that certificate is fetched alone. Both calls lend their result, so nothing is
        // released here.
        if (STACK_OF(X509)* peers = Curl().ssl_get_peer_cert_chain(ssl)) {
            for (int i = 0; i < sk_X509_num(peers); ++i) append(sk_X509_value(peers, i));
        } else if (X509* leaf = Curl().ssl_get0_peer_certificate(ssl)) {
            append(leaf);
        }
        return chain;
    }
};

namespace {

void ApplyWebTransferSettings(CURLM* multi) {
    const auto settings = NetworkSettings::Current();
    // Transfers beyond the cap wait inside libcurl. A negative setting becomes 0, which libcurl
    // takes as no cap. Start applies this for each transfer it sets up, so a changed setting takes
    // hold with the next one.
    Curl().multi_setopt(multi, CURLMOPT_MAX_TOTAL_CONNECTIONS,
                        static_cast<long>(std::max(0, settings->m_MaxParallelTransfers)));
}

void ForgetWebRequest(WebRequest& request) {
    auto& active = WebTransfersStatics().active;
    // May drop the last reference to the request, so callers that go on using it hold one of their
    // own.
    std::erase_if(active, [&](const std::shared_ptr<WebRequest>& held) { return held.get() == &request; });
}

}  // namespace

void WebTransfers::Start(const std::shared_ptr<WebRequest>& request) {
    EnsureWebTransfersStep();
    auto& state = WebTransfersStatics();
    request->m_Transfer = std::make_unique<WebRequest::Transfer>();
    WebRequest::Transfer& transfer = *request->m_Transfer;
    // Listed before the checks, so that a request that cannot start is still found by Step. Each
    // failure below is only noted; Step reports it in a later frame, outside SendWebRequest.
    state.active.push_back(request);
    if (InternetReachability::isOffline()) {
        transfer.failure = "Cannot connect to destination host (the network is offline)";
        return;
    }
    // Has to come before the URL check, which already calls into the library.
    if (!CurlLibrary::Get()) {
        transfer.failure = "Cannot connect to destination host (the network library is unavailable)";
        return;
    }
    if (auto problem = CheckWebRequestUrl(request->m_Url)) {
        transfer.failure = *problem;
        return;
    }
    transfer.easy = Curl().easy_init();
    if (!transfer.easy) {
        transfer.failure = "Out of memory";
        return;
    }
    WebTransferCallbacks::SetUp(*request);
    CURLM* multi = WebTransfersMulti();
    ApplyWebTransferSettings(multi);
    // Added now, run by the next step: nothing is called back inside SendWebRequest.
    if (!state.performing && Curl().multi_add_handle(multi, transfer.easy) == CURLM_OK) transfer.inMulti = true;
}

void WebTransfers::Release(WebRequest& request) {
    auto& state = WebTransfersStatics();
    // libcurl is still working with this handle, so everything stays in place; Step calls Release
    // again for the request, which is Done by then.
    if (state.performing && request.m_Transfer && request.m_Transfer->inMulti) return;  // after the libcurl call
    // Keeps the request alive to the end of this function, after the list has let go of it.
    auto keep = request.weak_from_this().lock();
    // The handle must leave the multi handle before the reset destroys it.
    if (request.m_Transfer) WebTransferCallbacks::Detach(*request.m_Transfer);
    request.m_Transfer.reset();
    if (auto handler = request.m_Download) {
        handler->OnRequestFinished(false);
        if (request.m_Disposed) {
            handler->Dispose();
            request.m_Download.reset();
            request.m_Upload.reset();
            request.m_Certificate.reset();
        }
    }
    ForgetWebRequest(request);
}

void WebTransfers::Step() {
    auto& state = WebTransfersStatics();
    // Requests sent from inside a callback of the last step join now.
    for (const auto& request : std::vector(state.active)) {
        // Picks up handles that were set up while libcurl was running, when Start could not add
        // them. Requests with a noted failure stay out.
        auto* transfer = request->m_Transfer.get();
        if (transfer && transfer->easy && !transfer->inMulti && !transfer->failure &&
            Curl().multi_add_handle(WebTransfersMulti(), transfer->easy) == CURLM_OK)
            transfer->inMulti = true;
    }
    if (state.multi) {
        int running = 0;
        state.performing = true;
        // Does what is possible without waiting and returns. The callbacks above run inside this
        // call.
        Curl().multi_perform(state.multi, &running);
        state.performing = false;
    }

    // What ended: requests that could not start, requests aborted from
    // inside a callback, and transfers libcurl reports done.
    std::vector<std::pair<std::shared_ptr<WebRequest>, CURLcode>> finished;
    // Gathered first and settled afterwards, because settling erases from the list and its
    // callbacks may send new requests. CURLE_OK only fills the place here: neither kind of entry
    // has its code read.
    for (const auto& request : state.active) {
        if (request->m_State == WebRequest::State::Done || (request->m_Transfer && request->m_Transfer->failure))
            finished.emplace_back(request, CURLE_OK);
    }
    int left = 0;
    while (state.multi) {
        CURLMsg* message = Curl().multi_info_read(state.multi, &left);
        if (!message) break;
        if (message->msg != CURLMSG_DONE) continue;
        WebRequest* owner = nullptr;
        Curl().easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
        // The pointer is only compared until a listed request matches it. Requests already Done
        // were gathered above and must not be entered twice.
        auto found = std::find_if(state.active.begin(), state.active.end(),
                                  [&](const auto& held) { return held.get() == owner; });
        if (found != state.active.end() && (*found)->m_State != WebRequest::State::Done)
            finished.emplace_back(*found, message->data.result);
    }

    for (auto& [request, code] : finished) {
        if (request->m_State == WebRequest::State::Done) {
            Release(*request);  // aborted inside a callback
            continue;
        }
        if (request->m_State != WebRequest::State::Sent || !request->m_Transfer) continue;
        // Detach comes before the move because libcurl may still call OnProgress, which looks for
        // the transfer in the request.
        WebTransferCallbacks::Detach(*request->m_Transfer);
        auto transfer = std::move(request->m_Transfer);
        ForgetWebRequest(*request);
        if (transfer->failure) {
            request->m_Transfer = std::move(transfer);
            if (request->m_Download) request->m_Download->OnRequestFinished(false);
            std::string failure = *request->m_Transfer->failure;
            request->m_Transfer.reset();
            request->Finish(WebRequestResult::ConnectionError, std::move(failure), true);
            continue;
        }

        WebRequestResult result = WebRequestResult::Success;
        std::string error;
        // The specific reasons are tested before the code: a refusal by one of the callbacks also
        // reaches libcurl as a failure, and its general text would hide the cause.
        if (transfer->certificateRefused) {
            result = WebRequestResult::ConnectionError;
            error = "Unable to complete SSL connection (the certificate handler refused the server's certificate)";
        } else if (transfer->refusal) {
            result = WebRequestResult::DataProcessingError;
            error = *transfer->refusal;
        } else if (transfer->handlerStopped) {
            result = WebRequestResult::DataProcessingError;
            const std::string& why = request->m_Download ? request->m_Download->error() : std::string();
            error = why.empty() ? "The download handler stopped the transfer" : why;
        } else if (code != CURLE_OK) {
            result = WebRequestResult::ConnectionError;
            error = DescribeCurlFailure(code, transfer->errorBuffer);
            // The first URL's scheme was checked in Start, so this code comes from a redirect.
            if (code == CURLE_UNSUPPORTED_PROTOCOL)
                Debug::LogError(std::string(kWebTransfersLogTag) +
                                "refused to follow a redirect: only http and https are fetched.");
        } else if (!transfer->answer.complete) {
            // The connection closed before the blank line that ends the head:
            // whatever arrived is no answer.
            result = WebRequestResult::ConnectionError;
            error = "The connection closed inside the answer's head";
        } else {
            // The whole body is here: the handler hears of it, and may still abort.
            request->m_Transfer = std::move(transfer);
            const bool delivered = WebTransferCallbacks::DeliverResponse(*request);
            transfer = std::move(request->m_Transfer);
            if (!delivered || request->m_State != WebRequest::State::Sent) continue;  // aborted by the handler
            if (auto handler = request->m_Download) {
                handler->m_Complete = true;
                handler->CompleteContent();
                // An abort inside CompleteContent has already finished the request with its own
                // result, which must not be overwritten.
                if (request->m_State != WebRequest::State::Sent) continue;
            }
            // The body has been delivered by now, so a 404 page can still be read from the
            // handler. A 302 with redirects switched off counts as a success.
            if (request->m_ResponseCode >= 400) {
                result = WebRequestResult::ProtocolError;
                error = transfer->answer.statusLine.empty() ? "HTTP/1.1 " + std::to_string(request->m_ResponseCode)
                                                            : transfer->answer.statusLine;
            }
        }
        transfer.reset();
        if (auto handler = request->m_Download) {
            std::string failed = handler->OnRequestFinished(result == WebRequestResult::Success);
            // The handler's closing error turns a success into a failure; a request that had
            // already failed keeps its first reason.
            if (!failed.empty() && result == WebRequestResult::Success) {
                result = WebRequestResult::DataProcessingError;
                error = std::move(failed);
            }
        }
        // OnRequestFinished may have aborted the request too, and Finish must not run a second
        // time.
        if (request->m_State != WebRequest::State::Sent) continue;
        request->Finish(result, std::move(error), true);
    }
    // The operations of the transfers still running show their progress.
    for (const auto& request : state.active)
        if (request->m_Operation) request->m_Operation->SetProgress(request->downloadProgress());
}

std::size_t WebTransfers::ActiveCount() { return WebTransfersStatics().active.size(); }

std::string WebTransfers::LoggableUrl(std::string_view text) {
    // Without the library the URL cannot be taken apart, and printing it whole would show its
    // query.
    if (!CurlLibrary::Get()) return "<URL not shown>";
    CURLU* url = Curl().url();
    std::string loggable = "<malformed URL>";
    if (Curl().url_set(url, CURLUPART_URL, std::string(text).c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK)
        loggable = LoggableCurlUrl(url);
    Curl().url_cleanup(url);
    return loggable;
}

bool WebTransfers::InsideTransfers() { return WebTransfersStatics().performing; }

void WebTransfers::WaitForActivity(int milliseconds) {
    auto& state = WebTransfersStatics();
    if (!state.multi || milliseconds <= 0) return;
    // With no handle in libcurl the poll would just sleep for the whole limit. Requests that
    // failed early or still have to join need the next Step, not a wait.
    const bool transferring = std::any_of(state.active.begin(), state.active.end(), [](const auto& request) {
        return request->m_Transfer && request->m_Transfer->inMulti;
    });
    if (!transferring) return;
    // Only waits for activity; the bytes are read and the callbacks made by the next Step.
    Curl().multi_poll(state.multi, nullptr, 0, milliseconds, nullptr);
}

void WebTransfers::AbortAll() {
    auto& state = WebTransfersStatics();
    // Loops over a copy because Abort leads to Release, which erases from the list.
    for (const auto& request : std::vector(state.active)) request->Abort();
    state.active.clear();
    // A fresh start: the connections kept open for reuse are closed too.
    if (state.multi && !state.performing) {
        Curl().multi_cleanup(state.multi);
        // Null makes the next transfer create a new multi handle.
        state.multi = nullptr;
    }
}

}  // namespace Engine
