// The authoring settings asset from which the track package's display values
// (handle size, label styles, the editor's path follower) are copied. Only
// the authoring tools have one; in the game GetInstance yields none.
#pragma once

#include <memory>
#include <string_view>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Tamsel::Racing {

class TrackConfigValues : public Engine::DataAsset {
public:
    static constexpr std::string_view ASSET_PATH = "Assets/Editor/ProjectSettings/TrackConfigValues.asset";

    float NormalHandleSize() const { return m_NormalHandleSize; }
    Engine::Color NormalLabelColour() const { return m_NormalLabelColour; }
    int NormalLabelFontSize() const { return m_NormalLabelFontSize; }
    Engine::Color BezierLabelColour() const { return m_BezierLabelColour; }
    int BezierLabelFontSize() const { return m_BezierLabelFontSize; }
    Engine::Vector3 PathTargetOffset() const { return m_PathTargetOffset; }
    Engine::Vector3 PathLookAt() const { return m_PathLookAt; }
    float PathSpeed() const { return m_PathSpeed; }
    float PathStartEndDistance() const { return m_PathStartEndDistance; }
    float PathFOV() const { return m_PathFOV; }

    /// The settings asset of the authoring tools: none unless a tool put one in place.
    static std::shared_ptr<const TrackConfigValues> GetInstance();
    /// Puts an asset in place for the authoring tools (null: none again).
    static void SetInstance(std::shared_ptr<const TrackConfigValues> instance);
    /// A new asset with the defaults.
    static std::shared_ptr<TrackConfigValues> CreateInstance() { return std::make_shared<TrackConfigValues>(); }

    /// Registers the type with the type registry (safe to repeat).
    static void RegisterType();
    static void DescribeFields(Engine::FieldTable<TrackConfigValues>& f);

private:
    float m_NormalHandleSize = 1.0f;
    Engine::Color m_NormalLabelColour{0.0f, 1.0f, 0.0f, 1.0f};
    int m_NormalLabelFontSize = 16;
    Engine::Color m_BezierLabelColour{1.0f, 1.0f, 1.0f, 1.0f};
    int m_BezierLabelFontSize = 16;
    Engine::Vector3 m_PathTargetOffset{0.0f, 0.5f, 0.0f};
    Engine::Vector3 m_PathLookAt{0.0f, 0.5f, 0.5f};
    float m_PathSpeed = 1.0f;
    float m_PathStartEndDistance = 1.0f;
    float m_PathFOV = 60.0f;
};

}  // namespace Tamsel::Racing
