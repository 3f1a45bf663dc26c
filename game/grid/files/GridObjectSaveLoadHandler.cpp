/*
 * Turns one grid object into its track file record and back. Saving goes two ways, SaveGridObject
 * as a table and WriteGridObjectSaveData as text; both draw on SavedComponentRecords and
 * PositiveEulerAngles and give the members in the same order, so a change to one has to be made in
 * the other. CreateGridObject loads by copying a template, running LoadGridObject on the copy,
 * initializing it and only then checking its place on the grid. Positions are stored relative to
 * the grid and rotations as local Euler angles. No state is kept here between calls.
 */
#include "game/grid/files/GridObjectSaveLoadHandler.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Instantiate.h"
#include "engine/math/Quaternion.h"
#include "framework/core/json/JsonTextWriter.h"
#include "framework/core/json/TamselJson.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/Grid.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectComponent.h"
#include "game/grid/GridObjectPlacement.h"
#include "game/grid/files/GridDataManager.h"
#include "game/grid/files/IGridStage.h"
#include "game/grid/files/TrackFileComponents.h"

namespace Tamsel::Racing::Grids {

using Debugging::Detamsel;

namespace {

constexpr std::string_view kGridObjectCloneSuffix = "(Clone)";
// Angles a hair below 0 or above 360 (float noise of a turn) are brought back into the range.
constexpr float kGridObjectEulerTolerance = 0.0057f;

/// The records the object's components save, under each one's full type
/// name in the order of its components (a name saved again keeps its place
/// and takes the later record, as a table's member does).
std::vector<std::pair<std::string_view, Json::JsonObjectPtr>> SavedComponentRecords(GridObject* gridObject) {
    // The list holds views of the names, so the text FullNameOf returns has to outlive it.
    std::vector<std::pair<std::string_view, Json::JsonObjectPtr>> records;
    for (const auto& ref : gridObject->GridObjectComponents()) {
        GridObjectComponent* component = ref.get();
        if (component == nullptr) continue;
        // A null record leaves no entry at all, so loading leaves that component as the template
        // made it.
        Json::JsonObjectPtr saved = component->Save();
        if (!saved) continue;
        const std::string_view name = TrackFileComponents::FullNameOf(component);
        if (name.empty()) {
            Detamsel::LogWarningFormat(GridObjectSaveLoadHandler::LOG_TAG,
                                       "A component of {0} saved a record no track file can name; dropped.",
                                       gridObject->ItemID());
            continue;
        }
        // Two components of one type share a name, and a JSON object should hold a name once. For
        // saved records A1, B, A2 the list ends as A2, B.
        const auto present =
            std::find_if(records.begin(), records.end(), [name](const auto& record) { return record.first == name; });
        if (present != records.end())
            present->second = std::move(saved);
        else
            records.emplace_back(name, std::move(saved));
    }
    return records;
}

/// Writes a vector as the next value: three numbers.
bool WriteVectorText(Json::JsonTextWriter& writer, Engine::Vector3 vector) {
    writer.BeginArray();
    // The && stops at the first number that cannot be written, but the array is closed all the
    // same, so the brackets stay paired.
    const bool written = writer.WriteNumber(vector.x) && writer.WriteNumber(vector.y) && writer.WriteNumber(vector.z);
    writer.EndArray();
    return written;
}

// A string is returned bare, without quotes; another value is given as its JSON text, so the
// number 42 becomes the text 42. A value that cannot be encoded gives empty text.
std::string GridObjectRecordValueText(const Json::JsonValue& value) {
    if (const std::string* text = value.TryString()) return *text;
    return Json::TamselJson::JSONEncode(value).value_or(std::string());
}

}  // namespace

// Adds a turn to an angle clearly below 0 and takes one off an angle at or near 360: -90 becomes
// 270 and 359.998 becomes about -0.002, while -0.003 stays as it is. A result can therefore sit a
// hair below 0. Just one turn is corrected, so the input is expected within a turn of the range.
Engine::Vector3 GridObjectSaveLoadHandler::PositiveEulerAngles(Engine::Vector3 angles) {
    auto fix = [](float angle) {
        if (angle < -kGridObjectEulerTolerance) angle += 360.0f;
        if (angle > 360.0f - kGridObjectEulerTolerance) angle -= 360.0f;
        return angle;
    };
    return {fix(angles.x), fix(angles.y), fix(angles.z)};
}

std::optional<Engine::Vector3> GridObjectSaveLoadHandler::ReadVector(const Json::JsonValue& value,
                                                                     std::string_view what) {
    // An explicit null is a valid zero vector, unlike the nullopt below, which makes the caller
    // leave the object as it is.
    if (value.IsNull()) return Engine::Vector3::zero;
    const Json::JsonArray* list = value.TryArray();
    // valid starts with the shape check and guards the loop, so list is not dereferenced when the
    // value is no array, and an array of two or four numbers is refused.
    bool valid = list != nullptr && list->size() == 3;
    float parts[3] = {0.0f, 0.0f, 0.0f};
    for (std::size_t i = 0; valid && i < 3; ++i) {
        const Json::JsonValue& part = (*list)[i];
        double number = 0.0;
        // Whole numbers are held as integers apart from doubles, so a vector such as [1, 2.5, 3]
        // needs both branches.
        if (const double* d = part.TryNumber())
            number = *d;
        else if (const std::int64_t* n = part.TryInteger())
            number = static_cast<double>(*n);
        else
            valid = false;
        // A finite double can still overflow the float of a position.
        valid = valid && std::isfinite(number) && std::fabs(number) <= 1.0e9;
        parts[i] = static_cast<float>(number);
    }
    if (!valid) {
        Detamsel::LogErrorFormat(LOG_TAG, "The {0} of a grid object record is not three numbers; it is skipped.", what);
        return std::nullopt;
    }
    return Engine::Vector3(parts[0], parts[1], parts[2]);
}

Json::JsonValue GridObjectSaveLoadHandler::WriteVector(Engine::Vector3 vector) {
    return Json::MakeArray({Json::JsonValue(vector.x), Json::JsonValue(vector.y), Json::JsonValue(vector.z)});
}

// A held object follows its container: when there is one, the container's answer decides and the
// object's own is not asked.
bool GridObjectSaveLoadHandler::IsGridObjectSavable(GridObject* gridObject) {
    if (gridObject == nullptr) return false;
    GridObject* container = gridObject->GetContainerGridObject();
    return (container != nullptr ? container : gridObject)->IsSavable();
}

// The null check sits in IsGridObjectSavable and has to stay first, because the two tests after it
// dereference the pointer.
bool GridObjectSaveLoadHandler::IsGridObjectRecorded(GridObject* gridObject) {
    // The stand-in's test is a virtual call: a failed downcast walks the
    // whole class hierarchy, once for every object of a save.
    return IsGridObjectSavable(gridObject) && !gridObject->IsProxy() && !gridObject->IsVehicle();
}

Json::JsonObjectPtr GridObjectSaveLoadHandler::GenerateGridObjectSaveData(GridObject* gridObject, const Grid* grid) {
    if (!IsGridObjectRecorded(gridObject)) return nullptr;
    return SaveGridObject(gridObject, grid);
}

// Filters less than GenerateGridObjectSaveData does: a placeholder or an unsavable object passed
// here directly still gets a record.
Json::JsonObjectPtr GridObjectSaveLoadHandler::SaveGridObject(GridObject* gridObject, const Grid* grid) {
    if (gridObject == nullptr || gridObject->IsVehicle()) return nullptr;
    // Without a grid the world position is stored as it is. With the grid at x 10 and the object
    // at x 14 the record holds 4, and loading adds the grid's position back, so a track can be
    // loaded onto a grid that stands elsewhere.
    const Engine::Vector3 origin = grid != nullptr ? grid->TilePosition() : Engine::Vector3::zero;
    auto record = Json::MakeObject();
    record->Reserve(4);
    record->Set(GRID_OBJECT_ID_KEY, gridObject->ItemID());
    record->Set(GRID_OBJECT_OFFSET_POSITION_KEY, WriteVector(gridObject->transform()->position() - origin));
    record->Set(GRID_OBJECT_ROTATION_KEY,
                WriteVector(PositiveEulerAngles(gridObject->transform()->localEulerAngles())));
    auto components = Json::MakeObject();
    for (auto& [name, saved] : SavedComponentRecords(gridObject)) components->Set(name, std::move(saved));
    // An object without saved components still gets this member, as an empty object; the text form
    // does the same.
    record->Set(GRID_OBJECT_COMPONENTS_DATA_KEY, components);
    return record;
}

// Expects an object that IsGridObjectRecorded accepts: the pointer is dereferenced unchecked and
// cars are not filtered out here.
bool GridObjectSaveLoadHandler::WriteGridObjectSaveData(Json::JsonTextWriter& writer, GridObject* gridObject,
                                                        const Grid* grid) {
    const Engine::Vector3 origin = grid != nullptr ? grid->TilePosition() : Engine::Vector3::zero;
    writer.BeginObject();
    writer.WriteKey(GRID_OBJECT_ID_KEY);
    writer.WriteText(gridObject->ItemID());
    writer.WriteKey(GRID_OBJECT_OFFSET_POSITION_KEY);
    bool written = WriteVectorText(writer, gridObject->transform()->position() - origin);
    writer.WriteKey(GRID_OBJECT_ROTATION_KEY);
    // The write stands left of && so that it runs even after a failure; with the operands swapped,
    // the key just written would be left without a value.
    written = WriteVectorText(writer, PositiveEulerAngles(gridObject->transform()->localEulerAngles())) && written;
    writer.WriteKey(GRID_OBJECT_COMPONENTS_DATA_KEY);
    writer.BeginObject();
    for (const auto& [name, saved] : SavedComponentRecords(gridObject)) {
        writer.WriteKey(name);
        // The dereference relies on SavedComponentRecords, which drops null records.
        written = writer.WriteObject(*saved) && written;
    }
    writer.EndObject();
    writer.EndObject();
    return written;
}

std::optional<std::string> GridObjectSaveLoadHandler::GetGridObjectID(const Json::JsonObject* record) {
    if (record == nullptr) return std::nullopt;
    const Json::JsonValue* value = record->Find(GRID_OBJECT_ID_KEY);
    // A member that is present but null is treated like a missing one.
    if (value == nullptr || value->IsNull()) return std::nullopt;
    return GridObjectRecordValueText(*value);
}

void GridObjectSaveLoadHandler::LoadGridObjectData(GridObject* gridObject, const Json::JsonObject& record,
                                                   const Grid* grid) {
    LoadGridObject(gridObject, record, grid);
}

// Applies what the record holds and leaves the rest alone, so a partial record is valid: a missing
// or unreadable position or rotation keeps the object's current one.
void GridObjectSaveLoadHandler::LoadGridObject(GridObject* gridObject, const Json::JsonObject& record,
                                               const Grid* grid) {
    if (gridObject == nullptr) return;
    Engine::Transform* transform = gridObject->transform();
    if (const Json::JsonValue* value = record.Find(GRID_OBJECT_OFFSET_POSITION_KEY)) {
        if (std::optional<Engine::Vector3> offset = ReadVector(*value, "position")) {
            Engine::Vector3 position = (grid != nullptr ? grid->TilePosition() : Engine::Vector3::zero) + *offset;
            // With a custom grid size loaded and a left bound above 0, x moves back by that many
            // columns: for an x of 12, a bound of 3 and a multiplier of 2 it becomes 12 - 3 * 2 =
            // 6. A bound of 0 or -1 moves nothing.
            if (const GridDataManager* data = RacingServices::Get<GridDataManager>();
                data != nullptr && data->LoadCustomGridSize && data->LeftOverrideBoundsColumn > 0)
                position.x -= static_cast<float>(data->LeftOverrideBoundsColumn) * data->TileSizeMultiplier();
            transform->setPosition(position);
        }
    }
    if (const Json::JsonValue* value = record.Find(GRID_OBJECT_ROTATION_KEY)) {
        if (std::optional<Engine::Vector3> euler = ReadVector(*value, "rotation"))
            transform->setLocalRotation(Engine::Quaternion::Euler(*euler));
    }
    const Json::JsonValue* componentsValue = record.Find(GRID_OBJECT_COMPONENTS_DATA_KEY);
    const Json::JsonObject* components = componentsValue != nullptr ? componentsValue->TryObject() : nullptr;
    // Position and rotation are already applied here, so a record without component data still
    // takes effect.
    if (components == nullptr) return;
    for (const auto& [name, value] : *components) {
        // The name comes from the file, so it is looked up among the known types before anything
        // is created. The log shows at most 128 characters of an unknown one.
        const TrackFileComponents::Factory make = TrackFileComponents::Find(name);
        if (make == nullptr) {
            Detamsel::LogErrorFormat(LOG_TAG, "The component record \"{0}\" of {1} names no track component; skipped.",
                                     name.substr(0, 128), gridObject->ItemID());
            continue;
        }
        if (!value.IsObject()) {
            Detamsel::LogErrorFormat(LOG_TAG, "The component record \"{0}\" of {1} is not an object; skipped.", name,
                                     gridObject->ItemID());
            continue;
        }
        GridObjectComponent* component = nullptr;
        // The first component of the type takes the record, so one the template already carries is
        // reused instead of doubled.
        for (const auto& ref : gridObject->GridObjectComponents())
            if (TrackFileComponents::IsOfType(ref.get(), name)) {
                component = ref.get();
                break;
            }
        if (component == nullptr) {
            // A type the object lacks gets a node of its own under the object's transform, named
            // after the type. The new component is added to the object before its record is
            // loaded.
            Engine::GameObject* node = Engine::GameObject::Create(name, transform);
            component = make(node);
            gridObject->AddGridObjectComponent(component, gridObject->IsInitialized(), false);
        }
        component->Load(value.AsObject());
    }
}

// The order of steps matters: the record is applied first, so initialization meets the loaded
// transform and components, and the grid check looks at the final position.
GridObject* GridObjectSaveLoadHandler::CreateGridObject(const Json::JsonObject& record, const Grid* grid,
                                                        const Engine::GameObject* asset, IGridStage* stage) {
    if (asset == nullptr) return nullptr;
    Engine::GameObject* copy = Engine::Instantiate(asset, nullptr, false);
    GridObject* gridObject = copy != nullptr ? copy->GetComponent<GridObject>() : nullptr;
    if (gridObject == nullptr) {
        // A copy without a GridObject would otherwise stay behind, as the caller gets only null
        // and has no pointer to it.
        if (copy != nullptr) Engine::Object::Destroy(copy);
        Detamsel::LogErrorFormat(LOG_TAG, "The asset {0} makes no grid object.", asset->name());
        return nullptr;
    }
    std::string name = copy->name();
    // Brings back the template's name: "Rock (Clone)" loses the suffix and then the space before
    // it, which gives "Rock". A name without the suffix is left untouched.
    if (const auto at = name.find(kGridObjectCloneSuffix); at != std::string::npos) {
        name.erase(at, kGridObjectCloneSuffix.size());
        while (!name.empty() && name.back() == ' ') name.pop_back();
        copy->setName(name);
    }
    LoadGridObject(gridObject, record, grid);
    // A null stage is allowed; the object is then initialized directly.
    if (stage != nullptr)
        stage->InitializeStageGridObject(gridObject, true);
    else
        gridObject->Initialize(nullptr, true);
    if (!GridObjectPlacement::IsGridObjectOnGrid(gridObject)) {
        const Engine::Vector3 at = gridObject->transform()->position();
        if (gridObject->Attributes().IsDestructible()) {
            Detamsel::LogErrorFormat(LOG_TAG,
                                     "The grid object {0} at ({1}, {2}, {3}) lies off the grid; it is not placed.",
                                     gridObject->ItemID(), at.x, at.y, at.z);
            // The message above reads the object's id, so it has to come before the destruction.
            GridObjectPlacement::TryDestroyGridObject(gridObject, true);
            return nullptr;
        }
        // An object the track cannot lose (the start piece) is put back on the grid by the placement rules.
        Detamsel::LogErrorFormat(
            LOG_TAG, "The grid object {0} at ({1}, {2}, {3}) lies off the grid; it is put back on the grid.",
            gridObject->ItemID(), at.x, at.y, at.z);
    }
    // Reached by objects on the grid and by indestructible ones off it, which this call has to
    // move back.
    GridObjectPlacement::HandleGridObjectPlacement(gridObject);
    return gridObject;
}

}  // namespace Tamsel::Racing::Grids
