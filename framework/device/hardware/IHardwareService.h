// The hardware registry of the device in CoreServices: per kind of device
// (the device interface, never the device's class), the devices of that
// kind, looked up by index (TryGetDevice<IDisplay>(display) finds the main
// display), and the device's model, name, type and memory. A kind may have
// no entry, an entry of none (detection found nothing) or a list.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/SystemInfo.h"
#include "framework/core/Exceptions.h"
#include "framework/device/hardware/IDisplay.h"
#include "framework/device/hardware/IHardwareDevice.h"

namespace Tamsel::Hardware {

class IHardwareService {
public:
    using DeviceList = std::vector<std::shared_ptr<IHardwareDevice>>;

    virtual ~IHardwareService() = default;

    /// The engine's device model and name, read on each call.
    virtual std::string DeviceModel() const = 0;
    virtual std::string DeviceName() const = 0;
    /// The kind of device (handheld, desktop, ...) as the registry took it at start.
    virtual Engine::DeviceType DeviceType() const = 0;
    /// Megabytes of memory; a negative value set is stored as 0.
    virtual int SystemMemorySize() const = 0;
    virtual void SetSystemMemorySize(int megabytes) = 0;

    /// Adds the device under the kind T unless the kind already lists it
    /// (a null device raises ArgumentNullException("device")).
    template <typename T>
    void AddDevice(std::shared_ptr<T> device) {
        if (device == nullptr) throw ArgumentNullException("device");
        AddDeviceOfKind(typeid(T), std::static_pointer_cast<IHardwareDevice>(std::move(device)));
    }
    /// The device of kind T at `index`; null when the kind has no entry, an
    /// entry of none, or fewer devices. A negative index raises
    /// ArgumentOutOfRangeException("index").
    template <typename T>
    std::shared_ptr<T> GetDevice(int index) const {
        if (index < 0) throw ArgumentOutOfRangeException("index");
        const DeviceList* devices = DevicesOfKind(typeid(T));
        if (devices == nullptr || static_cast<std::size_t>(index) >= devices->size()) return nullptr;
        return std::static_pointer_cast<T>((*devices)[static_cast<std::size_t>(index)]);
    }
    /// Every device of kind T; none when the kind has no entry or an entry of none.
    template <typename T>
    std::optional<std::vector<std::shared_ptr<T>>> GetDevices() const {
        const DeviceList* devices = DevicesOfKind(typeid(T));
        if (devices == nullptr) return std::nullopt;
        std::vector<std::shared_ptr<T>> typed;
        typed.reserve(devices->size());
        for (const auto& device : *devices) typed.push_back(std::static_pointer_cast<T>(device));
        return typed;
    }
    /// GetDevice<T>(index) in `device`; true when it is not null.
    template <typename T>
    bool TryGetDevice(std::shared_ptr<T>& device, int index = 0) const {
        device = GetDevice<T>(index);
        return device != nullptr;
    }

protected:
    /// The list held under the kind; null for no entry or an entry of none.
    /// Every element is of the kind (AddDevice and detection see to it).
    virtual const DeviceList* DevicesOfKind(std::type_index kind) const = 0;
    /// Appends the device to the kind's list (made when missing) unless it is there.
    virtual void AddDeviceOfKind(std::type_index kind, std::shared_ptr<IHardwareDevice> device) = 0;
};

}  // namespace Tamsel::Hardware
