// A hardware service for the sandbox's tests: one display of a given
// diagonal and resolution, a memory size and a device type.
#pragma once

#include <memory>
#include <vector>

#include "framework/device/hardware/IHardwareService.h"

namespace SandboxTesting {

/// A hardware service with one display of a given diagonal and resolution.
class FakeDisplay : public Tamsel::Hardware::IDisplay {
public:
    FakeDisplay(float inches, int width, int height) : m_Inches(inches), m_Width(width), m_Height(height) {}
    Tamsel::Hardware::DisplayResolution Resolution() const override { return {m_Width, m_Height}; }
    float DensityDpi() const override { return 326.0f; }
    float PhysicalSize() const override { return m_Inches; }
    Engine::Rect ContentArea() const override { return {}; }
    Engine::Rect ContentSafeArea() const override { return {}; }
    std::vector<Engine::Rect> Cutouts() const override { return {}; }
    int DensityScale() const override { return 2; }
    DisplayEvent& AspectRatioChanged() override { return m_Changed; }

private:
    float m_Inches;
    int m_Width;
    int m_Height;
    DisplayEvent m_Changed;
};

class FakeHardware : public Tamsel::Hardware::IHardwareService {
public:
    FakeHardware(std::shared_ptr<FakeDisplay> display, int memory, Engine::DeviceType type)
        : m_Display(std::move(display)), m_Memory(memory), m_Type(type) {}
    std::vector<std::shared_ptr<Tamsel::Hardware::IDevice>> Devices() const override {
        if (m_Display == nullptr) return {};
        return {m_Display};
    }
    int SystemMemorySize() const override { return m_Memory; }
    Engine::DeviceType DeviceType() const override { return m_Type; }

private:
    std::shared_ptr<FakeDisplay> m_Display;
    int m_Memory;
    Engine::DeviceType m_Type;
};

}  // namespace SandboxTesting
