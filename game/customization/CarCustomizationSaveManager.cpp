/*
 * Names, writes and tidies up the two parts of a car save, its pictures and its car file, which
 * are tied together only by sharing a save name. The expected order is SaveName, then
 * TakeSaveSnapshot, then SaveCar with the picture path the snapshot returned, and
 * DiscardLastSnapshot if the save fails. m_LastSnapshotFiles carries the picture paths from the
 * capture to the discard. RemoveUnfinishedSaves works without that memory: it recovers the save
 * name from each picture's file name and looks for the matching car file.
 */
#include "game/customization/CarCustomizationSaveManager.h"

#include <optional>
#include <system_error>

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/content/EnumNames.h"
#include "engine/render/Texture2D.h"
#include "framework/core/json/JsonValue.h"
#include "framework/core/json/TamselJson.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/device/images/ImageManager.h"
#include "game/customization/CarCapture.h"
#include "game/customization/CustomVehicleData.h"
#include "game/customization/CustomVehicleVisuals.h"
#include "game/framework/saving/FileSaveLoadHandler.h"

namespace Tamsel::Racing {

namespace {
constexpr std::string_view kSaveLogTag = "CarCustomizationSaveManager";

std::string TypeName(const CarCustomizationSaveManager::Visuals& visuals) {
    const auto& data = visuals.VehicleData();
    // Visuals without vehicle data are saved under the name of the NONE type.
    return std::string(Engine::EnumName(data ? data->VehicleType : GameEnums::eVehicleType::NONE));
}

std::string TextureName(const std::shared_ptr<Engine::Texture2D>& texture) {
    return texture ? texture->name() : std::string();
}

// Builds the one table behind both the saved file and CarFileText, so the two agree on members.
// The same snapshot path goes in under two keys.
Json::JsonObject CarFile(const CarCustomizationSaveManager::Visuals& visuals, std::string_view snapshotLocation) {
    using M = CarCustomizationSaveManager;
    Json::JsonObject table;
    table.Set(M::CustomCarIDKey, Json::JsonValue(TypeName(visuals)));
    table.Set(M::SideDecalTextureKey, Json::JsonValue(TextureName(visuals.SideDecalTexture())));
    table.Set(M::TopDecalTextureKey, Json::JsonValue(TextureName(visuals.TopDecalTexture())));
    table.Set(M::PrimaryColorKey, Json::JsonValue(visuals.PrimaryColor()));
    table.Set(M::WindowColorKey, Json::JsonValue(visuals.WindowColor()));
    table.Set(M::RimColorKey, Json::JsonValue(visuals.RimColor()));
    table.Set(M::SnapshotLocationKey, Json::JsonValue(snapshotLocation));
    table.Set(M::TrayImageKey, Json::JsonValue(snapshotLocation));
    return table;
}
}  // namespace

std::string CarCustomizationSaveManager::FormatTimeStamp(const Platform::DateTime& utc) {
    // Zero padding keeps the stamp at 19 characters, for example millisecond 7 as 007.
    // SaveNameOfSnapshot depends on this exact width and on the places of the underscores, so the
    // two must change together.
    return fmt::format("{:04}{:02}{:02}_{:02}{:02}{:02}_{:03}", utc.Year(), utc.Month(), utc.Day(), utc.Hour(),
                       utc.Minute(), utc.Second(), utc.Millisecond());
}

std::string CarCustomizationSaveManager::SaveName(const Visuals& visuals, const Platform::DateTime& utc) {
    return TypeName(visuals) + "_" + FormatTimeStamp(utc);
}

std::filesystem::path CarCustomizationSaveManager::SnapshotFolder() {
    return Engine::Application::persistentDataPath() / std::string(SNAPSHOTS_FOLDER);
}

std::string CarCustomizationSaveManager::TakeSaveSnapshot(CarCapture* carCapture, const Visuals& /*visuals*/,
                                                          std::string_view name) {
    if (carCapture == nullptr) return {};
    const CarCapture::CaptureResult result = carCapture->Capture(SnapshotFolder(), name);
    // The files are remembered before the result is checked, so that a capture that failed partway
    // can have its written pictures deleted.
    m_LastSnapshotFiles = result.Files;
    if (!result.Succeeded || result.Files.empty()) {
        DiscardLastSnapshot();
        return {};
    }
    // The record names the picture actually written, suffix and all.
    return result.Files.front().string();
}

std::string CarCustomizationSaveManager::CarFileText(const Visuals& visuals, std::string_view snapshotLocation) {
    return Json::TamselJson::JSONEncodeWithoutWhitespace(CarFile(visuals, snapshotLocation)).value_or(std::string());
}

Utilities::eFileSaveResult CarCustomizationSaveManager::SaveCar(const Visuals& visuals,
                                                                std::string_view snapshotLocation,
                                                                std::string_view name) {
    return Utilities::FileSaveLoadHandler::SaveFile(name, CarFile(visuals, snapshotLocation), {}, true, false);
}

void CarCustomizationSaveManager::DiscardLastSnapshot() {
    for (const std::filesystem::path& file : m_LastSnapshotFiles)
        Tamsel::Device::ImageManager::DeleteFileFromDisk(file.parent_path(), file.filename().string());
    // Clearing the list makes a second discard do nothing.
    m_LastSnapshotFiles.clear();
}

// Must not run between a snapshot and its SaveCar: the car file does not exist yet at that point,
// and the new pictures would be deleted as leftovers.
std::vector<std::filesystem::path> CarCustomizationSaveManager::RemoveUnfinishedSaves() {
    namespace fs = std::filesystem;
    const fs::path folder = SnapshotFolder();
    std::vector<fs::path> removed = Tamsel::Device::ImageManager::RemoveStaleTemporaries(folder);
    // In this mode only the stale temporaries are removed, and no picture is compared with the car
    // files.
    if (Utilities::FileSaveLoadHandler::IsPreSavedMapsEnabled()) return removed;
    const fs::path carFiles = Utilities::FileSaveLoadHandler::DefaultDeviceSaveFilesPath();
    std::error_code error;
    // The error code overloads end the scan quietly when the folder is missing or cannot be read,
    // instead of throwing.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string fileName = it->path().filename().string();
        const std::optional<std::string> save = SaveNameOfSnapshot(fileName);
        // A file not named like a snapshot is left alone.
        if (!save) continue;
        std::error_code statusError;
        // The status is that of the entry itself, so symbolic links and folders are skipped.
        if (!fs::is_regular_file(fs::symlink_status(it->path(), statusError))) continue;
        const fs::path carFile = carFiles / (*save + std::string(Utilities::FileSaveLoadHandler::FILE_EXTENSION));
        if (fs::exists(fs::symlink_status(carFile, statusError))) continue;
        if (Tamsel::Device::ImageManager::DeleteFileFromDisk(folder, fileName)) {
            Debugging::Detamsel::LogWarningFormat(kSaveLogTag, "Removed {0}: its car was never saved.",
                                                  it->path().string());
            removed.push_back(it->path());
        }
    }
    return removed;
}

