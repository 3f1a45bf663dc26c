/*
 * Holds the legacy check's shared state in one static object and answers from it whether the
 * current device is internal. UpdateStatus either starts a fetch of the marker file or raises
 * FileRequestComplete at once; a fetch ends in OnFileRequestComplete, which stores the result,
 * drops the request and raises the same event. Configure has to come before the UpdateStatus that
 * starts a fetch, because the host and key are read at that moment.
 */
#include "framework/telemetry/devices/legacy/Device.h"

#include "engine/Application.h"
#include "engine/Format.h"
#include "framework/telemetry/devices/legacy/AndroidDevice.h"
#include "framework/telemetry/devices/legacy/EditorDevice.h"
#include "framework/telemetry/devices/legacy/NetworkFileRequest.h"
#include "framework/telemetry/devices/legacy/iOSDevice.h"

namespace Tamsel::Authentication::Legacy {

namespace {

struct DeviceState {
    // Kept apart from the pointer so that a null device put in place by SetCurrentDevice stays
    // null and is not replaced by the platform's.
    bool deviceChosen = false;
    std::shared_ptr<IDevice> currentDevice;
    bool isConnectedToInternalNetwork = false;
    std::shared_ptr<NetworkFileRequest> fileRequest;  // in flight
    Tamsel::Event<> fileRequestComplete;
    std::string officeHost;
    std::string pinnedPublicKey;
};

// The hook is added once, on first use. It clears the listeners too, so a service that outlives a
// reset no longer hears updates unless it subscribes again.
DeviceState& State() {
    static DeviceState s_State;
    static const bool s_HookAdded = [] {
        Engine::Application::AddResetHook("Tamsel.Authentication.Legacy.Device", [] {
            s_State.deviceChosen = false;
            s_State.currentDevice.reset();
            s_State.isConnectedToInternalNetwork = false;
            s_State.fileRequest.reset();
            s_State.fileRequestComplete.Clear();
            s_State.officeHost.clear();
            s_State.pinnedPublicKey.clear();
        });
        return true;
    }();
    (void)s_HookAdded;
    return s_State;
}

std::shared_ptr<IDevice> DeviceOfPlatform() {
    switch (Engine::Application::platform()) {
        case Engine::RuntimePlatform::Android:
            return std::make_shared<AndroidDevice>();
        case Engine::RuntimePlatform::IPhonePlayer:
            return std::make_shared<iOSDevice>();
        default:
            return std::make_shared<EditorDevice>();
    }
}

const char* Text(bool value) { return value ? "True" : "False"; }

}  // namespace

std::shared_ptr<IDevice> Device::CurrentDevice() {
    DeviceState& state = State();
    if (!state.deviceChosen) {
        state.currentDevice = DeviceOfPlatform();
        state.deviceChosen = true;
    }
    return state.currentDevice;
}

void Device::SetCurrentDevice(std::shared_ptr<IDevice> device) {
    State().currentDevice = std::move(device);
    State().deviceChosen = true;
}

void Device::Configure(std::string officeHost, std::string pinnedPublicKey) {
    State().officeHost = std::move(officeHost);
    State().pinnedPublicKey = std::move(pinnedPublicKey);
}

bool Device::IsInternal() {
    const auto device = CurrentDevice();
    if (!device) return false;
    return device->IsInternal() || (device->UseNetworkValidation() && State().isConnectedToInternalNetwork);
}

void Device::SetIsInternal(bool value) {
    if (const auto device = CurrentDevice()) device->SetIsInternal(value);
}

Tamsel::Event<>& Device::FileRequestComplete() { return State().fileRequestComplete; }

bool Device::IsRequestInFlight() { return State().fileRequest != nullptr; }

void Device::LogStatus(const IDevice& device) {
    device.Log(Tamsel::Format("Internal - Device: {0}, Network: {1}", Text(device.IsInternal()),
                              Text(State().isConnectedToInternalNetwork)));
}

void Device::UpdateStatus() {
    const auto device = CurrentDevice();
    if (!device) return;
    LogStatus(*device);
    DeviceState& state = State();
    // No event is raised here: the fetch in flight raises it when it ends, for this caller too.
    if (state.fileRequest) return;
    if (!state.isConnectedToInternalNetwork && device->UseNetworkValidation()) {
        auto request = std::make_shared<NetworkFileRequest>(state.officeHost, state.pinnedPublicKey);
        // Stored before Send, so that an answer given inside Send finds the request and clears it;
        // stored afterwards, it would stay set and block later updates. The local pointer keeps
        // the request alive through that call.
        state.fileRequest = request;
        request->RequestComplete.Add(&Device::OnFileRequestComplete);
        request->Send();
        return;
    }
    state.fileRequestComplete.Invoke();
}

void Device::OnFileRequestComplete(bool success) {
    DeviceState& state = State();
    if (const auto device = CurrentDevice()) LogStatus(*device);
    // The result is stored and the request dropped before the event is raised, so a listener reads
    // the new answer and may call UpdateStatus without being turned away.
    state.isConnectedToInternalNetwork = success;
    state.fileRequest.reset();
    state.fileRequestComplete.Invoke();
}

}  // namespace Tamsel::Authentication::Legacy
