// A float function of time given by keyframes, with a cubic
// Hermite segment between each pair of keys (the out tangent of the first
// and the in tangent of the second). An infinite tangent on either side of
// a segment holds the first key's value until the next key (a step). Before
// the first key and after the last, the wrap modes either hold the end
// value (Once, Clamp, ClampForever, Default) or repeat the key range (Loop,
// PingPong). An empty curve is 0 everywhere.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace Engine {

// How a curve (or clip) continues past its ends.
enum class WrapMode { Default = 0, Once = 1, Clamp = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

const char* ToString(WrapMode mode);

// One key of a curve: a value at a time and the slopes arriving and leaving.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
    constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order; they are sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);
    AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

    // The curve's value at `time`.
    float Evaluate(float time) const;

    // Inserts the key in time order and returns its index, or -1 when a key already has that time.
    int AddKey(const Keyframe& key);
    // Adds a key with tangents smoothed from its neighbours; index or -1 as above.
    int AddKey(float time, float value);
    // Replaces key `index` by `key` (keeping the old time if another key is at the new one);
    // returns the key's new index, or -1 (logged) for a bad index.
    int MoveKey(int index, const Keyframe& key);
    // Removes key `index`; a bad index is logged and ignored.
    void RemoveKey(int index);
    // Sets both tangents of key `index` to a blend of the slopes to its neighbours:
    // weight 0 averages them, 1 takes the slope from the previous key, -1 the slope to the next.
    void SmoothTangents(int index, float weight);
    void ClearKeys() { m_Keys.clear(); }

    const std::vector<Keyframe>& keys() const { return m_Keys; }
    // Replaces all keys; they are sorted by time.
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(m_Keys.size()); }
    const Keyframe& operator[](int index) const { return m_Keys.at(static_cast<std::size_t>(index)); }

    WrapMode preWrapMode = WrapMode::ClampForever;
    WrapMode postWrapMode = WrapMode::ClampForever;

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // An S-curve with flat ends from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // A constant value between the two times.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

private:
    int InsertSorted(const Keyframe& key);

    std::vector<Keyframe> m_Keys;
};

}  // namespace Engine
