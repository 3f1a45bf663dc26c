// The vertex colours a track piece's meshes carry for the grayscale track
// shader: red is the colour value of the piece's colour type (normal, jump,
// locked), green its offset value. Shared mesh assets are never touched:
// each coloured mesh filter shows a copy of its source mesh. A copy is made
// once per colour type and source mesh and shared by the handler's filters
// (a filter with an override colour of its own gets a private copy), a copy
// no filter shows any more is dropped, and the clean-up gives every filter
// its source mesh back and drops every copy.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class GameObject;
class Mesh;
class MeshFilter;
}  // namespace Engine

namespace Tamsel::Racing {

class AssetVisual;

class TrackColorHandler {
public:
#define RACING_TRACK_COLOR_TYPES(X) X(NORMAL_TRACK, 0) X(JUMP, 1) X(LOCKED, 2)
    ENGINE_NESTED_ENUM(eTrackColorType, int, RACING_TRACK_COLOR_TYPES)

    /// The shader whose meshes are track meshes.
    static constexpr std::string_view TRACK_MESH_SHADER = "Rallux/RXStandardGrayscaleTrack";
    /// Appended to the source mesh's name for a copy.
    static constexpr std::string_view DUPLICATE_SUFFIX = "_TrackColorDuplicate";

    /// A red value of its own for the filter of that name, used once.
    struct sColourOverride {
        std::string MeshFilterName;  // the mesh filter's object name
        float VertexRed = 0.0f;      // the red to write instead of the type's
        bool m_AppliedOverride = false;

        bool AppliedOverride() const { return m_AppliedOverride; }
        static void DescribeFields(Engine::FieldTable<sColourOverride>& f);
    };

    /// The 8-bit colour value of a type (red channel): 91, 91, 128.
    static std::uint8_t TrackTypeToColor(eTrackColorType type);
    /// The 8-bit offset value of a type (green channel): 0, 0, 1.
    static std::uint8_t TrackTypeToOffset(eTrackColorType type);

    TrackColorHandler();
    TrackColorHandler(const TrackColorHandler& other);
    TrackColorHandler& operator=(const TrackColorHandler& other);
    ~TrackColorHandler();

    /// Colours the visual with the default colour type.
    void AssignTrackColor(const AssetVisual* assetVisual);
    /// Colours the visual's track meshes with the type, when the handler has
    /// overrides or the type is LOCKED in a puzzle scene; otherwise the meshes
    /// keep their authored colours.
    void AssignTrackColor(const AssetVisual* assetVisual, eTrackColorType colorType);
    /// The scene plays a puzzle, or a race started from one.
    static bool IsHandlerEnabled();
    /// Puts every coloured filter back on its source mesh and drops every copy.
    void CleanUp();

    eTrackColorType DefaultTrackColorType() const { return m_DefaultTrackColorType; }
    void SetDefaultTrackColorType(eTrackColorType type) { m_DefaultTrackColorType = type; }
    void SetForceDefaultTrackColor(bool value) { m_ForceDefaultTrackColor = value; }
    std::vector<sColourOverride>& ColourOverrides() { return m_ColourOverrides; }
    /// The copies the handler holds now.
    std::size_t InstantiatedMeshCount() const { return m_InstantiatedMeshes.size(); }

    static void DescribeFields(Engine::FieldTable<TrackColorHandler>& f);

private:
    /// One copy the handler made and what it was made from.
    struct sCopy {
        std::shared_ptr<Engine::Mesh> Mesh;
        std::shared_ptr<Engine::Mesh> Source;
        eTrackColorType Type = eTrackColorType::NORMAL_TRACK;
        bool Shared = false;  // listed for reuse by the type and source (no override colour)
    };

    /// The filter's next override red, marked applied; none without one.
    const sColourOverride* TakeOverride(std::string_view meshFilterName);
    sCopy* FindCopy(const Engine::Mesh* mesh);
    std::shared_ptr<Engine::Mesh> MakeCopy(const std::shared_ptr<Engine::Mesh>& source, eTrackColorType type,
                                           bool shared);
    /// Drops the copy when none of the coloured filters shows it.
    void ReleaseIfUnused(const Engine::Mesh* mesh);

    eTrackColorType m_DefaultTrackColorType = eTrackColorType::NORMAL_TRACK;
    bool m_ForceDefaultTrackColor = false;           // every request takes the default type
    std::vector<sColourOverride> m_ColourOverrides;  // may be empty
    /// The objects found to render with the track shader; it grows over the handler's life.
    std::vector<Engine::Ref<Engine::GameObject>> m_TrackMeshSceneNodes;
    /// The shared copies by colour type and source mesh.
    std::map<eTrackColorType, std::map<const Engine::Mesh*, std::shared_ptr<Engine::Mesh>>> m_SharedMeshes;
    /// Every copy the handler holds.
    std::vector<sCopy> m_InstantiatedMeshes;
    /// The filters the handler gave a copy.
    std::vector<Engine::Ref<Engine::MeshFilter>> m_ColouredFilters;
};

}  // namespace Tamsel::Racing
