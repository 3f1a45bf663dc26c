// The device kinds of the hardware registry that only report what the
// device has: accelerometer, battery, camera, compass, processor, graphics
// device, gyroscope, microphone and network adapter. The display, storage,
// speaker, photo library and stylus have headers of their own.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/SystemInfo.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/net/InternetReachability.h"
#include "framework/device/hardware/IHardwareDevice.h"

namespace Engine {
class AudioClip;
}

namespace Tamsel::Hardware {

/// One accelerometer reading and the seconds it covers.
struct AccelerationEvent {
    Engine::Vector3 acceleration;
    float deltaTime = 0.0f;
};

class IAccelerometer : public IHardwareDevice {
public:
    /// In g, as the frame's input has it.
    virtual Engine::Vector3 Acceleration() const = 0;
    virtual int EventCount() const = 0;
    virtual std::vector<AccelerationEvent> Events() const = 0;
    /// The event at the index; an index outside [0, EventCount) raises
    /// ArgumentOutOfRangeException("index").
    virtual AccelerationEvent GetEvent(int index) const = 0;
};

class IBattery : public IHardwareDevice {
public:
    /// 0 to 1; -1 without a battery.
    virtual float Level() const = 0;
    virtual Engine::BatteryStatus Status() const = 0;
};

/// A camera; no device of this kind is detected yet.
class ICamera : public IHardwareDevice {
public:
    virtual std::vector<Engine::Vector2Int> AvailableResolutions() const = 0;
    virtual std::string DepthCameraName() const = 0;
    virtual bool IsAutoFocusPointSupported() const = 0;
    virtual bool IsFrontFacing() const = 0;
    virtual std::string Kind() const = 0;
    virtual std::string Name() const = 0;
};

class ICompass : public IHardwareDevice {
public:
    virtual float HeadingAccuracy() const = 0;
    virtual bool IsEnabled() const = 0;
    virtual void SetIsEnabled(bool enabled) = 0;
    virtual float MagneticHeading() const = 0;
    virtual Engine::Vector3 RawVector() const = 0;
    virtual double Timestamp() const = 0;
    virtual float TrueHeading() const = 0;
};

class ICpu : public IHardwareDevice {
public:
    virtual int Count() const = 0;
    /// Megahertz.
    virtual int Frequency() const = 0;
    virtual std::string Name() const = 0;
};

class IGpu : public IHardwareDevice {
public:
    virtual int ID() const = 0;
    virtual bool IsMultiThreaded() const = 0;
    /// Megabytes.
    virtual int MemorySize() const = 0;
    virtual std::string Name() const = 0;
    virtual int ShaderLevel() const = 0;
    virtual std::string Type() const = 0;
    virtual bool UvStartsAtTop() const = 0;
    virtual std::string Vendor() const = 0;
    virtual int VendorID() const = 0;
    virtual std::string Version() const = 0;
};

class IGyroscope : public IHardwareDevice {
public:
    virtual Engine::Quaternion Attitude() const = 0;
    virtual bool IsEnabled() const = 0;
    virtual void SetIsEnabled(bool enabled) = 0;
    virtual Engine::Vector3 Gravity() const = 0;
    virtual Engine::Vector3 RotationRate() const = 0;
    virtual Engine::Vector3 RotationRateUnbiased() const = 0;
    virtual float UpdateInterval() const = 0;
    virtual Engine::Vector3 UserAcceleration() const = 0;
};

class IMicrophone : public IHardwareDevice {
public:
    virtual std::shared_ptr<Engine::AudioClip> Audio() const = 0;
    virtual bool IsRecording() const = 0;
    virtual int RecordingPosition() const = 0;
    virtual void GetFrequencyRange(int& min, int& max) const = 0;
    virtual void StartRecording(bool isLooping, int length, int sampleRate) = 0;
    virtual void StopRecording(bool discardAudio) = 0;
};

class INetworkAdapter : public IHardwareDevice {
public:
    virtual bool IsInternetAvailable() const = 0;
    virtual Engine::NetworkReachability Reachability() const = 0;
};

}  // namespace Tamsel::Hardware
