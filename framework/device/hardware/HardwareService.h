// The hardware registry the hardware package registers: at construction it
// detects, kind after kind (accelerometer, battery, camera, compass,
// display, gyroscope, microphone, speaker, storage, photo library), the
// devices the engine reports, keeping an entry of none for a kind it finds
// nothing of. It looks for displays again when the engine's display list
// changes (disposing the displays it replaces) and for cameras and
// microphones when the permissions service reports a change of their
// permission. The platform registries (Android, iOS) detect the speaker,
// storage and photo library their own way.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/device/hardware/GenericDisplay.h"
#include "framework/device/hardware/IHardwareService.h"
#include "framework/device/hardware/IPhotoLibrary.h"
#include "framework/device/hardware/ISpeaker.h"
#include "framework/device/hardware/IStorage.h"
#include "framework/device/hardware/SensorDevices.h"
#include "framework/device/permissions/IPermissionsService.h"

namespace Tamsel::Hardware {

class HardwareService : public IHardwareService {
public:
    /// Detects the devices; a null permissions service raises
    /// ArgumentNullException("permissions").
    explicit HardwareService(std::shared_ptr<Platform::IPermissionsService> permissions);
    ~HardwareService() override;
    HardwareService(const HardwareService&) = delete;
    HardwareService& operator=(const HardwareService&) = delete;

    std::string DeviceModel() const override;
    std::string DeviceName() const override;
    Engine::DeviceType DeviceType() const override { return m_DeviceType; }
    int SystemMemorySize() const override { return _systemMemorySize; }
    void SetSystemMemorySize(int megabytes) override { _systemMemorySize = megabytes < 0 ? 0 : megabytes; }

    /// One line per kind in detection order with its device count, or
    /// "none" for a kind detection found nothing of: "IDisplay: 1".
    std::vector<std::string> DescribeDevices() const;

protected:
    template <typename T>
    using Detected = std::optional<std::vector<std::shared_ptr<T>>>;

    /// For the platform registries, which detect in their own constructor
    /// (DetectDevices), once their overrides are in place.
    struct DeferDetection {};
    HardwareService(std::shared_ptr<Platform::IPermissionsService> permissions, DeferDetection);
    void DetectDevices();

    virtual Detected<IAccelerometer> DetectAccelerometers();
    virtual Detected<IBattery> DetectBatteries();
    virtual Detected<ICamera> DetectCameras(const Platform::IPermissionsService& permissions);
    virtual Detected<ICompass> DetectCompasses();
    virtual Detected<IDisplay> DetectDisplays();
    virtual Detected<IGyroscope> DetectGyroscopes();
    virtual Detected<IMicrophone> DetectMicrophones(const Platform::IPermissionsService& permissions);
    virtual Detected<ISpeaker> DetectSpeakers();
    virtual Detected<IStorage> DetectStorage();
    virtual Detected<IPhotoLibrary> DetectPhotoLibrary();

    const DeviceList* DevicesOfKind(std::type_index kind) const override;
    void AddDeviceOfKind(std::type_index kind, std::shared_ptr<IHardwareDevice> device) override;

private:
    /// The devices of one kind: none (an entry of none) or a list.
    struct Entry {
        std::type_index kind;
        std::string name;
        std::optional<DeviceList> devices;
    };

    template <typename T>
    void Store(std::string name, Detected<T> detected);
    Entry* FindEntry(std::type_index kind);
    const Entry* FindEntry(std::type_index kind) const;

    void OnDisplaysUpdated();
    void OnPermissionUpdated(const std::shared_ptr<const Platform::Permission>& permission);
    /// Disposes the displays of the entry (they are being replaced).
    void DisposeDisplays();

    std::vector<Entry> _devices;  // every kind with an entry, in the order it got one
    std::shared_ptr<Platform::IPermissionsService> _permissions;
    int _systemMemorySize = 0;
    Engine::DeviceType m_DeviceType = Engine::DeviceType::Unknown;
};

}  // namespace Tamsel::Hardware
