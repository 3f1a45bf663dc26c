/*
 * Keeps a texture with two pixels per grid tile, one in each half, and publishes it with lane
 * colours and UV bands as shader globals. Edits go to the CPU copy m_Pixels and reach the texture
 * through Upload, so several changes can share one upload. UpdateTrackConnection rebuilds the
 * first half from the valid race path. Separately, two vehicle lists track which lane is occupied,
 * and a lane's colour is reset when its last car leaves.
 */
#include "game/scenery/GridTextureHandler.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/Grid.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectHelper.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/files/GridLoader.h"
#include "game/tracks/road/TrackPathHelper.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/validation/RaceConfigurationManager.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

void GridTextureHandler::DescribeFields(Engine::FieldTable<GridTextureHandler>& fields) {
    fields.Field("m_NoCarTrackColor", &GridTextureHandler::m_NoCarTrackColor);
    fields.Field("m_NoCarTrackColorRacingMode", &GridTextureHandler::m_NoCarTrackColorRacingMode);
}

// Runs once. Without a grid handler no texture or anchors are made, but the handler still counts
// as initialized and the other globals are published.
void GridTextureHandler::Initialize() {
    if (m_IsInit) return;
    m_GridHandler = RacingServices::Get<GridHandler>();
    if (m_GridHandler.get() != nullptr) {
        CreateGridTexture();
        CreateLocators();
    }
    m_IsInit = true;
    PublishBands();
    Engine::Shader::SetGlobalColor(LANE_COLOR_LEFT, m_NoCarTrackColor);
    Engine::Shader::SetGlobalColor(LANE_COLOR_RIGHT, m_NoCarTrackColor);
    Engine::Shader::SetGlobalVector(NO_OFFSET_KEY, NO_OFFSET);
    Engine::Shader::SetGlobalVector(DEFAULT_OFFSET_KEY, DEFAULT_OFFSET);
    Engine::Shader::SetGlobalVector(GRID_MAP_OFFSET_KEY, GRID_MAP_OFFSET);
}

// The swap bounds are constants, while the paint bounds are computed here and written to the
// shared arrays before they are published.
void GridTextureHandler::PublishBands() {
    Engine::Shader::SetGlobalFloatArray(UV_SWAPS_LOWER_BOUNDS_KEY,
                                        {UV_SWAPS_LOWER_BOUNDS.begin(), UV_SWAPS_LOWER_BOUNDS.end()});
    Engine::Shader::SetGlobalFloatArray(UV_SWAPS_UPPER_BOUNDS_KEY,
                                        {UV_SWAPS_UPPER_BOUNDS.begin(), UV_SWAPS_UPPER_BOUNDS.end()});
    // Splits 0 to 1 into equal, adjoining bands. With 4 sets the band would be 0.25, and set 1
    // would run from 0.25 to 0.5.
    const float band = 1.0f / static_cast<float>(PAINT_SETS_PER_TEXTURE);
    for (int i = 0; i < PAINT_SETS_PER_TEXTURE; ++i) {
        UV_PAINT_SWAPS_LOWER_BOUNDS[i] = static_cast<float>(i) * band;
        UV_PAINT_SWAPS_UPPER_BOUNDS[i] = static_cast<float>(i + 1) * band;
    }
    Engine::Shader::SetGlobalFloatArray(UV_PAINT_LOWER_BOUNDS_KEY,
                                        {UV_PAINT_SWAPS_LOWER_BOUNDS.begin(), UV_PAINT_SWAPS_LOWER_BOUNDS.end()});
    Engine::Shader::SetGlobalFloatArray(UV_PAINT_UPPER_BOUNDS_KEY,
                                        {UV_PAINT_SWAPS_UPPER_BOUNDS.begin(), UV_PAINT_SWAPS_UPPER_BOUNDS.end()});
}

