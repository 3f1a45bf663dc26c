// The global shader values that describe the builder grid to the track and
// terrain shaders: a map texture one pixel per tile (grid width x twice its
// depth: the connection half, then the paint half), the grid's corners, the
// texture bands of the lanes and paint sets, the lane colours (the no-car
// colour while a lane holds no car) and the keyword that tells the builder
// view ("GRID_TEXTURE_MAP_ON") from the racing view ("GRID_TEXTURE_MAP_OFF").
// It keeps the cars of each lane and the map's pixel copy, whose connection
// half marks in green the tiles of the pieces on the valid race path.
#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "game/rendering/IGridTextureHandler.h"

namespace Engine {
class Texture2D;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class GridHandler;
class GridObject;
class GridObjectComponent;
class RacePath;

class GridTextureHandler : public Engine::Behaviour, public IGridTextureHandler {
public:
    static constexpr float TRACK_CONNECTION_ON = 1.0f;
    static constexpr float TRACK_CONNECTION_OFF = 0.0f;
    static constexpr float GRIND_CONNECTION_OFF = 0.5f;
    static constexpr float SHIFTED_ON = 0.25f;
    static constexpr float UNSHIFTED_ON = 0.75f;
    static constexpr std::string_view BUILDER_MODE_KEYWORD = "GRID_TEXTURE_MAP_ON";
    static constexpr std::string_view RACING_MODE_KEYWORD = "GRID_TEXTURE_MAP_OFF";
    static constexpr std::string_view GRID_TEXTURE_MAP_ID = "_GridTextureMap";
    static constexpr std::string_view GRID_TEXTURE_TOP_ANCHOR = "_TopLeftGridMapPosition";
    static constexpr std::string_view GRID_TEXTURE_BOTTOM_ANCHOR = "_BottomRightGridMapPosition";
    static constexpr std::string_view LANE_COLOR_LEFT = "_LaneBColor";
    static constexpr std::string_view LANE_COLOR_RIGHT = "_LaneAColor";
    static constexpr std::string_view UV_SWAPS_LOWER_BOUNDS_KEY = "_LaneUVsLowerBounds";
    static constexpr std::string_view UV_SWAPS_UPPER_BOUNDS_KEY = "_LaneUVsUpperBounds";
    static constexpr int PAINT_SETS_PER_TEXTURE = 6;
    static constexpr std::string_view UV_PAINT_LOWER_BOUNDS_KEY = "_PaintUVsLowerBounds";
    static constexpr std::string_view UV_PAINT_UPPER_BOUNDS_KEY = "_PaintUVsUpperBounds";
    static constexpr std::string_view NO_OFFSET_KEY = "_NoOffset";
    static constexpr std::string_view DEFAULT_OFFSET_KEY = "_GridMapDefaultOffset";
    static constexpr std::string_view GRID_MAP_OFFSET_KEY = "_GridMapPaintOffset";

    static constexpr Engine::Color CLEAR_COLOR{0.0f, 0.0f, 0.0f, 0.0f};
    static constexpr Engine::Vector4 NO_OFFSET{1.0f, 1.0f, 0.0f, 0.0f};
    static constexpr Engine::Vector4 DEFAULT_OFFSET{1.0f, 0.5f, 0.0f, 0.0f};
    static constexpr Engine::Vector4 GRID_MAP_OFFSET{1.0f, 0.5f, 0.0f, 0.5f};

    /// Once: the map and corners (with a grid handler), then the bands, lane
    /// colours and offsets.
    void Initialize() override;
    void OnGameStart() override;
    /// Paint marks: none are drawn.
    void UpdateTrackPaintColors() {}
    /// Marks the connection half anew: green 1 on the tiles of every placed
    /// piece on the valid race path (a crossover when any of its roads is),
    /// nothing elsewhere; then uploads the map.
    void UpdateTrackConnection() override;
    void UpdateShaderKeywords(bool isBuilderMode) override;
    void CleanUp() override;
    void OnVehicleAttachedtoPath(VehicleComponent* vehicleComponent,
                                 const Gameplay::Tracks::Track::TrackPath* path) override;
    void OnVehicleRemovedFromTrack(VehicleComponent* vehicleComponent) override;
    /// False when the car is not listed; else removes it and, with the lane
    /// now empty, sets the lane's colour to the no-car colour (true).
    bool RemoveFromLane(VehicleComponent* car, std::vector<VehicleComponent*>& cars, std::string_view shaderColor);
    static void AddToLane(VehicleComponent* car, std::vector<VehicleComponent*>& carLane);
    /// "_GridTextureMap" becomes the engine's black texture.
    static void ResetTextures();

