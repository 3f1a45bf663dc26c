// The record of one grid object in a track file: "GridObjectID" (its item
// id), "GridObjectOffsetPosition" (its position minus the grid's, in world
// units), "GridObjectRotation" (its local rotation as Euler degrees, z then x
// then y, each in 0..360) and "GRID_OBJECT_COMPONENTS_DATA" (the records its
// components save, under each component's full type name). Only the
// component types of TrackFileComponents are made from a record; any other
// key is logged and skipped. A vector that is not three finite numbers is
// logged and leaves that aspect of the object as its template made it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Vector3.h"
#include "framework/core/json/JsonValue.h"

namespace Tamsel::Json {
class JsonTextWriter;
}

namespace Engine {
class GameObject;
}

namespace Tamsel::Racing {
class Grid;
class GridObject;
}  // namespace Tamsel::Racing

namespace Tamsel::Racing::Grids {

class IGridStage;

class GridObjectSaveLoadHandler {
public:
    static constexpr std::string_view GRID_OBJECT_ID_KEY = "GridObjectID";
    static constexpr std::string_view GRID_OBJECT_OFFSET_POSITION_KEY = "GridObjectOffsetPosition";
    static constexpr std::string_view GRID_OBJECT_ROTATION_KEY = "GridObjectRotation";
    static constexpr std::string_view GRID_OBJECT_COMPONENTS_DATA_KEY = "GRID_OBJECT_COMPONENTS_DATA";
    static constexpr std::string_view LOG_TAG = "GridObjectSaveLoadHandler";

    GridObjectSaveLoadHandler() = delete;

    /// The object's record, or null when it is not saved (not savable, a
    /// placeholder, a car).
    static Json::JsonObjectPtr GenerateGridObjectSaveData(GridObject* gridObject, const Grid* grid);
    /// Whether the object has a record in a track file (savable, no
    /// placeholder, no car).
    static bool IsGridObjectRecorded(GridObject* gridObject);
    /// Writes the record of a recorded object as the next value: the text of
    /// the table SaveGridObject gives. False when a value cannot be written.
    static bool WriteGridObjectSaveData(Json::JsonTextWriter& writer, GridObject* gridObject, const Grid* grid);
    static bool IsGridObjectSavable(GridObject* gridObject);
    /// The record of the object, or null for a car.
    static Json::JsonObjectPtr SaveGridObject(GridObject* gridObject, const Grid* grid);
    /// The record's item id as text; nothing for a null record or a missing
    /// member (a number or a boolean is given as its text).
    static std::optional<std::string> GetGridObjectID(const Json::JsonObject* record);

    /// Instantiates the template, restores it from the record, initializes it
    /// through the stage and places it by the placement rules; null when the
    /// template makes no grid object. An object that lies off the grid is
    /// logged and destroyed (null), unless it is indestructible: then the
    /// placement rules put it back on the grid.
    static GridObject* CreateGridObject(const Json::JsonObject& record, const Grid* grid,
                                        const Engine::GameObject* asset, IGridStage* stage);
    /// Restores position, rotation and component records of an existing object.
    static void LoadGridObjectData(GridObject* gridObject, const Json::JsonObject& record, const Grid* grid);
    static void LoadGridObject(GridObject* gridObject, const Json::JsonObject& record, const Grid* grid);

    /// Euler degrees each brought into 0..360 the way track files write them.
    static Engine::Vector3 PositiveEulerAngles(Engine::Vector3 angles);
    /// A track file's vector: three finite numbers, or null for (0, 0, 0);
    /// nothing (logged) for anything else.
    static std::optional<Engine::Vector3> ReadVector(const Json::JsonValue& value, std::string_view what);
    static Json::JsonValue WriteVector(Engine::Vector3 vector);
};

}  // namespace Tamsel::Racing::Grids