void GridTextureHandler::CreateGridTexture() {
    const Grid* grid = m_GridHandler->GetGrid();
    const int w = grid != nullptr ? grid->Attributes().m_GridWidth : 0;
    const int d = grid != nullptr ? grid->Attributes().m_GridDepth : 0;
    // An empty or missing grid leaves m_GridTexture null, which Upload and SetTextureToColor check
    // for.
    if (w <= 0 || d <= 0) return;
    // The texture is twice the grid's depth: the first w * d pixels hold track connection, and
    // paint starts after them. A grid of 10 by 8 gives 160 pixels with the paint offset at 80.
    m_PaintPixelOffset = w * d;
    m_GridTexture = std::make_shared<Engine::Texture2D>(w, 2 * d, Engine::TextureFormat::RGBA32, false, true);
    m_GridTexture->setName(std::string(GRID_TEXTURE_MAP_ID));
    // Point filtering keeps each tile's value separate; blending would mix neighbouring tiles.
    m_GridTexture->setFilterMode(Engine::FilterMode::Point);
    const std::size_t count = static_cast<std::size_t>(w) * 2 * d;
    m_GridTexture->SetPixels(std::vector<Engine::Color>(count, Engine::Color(0.0f, 1.0f, 0.0f, 1.0f)));
    m_GridTexture->Apply(false);
    m_GridTexture->SetPixels(std::vector<Engine::Color>(count, CLEAR_COLOR));
    m_GridTexture->Apply(false);
    Engine::Shader::SetGlobalTexture(GRID_TEXTURE_MAP_ID, m_GridTexture);
    // From here on m_Pixels is the working copy, and m_PixelCount is the bound for index checks.
    m_Pixels = m_GridTexture->GetPixels();
    m_PixelCount = static_cast<int>(m_Pixels.size());
}

// Marks two opposite corners of the grid collider and publishes their positions for the shaders.
void GridTextureHandler::CreateLocators() {
    const Engine::BoxCollider* collider = m_GridHandler->GridCollider();
    if (collider == nullptr) return;
    const Engine::Bounds bounds = collider->bounds();
    const Engine::Vector3 c = bounds.center;
    const Engine::Vector3 e = bounds.extents;
    Engine::Transform* parent = m_GridHandler->transform();
    Engine::GameObject* topLeft = Engine::GameObject::Create("TopLeft");
    // Left is the lowest x and top the highest z, at height 0. A centre of (5, 4) in x and z with
    // extents (5, 4) puts TopLeft at (0, 8) and BottomRight at (10, 0).
    topLeft->transform()->setPosition({c.x - e.x, 0.0f, c.z + e.z});
    topLeft->transform()->SetParent(parent, true);
    Engine::GameObject* bottomRight = Engine::GameObject::Create("BottomRight");
    bottomRight->transform()->setPosition({c.x + e.x, 0.0f, c.z - e.z});
    bottomRight->transform()->SetParent(parent, true);
    m_TopLeftAnchor = topLeft->transform();
    m_BottomRightAnchor = bottomRight->transform();
    const Engine::Vector3 top = topLeft->transform()->position();
    const Engine::Vector3 bottom = bottomRight->transform()->position();
    Engine::Shader::SetGlobalVector(GRID_TEXTURE_TOP_ANCHOR, {top.x, top.y, top.z, 0.0f});
    Engine::Shader::SetGlobalVector(GRID_TEXTURE_BOTTOM_ANCHOR, {bottom.x, bottom.y, bottom.z, 0.0f});
}

void GridTextureHandler::OnGameStart() {
    UpdateTrackConnection();
    GridLoader* loader = RacingServices::Get<GridLoader>();
    // Subscribes only while mechanics are still being initialized. CleanUp removes the same object
    // and method pair.
    if (loader != nullptr && !loader->AllMechanicsInitialized())
        loader->OnMechanicsInitialized().Add({this, &GridTextureHandler::UpdateTrackPaintColors});
}

