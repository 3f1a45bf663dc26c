#include "game/customization/CarCustomizationSaveManager.h"

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/content/EnumNames.h"
#include "engine/render/Texture2D.h"
#include "framework/core/json/JsonValue.h"
#include "framework/core/json/TamselJson.h"
#include "game/customization/CarCapture.h"
#include "game/customization/CustomVehicleData.h"
#include "game/customization/CustomVehicleVisuals.h"
#include "game/framework/saving/FileSaveLoadHandler.h"

namespace Tamsel::Racing {

namespace {
std::string TypeName(const CarCustomizationSaveManager::Visuals& visuals) {
    const auto& data = visuals.VehicleData();
    return std::string(Engine::EnumName(data ? data->VehicleType : GameEnums::eVehicleType::NONE));
}

std::string TextureName(const std::shared_ptr<Engine::Texture2D>& texture) {
    return texture ? texture->name() : std::string();
}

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
    if (!result.Succeeded || result.Files.empty()) return {};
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

}  // namespace Tamsel::Racing
