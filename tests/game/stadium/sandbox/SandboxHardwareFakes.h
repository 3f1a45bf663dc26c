// A hardware service for the sandbox's tests: one display of a given
// diagonal and resolution, a memory size and a device type.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Display.h"
#include "framework/device/hardware/GenericDisplay.h"
#include "tests/support/HardwareTesting.h"

namespace SandboxTesting {

/// A hardware service with one display of a given diagonal and resolution.
class FakeDisplay : public Tamsel::Hardware::GenericDisplay {
public:
    FakeDisplay(float inches, int width, int height)
        : GenericDisplay(&Engine::Display::main()), m_Inches(inches), m_Width(width), m_Height(height) {}
    Tamsel::Hardware::DisplayResolution Resolution() const override { return {m_Width, m_Height}; }
    float AspectRatio() const override { return static_cast<float>(m_Width) / static_cast<float>(m_Height); }
    float DensityDpi() const override { return 326.0f; }
    float PhysicalSize() const override { return m_Inches; }

private:
    float m_Inches;
    int m_Width;
    int m_Height;
};

class FakeHardware : public HardwareTesting::FixedHardwareService {
public:
    FakeHardware(std::shared_ptr<FakeDisplay> display, int memory, Engine::DeviceType type)
        : FixedHardwareService(memory, type) {
        if (display != nullptr) AddDevice<Tamsel::Hardware::IDisplay>(std::move(display));
    }
};

}  // namespace SandboxTesting