    static Engine::Color GetColor(bool isConnected);
    /// Sets the copy at each index inside it; uploads only with `applyTexture`.
    void UpdateColorAtIndexes(const std::vector<int>& indexes, Engine::Color color, bool applyTexture);
    void UpdateColorAtIndex(int index, Engine::Color color);
    /// Empties `indexes`, then appends the tile index less one of every
    /// footprint cell of each object that is not optional.
    void GetAllTileIndexes(const std::vector<Engine::Ref<GridObject>>& gridObjects, std::vector<int>& indexes) const;
    /// Green 1 at the tiles of each crossover with a road on the path, else
    /// 0 (the other channels clear), in the copy only.
    void SetCrossoverTrackColours(const std::vector<GridObject*>& crossoverGridObjects, const RacePath& validRacePath);
    /// Fills the texture (not the copy) and uploads.
    void SetTextureToColor(Engine::Color color);
    void SetToAllConnected() { SetTextureToColor(Engine::Color(0.0f, 1.0f, 0.0f, 1.0f)); }
    void SetToClear() { SetTextureToColor(CLEAR_COLOR); }

    bool IsInitialized() const { return m_IsInit; }
    const std::shared_ptr<Engine::Texture2D>& GridTexture() const { return m_GridTexture; }
    const std::vector<Engine::Color>& Pixels() const { return m_Pixels; }
    int PaintPixelOffset() const { return m_PaintPixelOffset; }
    const std::vector<Engine::Ref<GridObject>>& ConnectedGridObjects() const { return m_ConnectedGridObject; }
    const std::vector<VehicleComponent*>& LeftLaneVehicles() const { return m_LeftLaneVehicles; }
    const std::vector<VehicleComponent*>& RightLaneVehicles() const { return m_RightLaneVehicles; }
    Engine::Transform* TopLeftAnchor() const { return m_TopLeftAnchor.get(); }
    Engine::Transform* BottomRightAnchor() const { return m_BottomRightAnchor.get(); }

    static void DescribeFields(Engine::FieldTable<GridTextureHandler>& fields);

protected:
    void OnDestroy() override { CleanUp(); }

private:
    void CreateGridTexture();
    void CreateLocators();
    void PublishBands();
    /// The pixel copy onto the map.
    void Upload();
    static bool IsOnRacePath(const std::vector<GridObjectComponent*>& pieces, const RacePath& validRacePath);

    std::array<float, 5> UV_SWAPS_LOWER_BOUNDS{0.0f, 0.2f, 0.4f, 0.6f, 0.789f};
    std::array<float, 5> UV_SWAPS_UPPER_BOUNDS{0.2f, 0.4f, 0.6f, 0.789f, 1.0f};
    std::array<float, PAINT_SETS_PER_TEXTURE> UV_PAINT_SWAPS_LOWER_BOUNDS{};
    std::array<float, PAINT_SETS_PER_TEXTURE> UV_PAINT_SWAPS_UPPER_BOUNDS{};
    bool m_IsInit = false;
    Engine::Ref<GridHandler> m_GridHandler;
    Engine::Ref<Engine::Transform> m_TopLeftAnchor;
    Engine::Ref<Engine::Transform> m_BottomRightAnchor;
    Engine::Color m_NoCarTrackColor = Engine::Color::white;            // a lane's colour without cars
    Engine::Color m_NoCarTrackColorRacingMode = Engine::Color::white;  // set in the scene; read by nothing
    std::shared_ptr<Engine::Texture2D> m_GridTexture;
    std::vector<Engine::Color> m_Pixels;  // the map's pixel copy
    int m_PixelCount = 0;
    int m_PaintPixelOffset = 0;      // grid width x depth: the paint half's first pixel
    std::vector<int> m_GridIndexes;  // scratch tile indexes
    std::vector<Engine::Ref<GridObject>> m_ConnectedGridObject;
    std::vector<Engine::Ref<GridObject>> m_PreviouslyConnectedGridObjects;
    std::vector<VehicleComponent*> m_LeftLaneVehicles;
    std::vector<VehicleComponent*> m_RightLaneVehicles;
};

}  // namespace Tamsel::Racing
