// One network time query with up to AttemptCountMax attempts. An attempt
// looks the host up (once per request; later attempts reuse the addresses),
// sends the 48-byte client packet twice to address n mod count for attempt
// n over a connected UDP socket, and waits for one answer. Each completed
// step (the look-up, each send) gives the attempt a fresh TimeoutDuration,
// counted in scaled game time: at time scale 0 nothing times out.
//
// The look-up, the sends and the receive run on the engine's network
// worker. Their completions only publish: a usable answer stores its time,
// then raises its flag (atomics); a step or a failed answer is queued. The
// main thread polls once a frame (the update runner's callback) and does
// the rest there: attempt counts, retries, timer restarts and the callbacks.
// The socket of an attempt that timed out stays open: a late answer to it
// still completes the request. An answer that is not a usable server reply
// (a wrong mode, a kiss code, an unsynchronised source, a short datagram)
// fails its attempt like a socket error.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/net/IPAddress.h"
#include "framework/core/platform/DateTime.h"
#include "framework/core/utilities/Timer.h"

namespace Engine {
class UdpSocket;
}

namespace Tamsel::Ntp {

class NtpClientRequest : public std::enable_shared_from_this<NtpClientRequest> {
public:
    using Callback = std::function<void(NtpClientRequest&)>;

    NtpClientRequest(std::string hostName, int port);
    ~NtpClientRequest();
    NtpClientRequest(const NtpClientRequest&) = delete;
    NtpClientRequest& operator=(const NtpClientRequest&) = delete;

    /// Starts an attempt (ignored while one is running).
    void Send();
    /// Unhooks the poll, clears the flags and stops the timer.
    void Stop();
    /// The per-frame poll (main thread): hand-overs from the worker, the
    /// timer, then the outcome.
    void Update();

    Callback ResponseReceived;
    const Callback& TimeoutElapsed() const { return _timeoutElapsed; }
    void SetTimeoutElapsed(Callback callback) { _timeoutElapsed = std::move(callback); }
    int AttemptCountMax = 5;
    float TimeoutDuration = 1.0f;
    /// The answer's time (UTC) once one arrived.
    Platform::DateTime Result() const;

    /// Takes the addresses as the look-up's answer, so that no look-up is
    /// made (tests give several addresses this way).
    void SetIpAddresses(std::vector<Engine::IPAddress> addresses) { _ipAddresses = std::move(addresses); }
    /// Failed attempts so far.
    int AttemptCount() const { return _attemptCount; }
    bool IsRequestActive() const { return _isRequestActive; }
    const std::string& HostName() const { return _hostName; }
    int Port() const { return _port; }

private:
    /// What the worker hands to the main thread, shared with the completions
    /// so that a completion after the request has gone is harmless.
    struct Shared {
        enum class Kind { LookedUp, StepDone, AttemptFailed };
        struct Note {
            Kind kind;
            int attempt;
            std::vector<Engine::IPAddress> addresses;  // LookedUp only
            std::string error;                         // LookedUp only: empty on success
        };
        std::atomic<std::int64_t> resultTicks{0};
        std::atomic<bool> didReceiveResponse{false};
        std::mutex mutex;
        std::vector<Note> notes;
        void Post(Note note);
    };

    void StopAttempt();
    void OnTimeout();
    void OnAttemptFailed();
    void SendRequest();
    void TakeNotes();
    void CloseSockets();

    Utilities::Timer _timer;
    Callback _timeoutElapsed;
    int _attemptCount = 0;
    std::string _hostName;
    int _port;
    std::vector<Engine::IPAddress> _ipAddresses;
    bool _isRequestActive = false;
    bool _didTimeoutOccur = false;
    bool _isHooked = false;
    bool _isLookingUp = false;
    int _attempt = 0;  // the running attempt's number (counted from 1)
    std::shared_ptr<Shared> _shared;
    std::vector<std::shared_ptr<Engine::UdpSocket>> _sockets;  // every attempt's, open until the request ends
};

}  // namespace Tamsel::Ntp