// Rebuilds the connection half from nothing: clear, sort the objects, colour the connected ones,
// then the crossovers, and upload once at the end. Without a valid race path the half simply stays
// cleared.
void GridTextureHandler::UpdateTrackConnection() {
    // Stops at the halfway pixel so that the paint half survives.
    std::fill(m_Pixels.begin(), m_Pixels.begin() + m_PixelCount / 2, CLEAR_COLOR);
    m_ConnectedGridObject.clear();
    const auto* races = RacingServices::Get<RaceConfigurationManager>();
    const RacePath* validRacePath = races != nullptr ? races->ValidRacePath() : nullptr;
    const auto* manager = RacingServices::Get<GridObjectManager>();
    std::vector<GridObject*> crossovers;
    if (manager != nullptr && validRacePath != nullptr) {
        for (const Engine::Ref<GridObject>& snapping : manager->SnappingGridObjects()) {
            GridObject* gridObject = snapping.get();
            if (gridObject == nullptr) continue;
            const auto& pieces = gridObject->GetTrackPieceComponents(false, false);
            // An object with several track pieces is set aside, because its tiles get an explicit
            // on or off value below. An object with no pieces is never on the path and is skipped.
            if (pieces.size() > 1)
                crossovers.push_back(gridObject);
            else if (IsOnRacePath(pieces, *validRacePath))
                m_ConnectedGridObject.emplace_back(gridObject);
        }
    }
    GetAllTileIndexes(m_ConnectedGridObject, m_GridIndexes);
    UpdateColorAtIndexes(m_GridIndexes, GetColor(true), false);
    // Runs after the connected objects, so on a tile that both cover the crossover's value wins.
    if (validRacePath != nullptr) SetCrossoverTrackColours(crossovers, *validRacePath);
    Upload();
    m_PreviouslyConnectedGridObjects = m_ConnectedGridObject;
}

// True when at least one piece lies on the path. Components that are not track pieces fail the
// cast and do not count, and an empty list gives false.
bool GridTextureHandler::IsOnRacePath(const std::vector<GridObjectComponent*>& pieces, const RacePath& validRacePath) {
    return std::any_of(pieces.begin(), pieces.end(), [&validRacePath](GridObjectComponent* component) {
        const auto* piece = dynamic_cast<const TrackPieceComponent*>(component);
        return piece != nullptr && validRacePath.Contains(piece);
    });
}

void GridTextureHandler::GetAllTileIndexes(const std::vector<Engine::Ref<GridObject>>& gridObjects,
                                           std::vector<int>& indexes) const {
    // Cleared once, before the loop, as the helper adds each object's tiles to the same list.
    indexes.clear();
    for (const Engine::Ref<GridObject>& gridObject : gridObjects)
        GridObjectHelper::GetTileIndexes(gridObject.get(), indexes, m_GridHandler.get(), -1);
}

// Colours one crossover at a time, reusing m_GridIndexes as scratch space, so the list from
// UpdateTrackConnection is lost. The caller uploads.
void GridTextureHandler::SetCrossoverTrackColours(const std::vector<GridObject*>& crossoverGridObjects,
                                                  const RacePath& validRacePath) {
    for (GridObject* crossover : crossoverGridObjects) {
        m_GridIndexes.clear();
        GridObjectHelper::GetTileIndexes(crossover, m_GridIndexes, m_GridHandler.get(), -1);
        const bool on = IsOnRacePath(crossover->GetTrackPieceComponents(false, false), validRacePath);
        Engine::Color colour = CLEAR_COLOR;
        // Only green carries the connection; the other channels stay as in CLEAR_COLOR.
        colour.g = on ? TRACK_CONNECTION_ON : TRACK_CONNECTION_OFF;
        UpdateColorAtIndexes(m_GridIndexes, colour, false);
    }
}

// Sends the whole of m_Pixels, both halves, so its size must match the texture's.
void GridTextureHandler::Upload() {
    if (m_GridTexture == nullptr) return;
    m_GridTexture->SetPixels(m_Pixels);
    m_GridTexture->Apply(false);
}

// Enables one mode keyword and disables the other, so the two are not left on together. Does
// nothing before Initialize.
void GridTextureHandler::UpdateShaderKeywords(bool isBuilderMode) {
    if (!m_IsInit) return;
    Engine::Shader::EnableKeyword(isBuilderMode ? BUILDER_MODE_KEYWORD : RACING_MODE_KEYWORD);
    Engine::Shader::DisableKeyword(isBuilderMode ? RACING_MODE_KEYWORD : BUILDER_MODE_KEYWORD);
}

