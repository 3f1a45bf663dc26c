// Hardware registries for tests of the registry's readers: the generic
// registry over the engine's displays (with a permissions service of its
// own), registered in CoreServices, its main display given aspect limits;
// the display's per-frame check run until a screen change has been taken in
// (the change recorded, then the new aspect raised); and a registry that
// holds only the devices a test gives it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "framework/core/patterns/services/CoreServices.h"
#include "framework/device/hardware/GenericDisplay.h"
#include "framework/device/hardware/HardwareService.h"
#include "framework/device/permissions/PermissionsService.h"

namespace HardwareTesting {

/// A registry of the devices a test adds (AddDevice), with a fixed memory
/// size, device type, model and name.
class FixedHardwareService : public Tamsel::Hardware::IHardwareService {
public:
    explicit FixedHardwareService(int memory = 0, Engine::DeviceType type = Engine::DeviceType::Unknown)
        : m_Memory(memory), m_Type(type) {}

    std::string DeviceModel() const override { return "Test model"; }
    std::string DeviceName() const override { return "Test device"; }
    Engine::DeviceType DeviceType() const override { return m_Type; }
    int SystemMemorySize() const override { return m_Memory; }
    void SetSystemMemorySize(int megabytes) override { m_Memory = megabytes < 0 ? 0 : megabytes; }

protected:
    const DeviceList* DevicesOfKind(std::type_index kind) const override {
        const auto found = m_Devices.find(kind);
        return found == m_Devices.end() ? nullptr : &found->second;
    }
    void AddDeviceOfKind(std::type_index kind, std::shared_ptr<Tamsel::Hardware::IHardwareDevice> device) override {
        m_Devices[kind].push_back(std::move(device));
    }

private:
    std::map<std::type_index, DeviceList> m_Devices;
    int m_Memory;
    Engine::DeviceType m_Type;
};

/// The display takes in the screen as it is now: the size is recorded in
/// one check and the aspect raised in the next, as two frames would.
inline void Settle(Tamsel::Hardware::GenericDisplay& display) {
    display.CheckRenderingSize();
    display.CheckRenderingSize();
}

/// Registers the registry and answers its main display, kept between the aspects.
inline std::shared_ptr<Tamsel::Hardware::GenericDisplay> RegisterGenericHardware(float minAspectRatio = 4.0f / 3.0f,
                                                                                 float maxAspectRatio = 21.0f / 9.0f) {
    auto hardware =
        std::make_shared<Tamsel::Hardware::HardwareService>(std::make_shared<Tamsel::Platform::PermissionsService>());
    Tamsel::Core::CoreServices::Set<Tamsel::Hardware::IHardwareService>(hardware);
    auto display =
        std::dynamic_pointer_cast<Tamsel::Hardware::GenericDisplay>(hardware->GetDevice<Tamsel::Hardware::IDisplay>(0));
    display->SetMinAspectRatio(minAspectRatio);
    display->SetMaxAspectRatio(maxAspectRatio);
    Settle(*display);
    return display;
}

}  // namespace HardwareTesting
