// The maker's network service, as far as the A/B-test module reads it.
// Stand-in: the network service's start-up, its user record and its install count.
// Until the network service lands it is never ready and counts no install;
// tests set both by hand.
#pragma once

namespace Tamsel::Network {

class TamselNetworkService {
public:
    TamselNetworkService() = delete;

    /// Whether the service has started and holds the user record.
    static bool IsReady();
    /// The user record's total number of installs of the maker's apps.
    static int TotalNbInstall();
    /// Sets both (tests and the network service itself).
    static void SetUserRecord(bool ready, int totalNbInstall);
};

}  // namespace Tamsel::Network
