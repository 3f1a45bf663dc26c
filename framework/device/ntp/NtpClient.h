// The front end of the network time: callers ask for the time and are
// answered on the main thread, each handler once. Callers that ask while a
// query runs join it; the next ask after it answered or gave up starts a new
// one (a fresh look-up and attempt count).
#pragma once

#include <memory>

#include "engine/Event.h"
#include "framework/core/platform/DateTime.h"

namespace Tamsel::Ntp {

class NtpClientRequest;

class NtpClient {
public:
    static constexpr int AttemptCount = 5;

    using ResponseHandler = Tamsel::Delegate<void(Platform::DateTime)>;
    using TimeoutHandler = Tamsel::Delegate<void()>;

    NtpClient();
    ~NtpClient();
    NtpClient(const NtpClient&) = delete;
    NtpClient& operator=(const NtpClient&) = delete;

    /// Registers the handlers (a handler given again is held once) and starts
    /// a query unless one is running; `timeout` is each attempt's time-out
    /// in seconds. With no host in the settings nothing is asked.
    void RequestInternetTime(ResponseHandler onResponse, TimeoutHandler onTimeout, float timeout);
    /// Drops both handler lists and forgets the running query (which is not stopped).
    void ClearRequest();

    const std::shared_ptr<NtpClientRequest>& ActiveRequest() const { return _activeRequest; }

private:
    void OnResponseReceived(NtpClientRequest* request);
    void OnTimeoutElapsed();

    Tamsel::Event<Platform::DateTime> _responseReceived;
    Tamsel::Event<> _timeoutElapsed;
    std::shared_ptr<NtpClientRequest> _activeRequest;
};

}  // namespace Tamsel::Ntp
