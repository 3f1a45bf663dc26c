// An animation clip: a name, a length in seconds, whether it loops, the
// named events at its times, and curves of named float channels that write
// animatable properties of components below the animated object. The
// animator plays clips for their timing and events; the clip animation
// component and sequence tracks sample their curves (see
// engine/motion/ClipBinding.h). Clips are assets, shared by everything that
// uses them; they are read from JSON resources or built in code.
//
//   { "name": "Chomp", "length": 1.5, "isLooping": false, "frameRate": 60,
//     "events": [ { "time": 0.4, "functionName": "OnBite", "stringParameter": "left" } ],
//     "curves": [ { "path": "Jaw", "type": "Transform", "property": "localPosition.y",
//                   "keys": [ [0, 0], [0.4, -0.2, 0, 0], [1.5, 0] ] } ] }
// (a key is [time, value, inTangent, outTangent], the tangents 0 when left out).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/content/FieldCodec.h"
#include "engine/math/AnimationCurve.h"

namespace Engine {

class GameObject;

/// One curve channel of a clip.
struct CurveBinding {
    std::string path;      // child path from the animated object ("" is the object itself)
    std::string type;      // registered component type name ("Transform")
    std::string property;  // channel name ("localPosition.x")
    AnimationCurve curve;
};

class AnimationClip : public Object {
public:
    /// A clip whose length follows its curves until a length is set.
    AnimationClip();
    explicit AnimationClip(std::string name);
    AnimationClip(std::string name, float length, bool isLooping = false);

    /// Seconds from the first frame to the last: the set length, or else the
    /// time of the last key of the curves (0 without curves).
    float length() const;
    /// Sets the length; a negative value goes back to the curves' span.
    void setLength(float seconds);
    /// True once a length was set rather than taken from the curves.
    bool hasExplicitLength() const { return m_Length >= 0.0f; }
    bool isLooping() const { return m_IsLooping; }
    void setIsLooping(bool looping) { m_IsLooping = looping; }
    float frameRate() const { return m_FrameRate; }
    void setFrameRate(float fps) { m_FrameRate = fps > 0.0f ? fps : 60.0f; }

    /// The events, ordered by time (events of equal time keep their order).
    const std::vector<AnimationEvent>& events() const { return m_Events; }
    /// Adds an event in time order; its time is kept inside [0, length].
    void AddEvent(AnimationEvent event);
    /// Replaces every event.
    void SetEvents(std::vector<AnimationEvent> events);
    /// True when some event sends this message.
    bool HasEvent(std::string_view functionName) const;

    /// How players continue past the end when they do not say otherwise.
    WrapMode wrapMode() const { return m_WrapMode; }
    void setWrapMode(WrapMode mode) { m_WrapMode = mode; }

    /// Sets the curve of a channel (replacing one of the same path, type and
    /// name); a curve without keys removes the channel.
    void SetCurve(std::string_view relativePath, std::string_view type, std::string_view property,
                  AnimationCurve curve);
    void ClearCurves();
    const std::vector<CurveBinding>& curves() const { return m_Curves; }
    /// Bumped by every change of the curves.
    unsigned version() const { return m_Version; }
    /// Writes every channel at `time` on the tree under `root` (resolving the
    /// channels on each call; players keep a ClipBinding instead).
    void SampleAnimation(GameObject* root, float time) const;

    /// A clip from its JSON form; `where` names the source in error messages.
    /// Bad fields are logged and take their defaults.
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& json, std::string_view where);
    nlohmann::json ToJson() const;

    /// The clip of a JSON resource. Each path is read once while the clip is
    /// in use, so every user of a path shares one clip. Null (and a logged
    /// error) when the resource is missing or malformed.
    static std::shared_ptr<AnimationClip> LoadAsset(std::string_view resourcePath);
    /// The name the asset catalog knows this type by.
    static constexpr std::string_view AssetTypeName() { return "AnimationClip"; }

private:
    void SortEvents();

    float m_Length = -1.0f;  // negative: follow the curves
    bool m_IsLooping = false;
    float m_FrameRate = 60.0f;
    std::vector<AnimationEvent> m_Events;
    WrapMode m_WrapMode = WrapMode::Default;
    std::vector<CurveBinding> m_Curves;
    unsigned m_Version = 0;
};

/// A clip as a serialized field: null, a clip resource path (or
/// {"resource": path}), or an inline clip document. Written inline; copies
/// share the clip, as every user of an asset does.
template <>
struct FieldCodec<std::shared_ptr<AnimationClip>> {
    static constexpr bool kPlain = true;
    static bool Read(const nlohmann::json& json, std::shared_ptr<AnimationClip>& out, ReadContext& context);
    static nlohmann::json Write(const std::shared_ptr<AnimationClip>& value, WriteContext& context);
    static void Copy(const std::shared_ptr<AnimationClip>& from, std::shared_ptr<AnimationClip>& to, CopyContext&) {
        to = from;
    }
};

}  // namespace Engine
