/*
 * Runs one time query as a series of attempts, each looking up the host if no address is known,
 * then sending twice and receiving once on a new UDP socket. The asynchronous callbacks do not
 * touch the request: they hold its Shared block and either queue a note there or publish the time
 * in its atomics. Update, hooked to the update runner by Send, takes the notes, drives the timer
 * and ends the request with one of its two callbacks.
 */
#include "framework/device/ntp/NtpClientRequest.h"

#include <exception>
#include <utility>

#include "engine/Debug.h"
#include "engine/net/Dns.h"
#include "engine/net/UdpSocket.h"
#include "framework/core/utilities/UpdateRunner.h"
#include "framework/device/ntp/NtpDatagram.h"

namespace Tamsel::Ntp {

namespace {

constexpr const char* kLookUpWarning =
    "NtpClientRequest.GetHostEntryAsync: Caught SocketException. Cannot connect to server.";
constexpr const char* kSendWarning = "NtpClientRequest.SendRequest: Caught SocketException. Cannot connect to server.";
constexpr const char* kLookedUpWarning =
    "NtpClientRequest.OnHostEntryReceived: Caught SocketException. Cannot connect to server.";

}  // namespace

// Called from the asynchronous callbacks, possibly on a worker thread, hence the lock that
// TakeNotes shares.
void NtpClientRequest::Shared::Post(Note note) {
    std::lock_guard lock(mutex);
    notes.push_back(std::move(note));
}

NtpClientRequest::NtpClientRequest(std::string hostName, int port)
    : _hostName(std::move(hostName)), _port(port), _shared(std::make_shared<Shared>()) {
    _timer.OnDone = [this] { OnTimeout(); };
}

NtpClientRequest::~NtpClientRequest() {
    // The hooked handler points at this object, so it has to be removed before the object goes.
    if (_isHooked)
        Utilities::UpdateRunner::UpdateCallback().Remove(Tamsel::Event<>::Handler(this, &NtpClientRequest::Update));
    CloseSockets();
}

Platform::DateTime NtpClientRequest::Result() const {
    // The ticks outlast Stop, which clears only the answer flag, so the response callback can
    // still read them.
    return Platform::DateTime(_shared->resultTicks.load(std::memory_order_acquire), Platform::eDateTimeKind::Utc);
}

// Unlike StopAttempt, this also discards the answer flag; Update calls it once the request is
// over.
void NtpClientRequest::Stop() {
    StopAttempt();
    _shared->didReceiveResponse.store(false, std::memory_order_release);
}

void NtpClientRequest::StopAttempt() {
    if (_isHooked) {
        Utilities::UpdateRunner::UpdateCallback().Remove(Tamsel::Event<>::Handler(this, &NtpClientRequest::Update));
        _isHooked = false;
    }
    _isRequestActive = false;
    _didTimeoutOccur = false;
    _timer.Stop();
}

void NtpClientRequest::Send() {
    if (_isRequestActive) return;
    // An answer that came in meanwhile (a late one, to an attempt that timed
    // out) is kept: it completes the request at the next poll.
    StopAttempt();
    _isRequestActive = true;
    // Tags the notes of this attempt so that late ones can be told apart. It counts starts, while
    // _attemptCount counts failures: after one failure the second attempt runs with _attempt one
    // higher.
    ++_attempt;
    Utilities::UpdateRunner::UpdateCallback().Add(Tamsel::Event<>::Handler(this, &NtpClientRequest::Update));
    _isHooked = true;
    _timer.Start(TimeoutDuration);
    if (!_ipAddresses.empty()) {
        SendRequest();
        return;
    }
    if (_isLookingUp) return;  // the look-up of an earlier attempt is still out; its answer serves this one
    try {
        _isLookingUp = true;
        Engine::Dns::GetHostAddressesAsync(_hostName, [shared = _shared,
                                                       attempt = _attempt](const Engine::DnsResult& found) {
            shared->Post({Shared::Kind::LookedUp, attempt, found.addresses, found.ok() ? std::string() : found.error});
        });
    } catch (const std::exception& exception) {
        // No note will come to lower the flag, and left up it would keep later attempts from
        // looking the host up. This attempt ends by its time-out.
        _isLookingUp = false;
        Engine::Debug::LogError(std::string("NtpClientRequest.GetHostEntryAsync: ") + exception.what());
    }
}

void NtpClientRequest::SendRequest() {
    // Each failure moves on to the next address: with two addresses, failure counts 0, 1 and 2
    // pick entries 0, 1 and 0. The list must not be empty, which both callers check first.
    const Engine::IPAddress& address = _ipAddresses[static_cast<std::size_t>(_attemptCount) % _ipAddresses.size()];
    const Engine::IPEndPoint endPoint{address, static_cast<std::uint16_t>(_port)};
    std::string error;
    std::shared_ptr<Engine::UdpSocket> socket = Engine::UdpSocket::Open(address.family(), &error);
    if (!socket || !socket->Connect(endPoint, &error)) {
        // The attempt ends by its time-out.
        Engine::Debug::LogWarning(std::string(kSendWarning) + " (" + error + ")");
        if (socket) socket->Close();
        return;
    }
    _sockets.push_back(socket);
    const NtpDatagram request(NtpMode::Client, NtpVersion::V4, LeapSecondIndicator::NoWarning);
    std::vector<std::uint8_t> packet(request.Bytes().begin(), request.Bytes().end());
    const std::shared_ptr<Shared> shared = _shared;
    const int attempt = _attempt;
    // The answer: read on the worker, published there; a failure is queued.
    auto onReceived = [shared, attempt](const Engine::SocketResult& received) {
        // A reply that is too short or not usable fails the attempt at once instead of waiting for
        // the time-out; bytes beyond the datagram's size are ignored.
        if (received.ok() && received.data.size() >= NtpDatagram::Size) {
            const NtpDatagram answer(std::span<const std::uint8_t>(received.data.data(), NtpDatagram::Size));
            if (answer.IsUsableServerReply()) {
                const Platform::DateTime time = NtpDatagram::ToDateTime(answer.TransmitTimestamp());
                // The ticks go first: a reader that sees the flag with acquire order then also
                // sees them.
                shared->resultTicks.store(time.Ticks(), std::memory_order_release);
                shared->didReceiveResponse.store(true, std::memory_order_release);
                return;
            }
        }
        shared->Post({Shared::Kind::AttemptFailed, attempt, {}, {}});
    };
    // Sent twice; the receive waits after the second send.
    auto onSecondSent = [shared, attempt, socket, onReceived](const Engine::SocketResult& sent) {
        shared->Post({Shared::Kind::StepDone, attempt, {}, {}});
        if (!sent.ok()) return;  // the attempt runs into its time-out
        socket->ReceiveAsync(onReceived);
    };
    auto onFirstSent = [shared, attempt, socket, packet, onSecondSent](const Engine::SocketResult& sent) {
        shared->Post({Shared::Kind::StepDone, attempt, {}, {}});
        if (!sent.ok()) return;
        socket->SendAsync(packet, onSecondSent);
    };
    socket->SendAsync(packet, onFirstSent);
}

void NtpClientRequest::TakeNotes() {
    std::vector<Shared::Note> notes;
    {
        std::lock_guard lock(_shared->mutex);
        // Swapped out so that the notes are handled without the lock: handling one may start a
        // look-up or a send whose callback posts again, and the mutex is not recursive.
        notes.swap(_shared->notes);
    }
    for (Shared::Note& note : notes) {
        switch (note.kind) {
            case Shared::Kind::LookedUp:
                // The attempt number is not checked here, since addresses found for an earlier
                // attempt serve the current one too.
                _isLookingUp = false;
                if (!note.error.empty() || note.addresses.empty()) {
                    Engine::Debug::LogWarning(std::string(kLookUpWarning) + " (" + note.error + ")");
                    break;  // the attempt ends by its time-out
                }
                try {
                    _ipAddresses = std::move(note.addresses);
                    if (!_isRequestActive) break;
                    _timer.Start();
                    SendRequest();
                } catch (const std::exception& exception) {
                    Engine::Debug::LogWarning(std::string(kLookedUpWarning) + " (" + exception.what() + ")");
                }
                break;
            case Shared::Kind::StepDone:
                // Every completed send restarts the timer, so the time-out covers a step rather
                // than the whole attempt.
                if (note.attempt == _attempt && _isRequestActive) _timer.Start();
                break;
            case Shared::Kind::AttemptFailed:
                // A failure of an attempt that already timed out was counted then.
                if (note.attempt == _attempt && _isRequestActive) OnAttemptFailed();
                break;
        }
    }
}

// With a maximum of 5, failures one to four send again and the fifth gives up. The active flag has
// to drop first, or Send would return at once.
void NtpClientRequest::OnAttemptFailed() {
    ++_attemptCount;
    if (_attemptCount < AttemptCountMax) {
        _isRequestActive = false;
        Send();
    } else {
        // Only marked here; Update makes the callback after the notes and the timer are done.
        _didTimeoutOccur = true;
    }
}

void NtpClientRequest::OnTimeout() { OnAttemptFailed(); }

void NtpClientRequest::Update() {
    // A callback may let the request go: keep it alive until the poll ends.
    const std::shared_ptr<NtpClientRequest> keep = weak_from_this().lock();
    // Once an answer is in, notes and timer are left alone, so neither can start another attempt.
    if (!_shared->didReceiveResponse.load(std::memory_order_acquire)) {
        TakeNotes();
        _timer.Update();
    }
    // Read again because an answer may arrive while the notes are handled; tested before the
    // time-out, so an answer wins over giving up in the same poll.
    if (_shared->didReceiveResponse.load(std::memory_order_acquire)) {
        Stop();
        CloseSockets();
        // Moved to a local first, so it fires once and stays alive even if the callback drops the
        // request. The request is already unhooked and its sockets closed by then.
        Callback callback = std::move(ResponseReceived);
        ResponseReceived = nullptr;
        if (callback) callback(*this);
    } else if (_didTimeoutOccur) {
        Stop();
        CloseSockets();
        Callback callback = std::move(_timeoutElapsed);
        _timeoutElapsed = nullptr;
        if (callback) callback(*this);
    }
}

// Sockets of failed attempts stay open until the request ends or is destroyed, which lets a late
// answer still count.
void NtpClientRequest::CloseSockets() {
    for (const std::shared_ptr<Engine::UdpSocket>& socket : _sockets) socket->Close();
    _sockets.clear();
}

}  // namespace Tamsel::Ntp
