// The office network's marker file: a GET over TLS of "/internaldevice.json"
// on the office host, sent only while the device reaches the internet through
// a local network (Wi-Fi), its certificate checked against the pinned key.
// RequestComplete tells whether it came back with status 200; off the local
// network, or without an office host, it is raised at once with false.
#pragma once

#include <memory>
#include <string>

#include "engine/Event.h"

namespace Engine {
class WebRequest;
}

namespace Tamsel::Authentication::Legacy {

class NetworkFileRequest : public std::enable_shared_from_this<NetworkFileRequest> {
public:
    static constexpr const char* kPath = "/internaldevice.json";

    /// `officeHost`: a host name with an optional port; `pinnedPublicKey`:
    /// the host's key (see CertificateHandler).
    NetworkFileRequest(std::string officeHost, std::string pinnedPublicKey);
    ~NetworkFileRequest();
    NetworkFileRequest(const NetworkFileRequest&) = delete;
    NetworkFileRequest& operator=(const NetworkFileRequest&) = delete;

    /// Raised once with whether the marker file was fetched.
    Tamsel::Event<bool> RequestComplete;

    /// Sends the request (the answer arrives in a later frame step).
    void Send();

private:
    void OnCompleted();

    std::string m_OfficeHost;
    std::string m_PinnedPublicKey;
    std::shared_ptr<Engine::WebRequest> m_Request;  // in flight, or the last one sent
};

}  // namespace Tamsel::Authentication::Legacy
