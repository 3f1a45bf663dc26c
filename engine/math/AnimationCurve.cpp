/*
 * Stores a curve's keys sorted by time and computes its value from the two keys around the asked
 * time. Evaluate first brings a time outside the keys back into their range or settles for an end
 * value, then finds the segment by binary search and blends it. That search relies on the order of
 * the keys, so insertions go through one sorted insert and whole lists are sorted on entry.
 * Indices are positions in that order and can shift with every edit.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Debug.h"
#include "engine/math/Mathf.h"

namespace Engine {

namespace {

bool ByTime(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

float EvaluateSegment(const Keyframe& k0, const Keyframe& k1, float time) {
    const float dt = k1.time - k0.time;
    // Written as a negation so that a NaN length also returns here, before the division.
    if (!(dt > 0.0f)) return k0.value;
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;  // step
    // The weights work on a segment of length 1, so the tangents, which are slopes per unit of
    // time, are multiplied by dt below. Halfway, h00 and h01 are 0.5, h10 is 0.125 and h11 is
    // -0.125.
    const float s = (time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

// Maps a time outside [first, last] back into it for a repeating wrap mode; false when the
// mode holds the end value instead.
bool WrapTime(WrapMode mode, float first, float length, float& time) {
    if (!(length > 0.0f)) return false;
    // With keys from 1 to 3, time 3.5 becomes 1.5 under Loop and 2.5 under PingPong, which runs
    // back from the end.
    if (mode == WrapMode::Loop) {
        time = first + Mathf::Repeat(time - first, length);
        return true;
    }
    if (mode == WrapMode::PingPong) {
        time = first + Mathf::PingPong(time - first, length);
        return true;
    }
    return false;
}

}  // namespace

const char* ToString(WrapMode mode) {
    switch (mode) {
        case WrapMode::Default:
            return "Default";
        // Clamp has the same value as Once, so it prints as "Once" too.
        case WrapMode::Once:
            return "Once";
        case WrapMode::Loop:
            return "Loop";
        case WrapMode::PingPong:
            return "PingPong";
        case WrapMode::ClampForever:
            return "ClampForever";
    }
    return "Unknown";
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    // Keys with equal times are kept, in the order given; at that time Evaluate uses the last of
    // them, which makes a jump.
    std::stable_sort(keys.begin(), keys.end(), ByTime);
    m_Keys = std::move(keys);
}

float AnimationCurve::Evaluate(float time) const {
    if (m_Keys.empty()) return 0.0f;
    if (m_Keys.size() == 1) return m_Keys.front().value;
    // NaN would pass both range checks below, since its comparisons are false.
    if (std::isnan(time)) return m_Keys.front().value;

    const float first = m_Keys.front().time;
    const float last = m_Keys.back().time;
    if (time < first) {
        if (!WrapTime(preWrapMode, first, last - first, time)) return m_Keys.front().value;
    } else if (time > last) {
        if (!WrapTime(postWrapMode, first, last - first, time)) return m_Keys.back().value;
    }

    // Finds the first key strictly later than the time, so a time exactly on a key starts that
    // key's segment, and the last key's time finds none.
    const auto next =
        std::upper_bound(m_Keys.begin(), m_Keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    if (next == m_Keys.end()) return m_Keys.back().value;
    if (next == m_Keys.begin()) return m_Keys.front().value;
    return EvaluateSegment(*(next - 1), *next, time);
}

int AnimationCurve::InsertSorted(const Keyframe& key) {
    const auto pos = std::upper_bound(m_Keys.begin(), m_Keys.end(), key, ByTime);
    const auto inserted = m_Keys.insert(pos, key);
    return static_cast<int>(inserted - m_Keys.begin());
}

int AnimationCurve::AddKey(const Keyframe& key) {
    if (std::isnan(key.time)) return -1;
    for (const Keyframe& k : m_Keys)
        if (k.time == key.time) return -1;
    return InsertSorted(key);
}

int AnimationCurve::AddKey(float time, float value) {
    const int index = AddKey(Keyframe(time, value));
    // Only the new key's tangents are set; its neighbours keep theirs.
    if (index >= 0) SmoothTangents(index, 0.0f);
    return index;
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length()) {
        Debug::LogError("AnimationCurve.MoveKey: index " + std::to_string(index) + " is out of range (" +
                        std::to_string(length()) + " keys).");
        return -1;
    }
    Keyframe moved = key;
    const float oldTime = m_Keys[static_cast<std::size_t>(index)].time;
    // The key is taken out before the check so that its own time doesn't count as occupied. With
    // keys at 0, 1 and 2, moving key 0 to 1.5 returns index 1; moving it to 2 keeps time 0 but
    // takes the new value and tangents.
    m_Keys.erase(m_Keys.begin() + index);
    const bool occupied = std::isnan(moved.time) || std::any_of(m_Keys.begin(), m_Keys.end(), [&](const Keyframe& k) {
                              return k.time == moved.time;
                          });
    if (occupied) moved.time = oldTime;
    return InsertSorted(moved);
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) {
        Debug::LogError("AnimationCurve.RemoveKey: index " + std::to_string(index) + " is out of range (" +
                        std::to_string(length()) + " keys).");
        return;
    }
    m_Keys.erase(m_Keys.begin() + index);
}

void AnimationCurve::SmoothTangents(int index, float weight) {
    if (index < 0 || index >= length()) {
        Debug::LogError("AnimationCurve.SmoothTangents: index " + std::to_string(index) + " is out of range (" +
                        std::to_string(length()) + " keys).");
        return;
    }
    const auto i = static_cast<std::size_t>(index);
    Keyframe& key = m_Keys[i];
    const auto slope = [](const Keyframe& a, const Keyframe& b) {
        const float dt = b.time - a.time;
        return dt > 0.0f ? (b.value - a.value) / dt : 0.0f;
    };
    const bool hasPrev = i > 0;
    const bool hasNext = i + 1 < m_Keys.size();
    float tangent = 0.0f;
    if (hasPrev && hasNext) {
        const float w = Mathf::Clamp(weight, -1.0f, 1.0f);
        // Slopes of 2 before and 4 after give 3 at weight 0 and 2.5 at weight 0.5. An end key has
        // one neighbour and takes that slope whatever the weight; a lone key gets 0.
        tangent = 0.5f * (1.0f + w) * slope(m_Keys[i - 1], key) + 0.5f * (1.0f - w) * slope(key, m_Keys[i + 1]);
    } else if (hasPrev) {
        tangent = slope(m_Keys[i - 1], key);
    } else if (hasNext) {
        tangent = slope(key, m_Keys[i + 1]);
    }
    key.inTangent = tangent;
    key.outTangent = tangent;
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero below, so a single key with the start value is returned.
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    const float tangent = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, tangent), Keyframe(timeEnd, valueEnd, tangent, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    // From (0, 0) to (2, 10) this gives about 1.56 at time 0.5 and 5 at time 1.
    return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, 0.0f), Keyframe(timeEnd, valueEnd, 0.0f, 0.0f)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, value)});
    return AnimationCurve({Keyframe(timeStart, value, 0.0f, 0.0f), Keyframe(timeEnd, value, 0.0f, 0.0f)});
}

}  // namespace Engine
