/*
 * Fetches the marker file once and reports the outcome as a single bool through RequestComplete.
 * Send either raises false on the spot or starts a web request whose completion leads to
 * OnCompleted. Listeners must therefore be added before Send, and the object must already be owned
 * by a shared_ptr, because Send calls shared_from_this.
 */
#include "framework/telemetry/devices/legacy/NetworkFileRequest.h"

#include "engine/net/InternetReachability.h"
#include "engine/net/WebRequest.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/telemetry/devices/legacy/CertificateHandler.h"

namespace Tamsel::Authentication::Legacy {

namespace {
constexpr std::string_view kFileRequestLogTag = "NetworkFileRequest";
}

NetworkFileRequest::NetworkFileRequest(std::string officeHost, std::string pinnedPublicKey)
    : m_OfficeHost(std::move(officeHost)), m_PinnedPublicKey(std::move(pinnedPublicKey)) {}

NetworkFileRequest::~NetworkFileRequest() {
    // The request is null when Send was not called or stopped at one of its early checks.
    if (m_Request) m_Request->Dispose();
}

void NetworkFileRequest::Send() {
    if (Engine::InternetReachability::internetReachability() !=
        Engine::NetworkReachability::ReachableViaLocalAreaNetwork) {
        RequestComplete.Invoke(false);
        return;
    }
    if (m_OfficeHost.empty()) {
        Debugging::Detamsel::LogWarning(kFileRequestLogTag, "No office host is set: the marker file is not requested.");
        RequestComplete.Invoke(false);
        return;
    }
    m_Request = Engine::WebRequest::Get("https://" + m_OfficeHost + kPath);
    // The handler is attached before sending, so that it is in place when the TLS connection is
    // made.
    m_Request->setCertificateHandler(std::make_shared<CertificateHandler>(m_PinnedPublicKey));
    const auto operation = m_Request->SendWebRequest();
    // The request holds this object until it ends.
    operation->completed.Add(Tamsel::Delegate<void(Engine::AsyncOperation&)>(
        this, [self = shared_from_this()](Engine::AsyncOperation&) { self->OnCompleted(); }));
}

void NetworkFileRequest::OnCompleted() {
    // Both tests are needed: a 204 answer, for instance, may be a successful transfer but does not
    // count as the file.
    const bool success =
        m_Request && m_Request->result() == Engine::WebRequestResult::Success && m_Request->responseCode() == 200;
    if (m_Request && !success) {
        Debugging::Detamsel::LogFormat(kFileRequestLogTag, "The marker file was not fetched: {0} ({1}).",
                                       Engine::EnumToString(m_Request->result()), m_Request->responseCode());
    }
    RequestComplete.Invoke(success);
}

}  // namespace Tamsel::Authentication::Legacy
