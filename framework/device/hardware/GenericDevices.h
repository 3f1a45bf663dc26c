// The devices of the hardware registry over what the engine itself reports:
// the frame's input for the accelerometer, compass and gyroscope, the system
// information for the battery, processor and graphics device, the audio
// listener for the speaker, the reachability for the network adapter, and a
// drive (a folder's file system) for the storage. The generic photo library
// and microphone have nothing behind them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/device/hardware/IPhotoLibrary.h"
#include "framework/device/hardware/ISpeaker.h"
#include "framework/device/hardware/IStorage.h"
#include "framework/device/hardware/SensorDevices.h"

namespace Engine {
class Compass;
class Gyroscope;
}  // namespace Engine

namespace Tamsel::Hardware {

class GenericAccelerometer : public IAccelerometer {
public:
    Engine::Vector3 Acceleration() const override;
    /// One reading a frame.
    int EventCount() const override { return 1; }
    std::vector<AccelerationEvent> Events() const override { return {GetEvent(0)}; }
    AccelerationEvent GetEvent(int index) const override;
};

class GenericBattery : public IBattery {
public:
    float Level() const override;
    Engine::BatteryStatus Status() const override;
};

class GenericCompass : public ICompass {
public:
    /// A null compass raises ArgumentNullException("compass").
    explicit GenericCompass(Engine::Compass* compass);
    float HeadingAccuracy() const override;
    bool IsEnabled() const override;
    void SetIsEnabled(bool enabled) override;
    float MagneticHeading() const override;
    Engine::Vector3 RawVector() const override;
    double Timestamp() const override;
    float TrueHeading() const override;

private:
    Engine::Compass* m_Compass;  // the engine input's
};

class GenericCpu : public ICpu {
public:
    int Count() const override;
    int Frequency() const override;
    std::string Name() const override;
};

class GenericGpu : public IGpu {
public:
    int ID() const override { return 0; }
    bool IsMultiThreaded() const override { return false; }
    int MemorySize() const override;
    std::string Name() const override;
    int ShaderLevel() const override;
    /// The engine draws with its software rasteriser.
    std::string Type() const override { return "Software"; }
    bool UvStartsAtTop() const override { return false; }
    std::string Vendor() const override;
    int VendorID() const override { return 0; }
    std::string Version() const override;
};

class GenericGyroscope : public IGyroscope {
public:
    /// A null gyroscope raises ArgumentNullException("gyroscope").
    explicit GenericGyroscope(Engine::Gyroscope* gyroscope);
    Engine::Quaternion Attitude() const override;
    bool IsEnabled() const override;
    void SetIsEnabled(bool enabled) override;
    Engine::Vector3 Gravity() const override;
    Engine::Vector3 RotationRate() const override;
    Engine::Vector3 RotationRateUnbiased() const override;
    float UpdateInterval() const override;
    Engine::Vector3 UserAcceleration() const override;

private:
    Engine::Gyroscope* m_Gyroscope;  // the engine input's
};

/// A microphone that records nothing.
class GenericMicrophone : public IMicrophone {
public:
    /// A null id raises ArgumentNullException("id").
    explicit GenericMicrophone(const char* id);
    const std::string& ID() const { return m_ID; }
    std::shared_ptr<Engine::AudioClip> Audio() const override { return m_Audio; }
    bool IsRecording() const override { return false; }
    int RecordingPosition() const override { return 0; }
    void GetFrequencyRange(int& min, int& max) const override {
        min = 0;
        max = 1;
    }
    void StartRecording(bool, int, int) override {}
    void StopRecording(bool discardAudio) override {
        if (discardAudio) m_Audio.reset();
    }

private:
    std::string m_ID;
    std::shared_ptr<Engine::AudioClip> m_Audio;
};

class GenericNetworkAdapter : public INetworkAdapter {
public:
    bool IsInternetAvailable() const override { return true; }
    Engine::NetworkReachability Reachability() const override;
};

/// A photo library with no photos: it opens nothing and picks nothing; the
/// last selected photo is one shared 1x1 texture.
class GenericPhotoLibrary : public IPhotoLibrary {
public:
    ImageEvent& ImageSelected() override { return m_ImageSelected; }
    void OpenDeviceLibrary() override {}
    void SetPhotoGalleryImageMaxQuality(PhotoGalleryImageQuality) override {}
    std::shared_ptr<Engine::Texture2D> GetLastSelectedPhotoFromLibrary() override;

private:
    ImageEvent m_ImageSelected;  // never raised
    std::shared_ptr<Engine::Texture2D> m_Blank;
};

class GenericSpeaker : public ISpeaker {
public:
    /// The audio listener's volume.
    float Volume() const override;
    float VolumeRatio() const override { return 0.0f; }
    std::optional<std::string> AudioSource() const override { return std::nullopt; }
};

/// The storage of a drive: its free space and size (in the engine's editor
/// the free space reads as the largest value, so there is always room).
class GenericStorage : public IStorage {
public:
    /// A null drive raises ArgumentNullException("driveInfo").
    explicit GenericStorage(std::shared_ptr<const FolderStorage> drive);
    const std::shared_ptr<const FolderStorage>& Drive() const { return m_Drive; }
    std::int64_t AvailableFreeSpace() const override;
    std::int64_t TotalSize() const override { return m_Drive->TotalSize(); }

private:
    std::shared_ptr<const FolderStorage> m_Drive;
};

}  // namespace Tamsel::Hardware
