// Saving a custom car: a PNG snapshot per capture anchor under the
// persistent data folder's "CustomCarSnapshots", and a compact JSON file of
// eight members in "SaveFiles", both named "<car type>_<UTC yyyyMMdd_HHmmss_fff>".
// Nothing reads these files back.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/patterns/singleton/Singleton.h"
#include "framework/core/platform/DateTime.h"
#include "game/framework/saving/FileSaveResult.h"

class CarCapture;

namespace CarCustomization::Vehicle {
class CustomVehicleVisuals;
}

namespace Tamsel::Racing {

class CarCustomizationSaveManager : public Patterns::Singleton::Singleton<CarCustomizationSaveManager> {
public:
    using Visuals = CarCustomization::Vehicle::CustomVehicleVisuals;

    static constexpr std::string_view TimeStampFormat = "yyyyMMdd_HHmmss_fff";
    static constexpr std::string_view CustomCarIDKey = "CustomCarID";
    static constexpr std::string_view SideDecalTextureKey = "SideDecalTexture";
    static constexpr std::string_view TopDecalTextureKey = "TopDecalTexture";
    static constexpr std::string_view PrimaryColorKey = "PrimaryColor";
    static constexpr std::string_view WindowColorKey = "WindowColor";
    static constexpr std::string_view RimColorKey = "RimColor";
    static constexpr std::string_view SnapshotLocationKey = "SnapshotLocation";
    static constexpr std::string_view TrayImageKey = "TrayImageKey";
    static constexpr std::string_view SNAPSHOTS_FOLDER = "CustomCarSnapshots";

    /// The time stamp of a UTC time, in fixed ASCII digits whatever the device's language.
    static std::string FormatTimeStamp(const Platform::DateTime& utc);
    /// "<car type>_<time stamp>": the name of both files of one save.
    static std::string SaveName(const Visuals& visuals, const Platform::DateTime& utc);
    static std::filesystem::path SnapshotFolder();

    /// Takes the snapshot named `name`; the full path of the first picture
    /// written (with its anchor's suffix), or "" when any picture could not
    /// be taken or written.
    std::string TakeSaveSnapshot(CarCapture* carCapture, const Visuals& visuals, std::string_view name);
    /// Writes the car's file named `name`, recording `snapshotLocation`.
    Utilities::eFileSaveResult SaveCar(const Visuals& visuals, std::string_view snapshotLocation,
                                       std::string_view name);
    /// Removes the pictures of the last snapshot taken (a save that failed
    /// after its snapshot keeps nothing).
    void DiscardLastSnapshot();
    /// At start-up: removes from the snapshots folder what a save killed
    /// midway left, the pictures' unfinished temporaries and the pictures of
    /// a save whose car file was never written. The paths removed.
    static std::vector<std::filesystem::path> RemoveUnfinishedSaves();
    /// The save name of a snapshot's file name; none for another name.
    static std::optional<std::string> SaveNameOfSnapshot(std::string_view fileName);

private:
    std::vector<std::filesystem::path> m_LastSnapshotFiles;
    /// The file's text: eight members, no white space.
    static std::string CarFileText(const Visuals& visuals, std::string_view snapshotLocation);
};

}  // namespace Tamsel::Racing