void GridTextureHandler::OnVehicleAttachedtoPath(VehicleComponent* vehicleComponent,
                                                 const Gameplay::Tracks::Track::TrackPath* path) {
    if (vehicleComponent == nullptr || path == nullptr) return;
    // Taken out of both lanes first, so a car is in at most one list even when it changes lanes.
    OnVehicleRemovedFromTrack(vehicleComponent);
    AddToLane(vehicleComponent, TrackPathHelper::IsLeftLane(path) ? m_LeftLaneVehicles : m_RightLaneVehicles);
}

void GridTextureHandler::OnVehicleRemovedFromTrack(VehicleComponent* vehicleComponent) {
    if (vehicleComponent == nullptr) return;
    RemoveFromLane(vehicleComponent, m_LeftLaneVehicles, LANE_COLOR_LEFT);
    RemoveFromLane(vehicleComponent, m_RightLaneVehicles, LANE_COLOR_RIGHT);
}

// Returns true only when this call emptied the lane, not whenever a car was removed. With two cars
// listed, the first removal returns false and leaves the colour; the second resets it and returns
// true.
bool GridTextureHandler::RemoveFromLane(VehicleComponent* car, std::vector<VehicleComponent*>& cars,
                                        std::string_view shaderColor) {
    const auto found = std::find(cars.begin(), cars.end(), car);
    if (found == cars.end()) return false;
    cars.erase(found);
    if (!cars.empty()) return false;
    Engine::Shader::SetGlobalColor(shaderColor, m_NoCarTrackColor);
    return true;
}

// Keeps a car from being listed twice; RemoveFromLane erases a single entry, so a duplicate would
// keep the lane occupied.
void GridTextureHandler::AddToLane(VehicleComponent* car, std::vector<VehicleComponent*>& carLane) {
    if (std::find(carLane.begin(), carLane.end(), car) == carLane.end()) carLane.push_back(car);
}

void GridTextureHandler::CleanUp() {
    if (m_GridTexture != nullptr) Engine::Object::Destroy(m_GridTexture.get());
    m_GridTexture = nullptr;
    if (GridLoader* loader = RacingServices::Get<GridLoader>())
        loader->OnMechanicsInitialized().Remove({this, &GridTextureHandler::UpdateTrackPaintColors});
}

// Points the shader global at the engine's black texture; m_GridTexture and m_Pixels are
// untouched.
void GridTextureHandler::ResetTextures() {
    Engine::Shader::SetGlobalTexture(GRID_TEXTURE_MAP_ID, Engine::Texture2D::blackTexture());
}

Engine::Color GridTextureHandler::GetColor(bool isConnected) {
    return isConnected ? Engine::Color(0.0f, TRACK_CONNECTION_ON, 0.0f, 0.0f) : CLEAR_COLOR;
}

void GridTextureHandler::UpdateColorAtIndexes(const std::vector<int>& indexes, Engine::Color color, bool applyTexture) {
    // Indexes outside the texture are skipped, so a list may hold tiles that lie off the grid.
    for (int index : indexes)
        if (index >= 0 && index < m_PixelCount) m_Pixels[static_cast<std::size_t>(index)] = color;
    if (applyTexture) Upload();
}

// Uploads the whole texture for one pixel; for many tiles, pass them together to
// UpdateColorAtIndexes.
void GridTextureHandler::UpdateColorAtIndex(int index, Engine::Color color) {
    UpdateColorAtIndexes({index}, color, true);
}

// Fills the texture without touching m_Pixels, so the next Upload brings the former contents back.
void GridTextureHandler::SetTextureToColor(Engine::Color color) {
    if (m_GridTexture == nullptr) return;
    m_GridTexture->SetPixels(
        std::vector<Engine::Color>(static_cast<std::size_t>(m_GridTexture->width()) * m_GridTexture->height(), color));
    m_GridTexture->Apply(false);
}

}  // namespace Tamsel::Racing