// Tries each underscore as the start of the stamp, since a car type may contain underscores too.
// For A_B_ followed by a stamp and _Front.png, the text after the first underscore starts with B
// and fails. The stamp after the second runs from 4 to 22, and the first 23 characters are
// returned.
std::optional<std::string> CarCustomizationSaveManager::SaveNameOfSnapshot(std::string_view fileName) {
    // "<car type>_<yyyyMMdd_HHmmss_fff>" + ("_" + the anchor's suffix) + ".png"
    constexpr std::string_view extension = ".png";
    constexpr std::size_t stampSize = 19;
    if (!fileName.ends_with(extension)) return std::nullopt;
    auto isStamp = [](std::string_view text) {
        for (std::size_t i = 0; i < stampSize; ++i) {
            const bool separator = i == 8 || i == 15;
            if (separator ? text[i] != '_' : (text[i] < '0' || text[i] > '9')) return false;
        }
        return true;
    };
    for (std::size_t start = fileName.find('_'); start != std::string_view::npos;
         start = fileName.find('_', start + 1)) {
        const std::size_t stamp = start + 1;
        // Later underscores leave even less room, so the search can stop. The check also
        // guarantees isStamp a full 19 characters to read.
        if (stamp + stampSize > fileName.size() - extension.size()) break;
        if (!isStamp(fileName.substr(stamp, stampSize))) continue;
        const std::size_t after = stamp + stampSize;
        // The stamp must be followed by the extension or an underscore, so a longer run of digits
        // does not pass as a stamp.
        if (after != fileName.size() - extension.size() && fileName[after] != '_') continue;
        return std::string(fileName.substr(0, after));
    }
    return std::nullopt;
}

}  // namespace Tamsel::Racing
