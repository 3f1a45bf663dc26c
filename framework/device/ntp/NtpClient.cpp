/*
 * Gathers handlers in two events and lets one request at a time answer them all. The request's
 * callback raises the matching event, then ClearRequest empties both and drops the request.
 */
#include "framework/device/ntp/NtpClient.h"

#include "framework/core/Exceptions.h"
#include "framework/device/ntp/NtpClientRequest.h"
#include "framework/device/ntp/NtpSettings.h"

namespace Tamsel::Ntp {

NtpClient::NtpClient() = default;

NtpClient::~NtpClient() = default;

void NtpClient::RequestInternetTime(ResponseHandler onResponse, TimeoutHandler onTimeout, float timeout) {
    const std::shared_ptr<const NtpSettings> settings = NtpSettings::Current();
    // Leaves before the handlers are added, so none is held for a query that does not start.
    if (!settings || settings->m_Host.empty()) return;
    _responseReceived.Add(std::move(onResponse));
    if (onTimeout) _timeoutElapsed.Add(std::move(onTimeout));
    // A caller that joins has its handlers added, but its time-out is ignored: the running request
    // keeps the one it began with.
    if (_activeRequest) return;
    auto request = std::make_shared<NtpClientRequest>(settings->m_Host, settings->m_Port);
    request->AttemptCountMax = AttemptCount;
    request->TimeoutDuration = timeout;
    request->ResponseReceived = [this](NtpClientRequest& answered) { OnResponseReceived(&answered); };
    request->SetTimeoutElapsed([this](NtpClientRequest&) { OnTimeoutElapsed(); });
    _activeRequest = request;
    request->Send();
}

// May run inside the request's own callback: NtpClientRequest::Update holds a reference until it
// returns.
void NtpClient::ClearRequest() {
    _responseReceived.Clear();
    _timeoutElapsed.Clear();
    _activeRequest.reset();
}

void NtpClient::OnResponseReceived(NtpClientRequest* request) {
    if (request == nullptr) throw ArgumentNullException("request");
    const Platform::DateTime result = request->Result();
    _responseReceived.Invoke(result);
    ClearRequest();
}

void NtpClient::OnTimeoutElapsed() {
    _timeoutElapsed.Invoke();
    ClearRequest();
}

}  // namespace Tamsel::Ntp
