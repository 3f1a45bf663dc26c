/*
 * Keeps one entry per device interface, keyed by its type, with an optional list of devices; no
 * list means the kind is not offered, which differs from an empty list. DetectDevices fills the
 * entries through the Detect functions and Store, then subscribes to display and permission
 * updates, whose handlers repeat single detections and replace the lists. Lookups hand out
 * pointers into these lists, so such a pointer should not be held across an update.
 */
#include "framework/device/hardware/HardwareService.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/SystemInfo.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "framework/core/Exceptions.h"
#include "framework/device/hardware/GenericDevices.h"

namespace Tamsel::Hardware {

// Once the delegated constructor has finished, the object counts as constructed, so if
// DetectDevices throws, the destructor still runs. The DeferDetection form leaves the detection to
// its user.
HardwareService::HardwareService(std::shared_ptr<Platform::IPermissionsService> permissions)
    : HardwareService(std::move(permissions), DeferDetection{}) {
    DetectDevices();
}

HardwareService::HardwareService(std::shared_ptr<Platform::IPermissionsService> permissions, DeferDetection)
    : _permissions(std::move(permissions)) {
    // A throw here skips the destructor, which may therefore use _permissions without a null test.
    if (_permissions == nullptr) throw ArgumentNullException("permissions");
}

HardwareService::~HardwareService() {
    // The handlers hold this, so they come off before anything is torn down. Displays are disposed
    // explicitly because others may share them and keep them alive, per-frame hooks included.
    Engine::Display::displaysUpdated.Remove({this, &HardwareService::OnDisplaysUpdated});
    _permissions->Updated().Remove({this, &HardwareService::OnPermissionUpdated});
    DisposeDisplays();
}

// The order of the Store calls is the order of the lines in DescribeDevices. The handlers are
// added last, when the entries they replace exist.
void HardwareService::DetectDevices() {
    Store<IAccelerometer>("IAccelerometer", DetectAccelerometers());
    Store<IBattery>("IBattery", DetectBatteries());
    Store<ICamera>("ICamera", DetectCameras(*_permissions));
    Store<ICompass>("ICompass", DetectCompasses());
    Store<IDisplay>("IDisplay", DetectDisplays());
    Store<IGyroscope>("IGyroscope", DetectGyroscopes());
    Store<IMicrophone>("IMicrophone", DetectMicrophones(*_permissions));
    Store<ISpeaker>("ISpeaker", DetectSpeakers());
    Store<IStorage>("IStorage", DetectStorage());
    Store<IPhotoLibrary>("IPhotoLibrary", DetectPhotoLibrary());
    m_DeviceType = Engine::SystemInfo::deviceType();
    SetSystemMemorySize(Engine::SystemInfo::systemMemorySize());
    Engine::Display::displaysUpdated.Add({this, &HardwareService::OnDisplaysUpdated});
    _permissions->Updated().Add({this, &HardwareService::OnPermissionUpdated});
}

std::string HardwareService::DeviceModel() const { return Engine::SystemInfo::deviceModel(); }
std::string HardwareService::DeviceName() const { return Engine::SystemInfo::deviceName(); }

// A kind without a list reads "IBattery: none", one with an empty list "IDisplay: 0".
std::vector<std::string> HardwareService::DescribeDevices() const {
    std::vector<std::string> lines;
    for (const Entry& entry : _devices)
        lines.push_back(entry.name + ": " + (entry.devices ? std::to_string(entry.devices->size()) : "none"));
    return lines;
}

// An existing entry is replaced in place, so it keeps its position and first name, but devices
// that AddDeviceOfKind put there are dropped.
template <typename T>
void HardwareService::Store(std::string name, Detected<T> detected) {
    std::optional<DeviceList> devices;
    if (detected) devices.emplace(detected->begin(), detected->end());
    if (Entry* entry = FindEntry(typeid(T))) {
        entry->devices = std::move(devices);
        return;
    }
    _devices.push_back({typeid(T), std::move(name), std::move(devices)});
}

HardwareService::Entry* HardwareService::FindEntry(std::type_index kind) {
    auto it = std::find_if(_devices.begin(), _devices.end(), [&](const Entry& entry) { return entry.kind == kind; });
    return it == _devices.end() ? nullptr : &*it;
}

const HardwareService::Entry* HardwareService::FindEntry(std::type_index kind) const {
    return const_cast<HardwareService*>(this)->FindEntry(kind);
}

// Null stands both for a kind with no entry and for an entry without a list; an empty list comes
// back as a pointer to it.
const IHardwareService::DeviceList* HardwareService::DevicesOfKind(std::type_index kind) const {
    const Entry* entry = FindEntry(kind);
    return entry != nullptr && entry->devices ? &*entry->devices : nullptr;
}

// An entry without a list gets one when its first device comes. Devices are compared by pointer,
// and adding the same one again does nothing.
void HardwareService::AddDeviceOfKind(std::type_index kind, std::shared_ptr<IHardwareDevice> device) {
    Entry* entry = FindEntry(kind);
    if (entry == nullptr) {
        _devices.push_back({kind, kind.name(), DeviceList{}});
        entry = &_devices.back();
    }
    if (!entry->devices) entry->devices.emplace();
    if (std::find(entry->devices->begin(), entry->devices->end(), device) == entry->devices->end())
        entry->devices->push_back(std::move(device));
}

void HardwareService::OnDisplaysUpdated() {
    // Must come first: Store drops the old list, and a display that somebody still holds would
    // otherwise keep its hook and its pointer to the engine's display.
    DisposeDisplays();
    Store<IDisplay>("IDisplay", DetectDisplays());
}

void HardwareService::OnPermissionUpdated(const std::shared_ptr<const Platform::Permission>& permission) {
    if (permission == nullptr) throw ArgumentNullException("permission");
    // Permissions are matched by identity, so one that is neither of these two changes nothing.
    if (permission == _permissions->Camera()) Store<ICamera>("ICamera", DetectCameras(*_permissions));
    if (permission == _permissions->Microphone()) Store<IMicrophone>("IMicrophone", DetectMicrophones(*_permissions));
}

void HardwareService::DisposeDisplays() {
    const DeviceList* displays = DevicesOfKind(typeid(IDisplay));
    if (displays == nullptr) return;
    // Displays of other classes are passed over. The disposed ones stay in the entry until Store
    // replaces its list.
    for (const auto& device : *displays)
        if (auto* display = dynamic_cast<GenericDisplay*>(device.get())) display->Dispose();
}

HardwareService::Detected<IAccelerometer> HardwareService::DetectAccelerometers() {
    if (!Engine::SystemInfo::supportsAccelerometer()) return std::nullopt;
    return std::vector<std::shared_ptr<IAccelerometer>>{std::make_shared<GenericAccelerometer>()};
}

HardwareService::Detected<IBattery> HardwareService::DetectBatteries() {
    if (!Engine::Application::isMobilePlatform()) return std::nullopt;
    return std::vector<std::shared_ptr<IBattery>>{std::make_shared<GenericBattery>()};
}

HardwareService::Detected<ICamera> HardwareService::DetectCameras(const Platform::IPermissionsService&) {
    // Seam: cameras of the device, offered once the camera permission is granted; the device camera package (subsystem 18).
    return std::nullopt;
}

HardwareService::Detected<ICompass> HardwareService::DetectCompasses() {
    if (!Engine::Application::isMobilePlatform()) return std::nullopt;
    return std::vector<std::shared_ptr<ICompass>>{std::make_shared<GenericCompass>(&Engine::Input::compass())};
}

// Gives an empty list, not none, when the engine has no display. The order is the engine's, and
// building each display already adds its per-frame hook.
HardwareService::Detected<IDisplay> HardwareService::DetectDisplays() {
    std::vector<std::shared_ptr<IDisplay>> displays;
    for (Engine::Display* display : Engine::Display::displays())
        displays.push_back(std::make_shared<GenericDisplay>(display));
    return displays;
}

HardwareService::Detected<IGyroscope> HardwareService::DetectGyroscopes() {
    if (!Engine::Input::isGyroAvailable()) return std::nullopt;
    return std::vector<std::shared_ptr<IGyroscope>>{std::make_shared<GenericGyroscope>(&Engine::Input::gyro())};
}

HardwareService::Detected<IMicrophone> HardwareService::DetectMicrophones(const Platform::IPermissionsService&) {
    // Seam: microphones of the device, offered once the microphone permission is granted; the device microphone package (subsystem 18).
    return std::nullopt;
}

HardwareService::Detected<ISpeaker> HardwareService::DetectSpeakers() {
    if (!Engine::SystemInfo::supportsAudio()) return std::nullopt;
    return std::vector<std::shared_ptr<ISpeaker>>{std::make_shared<GenericSpeaker>()};
}

HardwareService::Detected<IStorage> HardwareService::DetectStorage() {
    // The drive list of this machine: the file system of the app's data folder.
    return std::vector<std::shared_ptr<IStorage>>{
        std::make_shared<GenericStorage>(std::make_shared<const FolderStorage>())};
}

// Offered without a test of the platform, unlike the battery or the compass.
HardwareService::Detected<IPhotoLibrary> HardwareService::DetectPhotoLibrary() {
    return std::vector<std::shared_ptr<IPhotoLibrary>>{std::make_shared<GenericPhotoLibrary>()};
}

}  // namespace Tamsel::Hardware
