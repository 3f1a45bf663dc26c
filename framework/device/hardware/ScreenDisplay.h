// The display the engine's screen describes, as the hardware registry hands
// it out: resolution and density from the screen, the physical size from
// both, and a content area kept between a minimum and a maximum aspect
// ratio; the safe part of that area and the cutouts come from the screen
// too, so tests set them there. Refresh re-reads the screen and raises AspectRatioChanged when the
// content area's ratio changed.
#pragma once

#include <memory>
#include <vector>

#include "engine/SystemInfo.h"
#include "framework/device/hardware/IHardwareService.h"

namespace Tamsel::Hardware {

class ScreenDisplay : public IDisplay {
public:
    /// Aspect ratios (width over height) the content area keeps to.
    ScreenDisplay(float minAspectRatio = 4.0f / 3.0f, float maxAspectRatio = 21.0f / 9.0f);

    DisplayResolution Resolution() const override;
    float DensityDpi() const override;
    float PhysicalSize() const override;
    Engine::Rect ContentArea() const override;
    Engine::Rect ContentSafeArea() const override;
    std::vector<Engine::Rect> Cutouts() const override;
    int DensityScale() const override;
    DisplayEvent& AspectRatioChanged() override { return m_AspectRatioChanged; }

    /// Re-reads the screen; raises AspectRatioChanged when the ratio moved.
    void Refresh();

private:
    float ContentRatio() const;

    float m_MinAspectRatio;
    float m_MaxAspectRatio;
    float m_LastRatio;
    DisplayEvent m_AspectRatioChanged;
};

/// A hardware registry holding the devices it is given; it captures the
/// engine's system memory size and device type when it is created.
class HardwareService : public IHardwareService {
public:
    HardwareService()
        : m_SystemMemorySize(Engine::SystemInfo::systemMemorySize()), m_DeviceType(Engine::SystemInfo::deviceType()) {}
    std::vector<std::shared_ptr<IDevice>> Devices() const override { return m_Devices; }
    int SystemMemorySize() const override { return m_SystemMemorySize; }
    Engine::DeviceType DeviceType() const override { return m_DeviceType; }
    void AddDevice(std::shared_ptr<IDevice> device) {
        if (device) m_Devices.push_back(std::move(device));
    }

private:
    std::vector<std::shared_ptr<IDevice>> m_Devices;
    int m_SystemMemorySize = 0;
    Engine::DeviceType m_DeviceType = Engine::DeviceType::Unknown;
};

}  // namespace Tamsel::Hardware
