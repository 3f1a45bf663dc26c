/*
 * Answers device queries by asking the engine, or the given drive, at the moment of the call, so
 * readings are not cached here. Constructors that take a pointer refuse null, which lets the other
 * methods use it unchecked. The compass and gyroscope are plain pointers that are not owned and
 * must outlive the device using them; the drive is shared.
 */
#include "framework/device/hardware/GenericDevices.h"

#include <limits>

#include "engine/Application.h"
#include "engine/SystemInfo.h"
#include "engine/Time.h"
#include "engine/audio/AudioListener.h"
#include "engine/input/Input.h"
#include "engine/render/Texture2D.h"
#include "framework/core/Exceptions.h"

namespace Tamsel::Hardware {

Engine::Vector3 GenericAccelerometer::Acceleration() const { return Engine::Input::acceleration(); }

AccelerationEvent GenericAccelerometer::GetEvent(int index) const {
    // EventCount() is 1, so only index 0 passes; -1 and 1 both raise.
    if (index < 0 || index >= EventCount()) throw ArgumentOutOfRangeException("index");
    // The single event pairs the value Acceleration() returns with the length of the frame.
    return {Engine::Input::acceleration(), Engine::Time::deltaTime()};
}

// Passed on as the engine reports it, without clamping or scaling; the processor and graphics
// values below are treated the same way.
float GenericBattery::Level() const { return Engine::SystemInfo::batteryLevel(); }
Engine::BatteryStatus GenericBattery::Status() const { return Engine::SystemInfo::batteryStatus(); }

GenericCompass::GenericCompass(Engine::Compass* compass) : m_Compass(compass) {
    if (compass == nullptr) throw ArgumentNullException("compass");
}
float GenericCompass::HeadingAccuracy() const { return m_Compass->headingAccuracy(); }
bool GenericCompass::IsEnabled() const { return m_Compass->enabled(); }
// Switches the engine's own compass, so other users of that compass see the change too.
void GenericCompass::SetIsEnabled(bool enabled) { m_Compass->setEnabled(enabled); }
float GenericCompass::MagneticHeading() const { return m_Compass->magneticHeading(); }
Engine::Vector3 GenericCompass::RawVector() const { return m_Compass->rawVector(); }
double GenericCompass::Timestamp() const { return m_Compass->timestamp(); }
float GenericCompass::TrueHeading() const { return m_Compass->trueHeading(); }

int GenericCpu::Count() const { return Engine::SystemInfo::processorCount(); }
int GenericCpu::Frequency() const { return Engine::SystemInfo::processorFrequency(); }
std::string GenericCpu::Name() const { return Engine::SystemInfo::processorType(); }

int GenericGpu::MemorySize() const { return Engine::SystemInfo::graphicsMemorySize(); }
std::string GenericGpu::Name() const { return Engine::SystemInfo::graphicsDeviceName(); }
int GenericGpu::ShaderLevel() const { return Engine::SystemInfo::graphicsShaderLevel(); }
std::string GenericGpu::Vendor() const { return Engine::SystemInfo::graphicsDeviceVendor(); }
std::string GenericGpu::Version() const { return Engine::SystemInfo::graphicsDeviceVersion(); }

GenericGyroscope::GenericGyroscope(Engine::Gyroscope* gyroscope) : m_Gyroscope(gyroscope) {
    if (gyroscope == nullptr) throw ArgumentNullException("gyroscope");
}
Engine::Quaternion GenericGyroscope::Attitude() const { return m_Gyroscope->attitude(); }
bool GenericGyroscope::IsEnabled() const { return m_Gyroscope->enabled(); }
// As with the compass, this acts on the engine's shared gyroscope and not on a state of this
// object.
void GenericGyroscope::SetIsEnabled(bool enabled) { m_Gyroscope->setEnabled(enabled); }
Engine::Vector3 GenericGyroscope::Gravity() const { return m_Gyroscope->gravity(); }
Engine::Vector3 GenericGyroscope::RotationRate() const { return m_Gyroscope->rotationRate(); }
Engine::Vector3 GenericGyroscope::RotationRateUnbiased() const { return m_Gyroscope->rotationRateUnbiased(); }
float GenericGyroscope::UpdateInterval() const { return m_Gyroscope->updateInterval(); }
Engine::Vector3 GenericGyroscope::UserAcceleration() const { return m_Gyroscope->userAcceleration(); }

GenericMicrophone::GenericMicrophone(const char* id) {
    // Has to come before the assignment, since building a std::string from a null pointer is
    // undefined behaviour.
    if (id == nullptr) throw ArgumentNullException("id");
    m_ID = id;
}

Engine::NetworkReachability GenericNetworkAdapter::Reachability() const {
    return Engine::InternetReachability::internetReachability();
}

std::shared_ptr<Engine::Texture2D> GenericPhotoLibrary::GetLastSelectedPhotoFromLibrary() {
    // One blank texture for every caller, not a new one each call.
    if (m_Blank == nullptr) m_Blank = std::make_shared<Engine::Texture2D>(1, 1);
    // Callers share this one object, so a change one of them makes to the texture shows for the
    // others.
    return m_Blank;
}

float GenericSpeaker::Volume() const { return Engine::AudioListener::volume(); }

GenericStorage::GenericStorage(std::shared_ptr<const FolderStorage> drive) : m_Drive(std::move(drive)) {
    // Tests the member and not the parameter, which is empty after the move whatever was passed
    // in.
    if (m_Drive == nullptr) throw ArgumentNullException("driveInfo");
}

std::int64_t GenericStorage::AvailableFreeSpace() const {
    // The drive is not asked in the editor, while TotalSize() still reports its real size, so free
    // space can exceed the total there. Compare against this value instead of adding to it: one
    // byte more would overflow.
    if (Engine::Application::isEditor()) return std::numeric_limits<std::int64_t>::max();
    return m_Drive->AvailableFreeSpace();
}

}  // namespace Tamsel::Hardware
