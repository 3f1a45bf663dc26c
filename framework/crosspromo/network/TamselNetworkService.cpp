#include "framework/crosspromo/network/TamselNetworkService.h"

#include "engine/Application.h"

namespace Tamsel::Network {

namespace {

struct NetworkServiceState {
    bool ready = false;
    int totalNbInstall = 0;
};

NetworkServiceState& NetworkServiceStatics() {
    static NetworkServiceState s_State;
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Network.TamselNetworkService",
                                          [] { s_State = NetworkServiceState{}; });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}

}  // namespace

bool TamselNetworkService::IsReady() { return NetworkServiceStatics().ready; }
int TamselNetworkService::TotalNbInstall() { return NetworkServiceStatics().totalNbInstall; }

void TamselNetworkService::SetUserRecord(bool ready, int totalNbInstall) {
    NetworkServiceStatics() = NetworkServiceState{ready, totalNbInstall};
}

}  // namespace Tamsel::Network
