// The clip-playing animation component: named clips, each with a playback
// state (time, speed, wrap mode), played one at a time on the component's own
// object tree. Playing clips advance with the engine's scaled frame time while
// the component is enabled and its object active; disabling the component
// freezes them where they are (they still count as playing) and enabling it
// again lets them go on. Every such component on active objects can be found
// with FindObjectsOfType<Animation>().
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/math/AnimationCurve.h"
#include "engine/motion/ClipBinding.h"

namespace Engine {

class Animation;

/// The playback state of one clip of an Animation component.
class AnimationState {
public:
    const std::string& name() const { return m_Name; }
    AnimationClip* clip() const { return m_Clip.get(); }
    /// The clip's length in seconds.
    float length() const;
    /// Seconds played; it keeps growing on looping clips.
    float time() const { return m_Time; }
    void setTime(float seconds) { m_Time = seconds; }
    /// Time over length (above 1 on later loops).
    float normalizedTime() const;
    void setNormalizedTime(float value);
    /// Playback rate; negative plays backwards, 0 holds.
    float speed() const { return m_Speed; }
    void setSpeed(float speed) { m_Speed = speed; }
    /// Playing: the state advances and is sampled.
    bool enabled() const { return m_Enabled; }
    void setEnabled(bool enabled) { m_Enabled = enabled; }
    float weight() const { return m_Weight; }
    void setWeight(float weight) { m_Weight = weight; }
    /// Default takes the component's wrap mode, and then the clip's.
    WrapMode wrapMode() const { return m_WrapMode; }
    void setWrapMode(WrapMode mode) { m_WrapMode = mode; }

private:
    friend class Animation;
    std::string m_Name;
    std::shared_ptr<AnimationClip> m_Clip;
    float m_Time = 0.0f;
    float m_Speed = 1.0f;
    float m_Weight = 1.0f;
    bool m_Enabled = false;
    WrapMode m_WrapMode = WrapMode::Default;
    ClipBinding m_Binding;
};

class Animation : public Behaviour {
public:
    Animation();
    ~Animation() override;

    /// Adds a clip under `newName` (the clip's own name when empty), replacing
    /// a clip of that name. A null clip is refused with an error.
    void AddClip(std::shared_ptr<AnimationClip> clip, std::string newName = "");
    void RemoveClip(std::string_view name);
    AnimationClip* GetClip(std::string_view name) const;
    int GetClipCount() const { return static_cast<int>(m_States.size()); }
    /// The state of the clip of that name, or null.
    AnimationState* GetState(std::string_view name) const;
    AnimationState* operator[](std::string_view name) const { return GetState(name); }
    /// The states in the order their clips were added.
    std::vector<AnimationState*> states() const;
    /// The clips in the same order (a clip added under two names twice).
    std::vector<std::shared_ptr<AnimationClip>> clips() const;
    /// The default clip, shared.
    const std::shared_ptr<AnimationClip>& sharedClip() const { return m_DefaultClip; }

    /// The default clip, played by Play() and on start when playAutomatically.
    AnimationClip* clip() const { return m_DefaultClip.get(); }
    /// Sets the default clip (added as a clip of its name when missing).
    void setClip(std::shared_ptr<AnimationClip> clip);
    bool playAutomatically() const { return m_PlayAutomatically; }
    void setPlayAutomatically(bool value) { m_PlayAutomatically = value; }
    /// The component's wrap mode for states that do not set one.
    WrapMode wrapMode() const { return m_WrapMode; }
    void setWrapMode(WrapMode mode) { m_WrapMode = mode; }

    /// Plays the default clip; false when there is none.
    bool Play();
    /// Plays the clip of that name and stops the others. A clip that is
    /// already playing goes on from where it is. False (and nothing changes)
    /// for an unknown name.
    bool Play(std::string_view name);
    /// Stops every clip and puts its time back to 0 (the pose stays as it is).
    void Stop();
    void Stop(std::string_view name);
    /// Puts every clip's time (or one clip's) back to 0.
    void Rewind();
    void Rewind(std::string_view name);
    /// Whether any clip is playing.
    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;
    /// Writes every playing clip at its current time now.
    void Sample();

    /// Advances every enabled component's playing clips (the engine's frame step).
    static void UpdateAll(float deltaTime);
    /// Forgets the running list (the engine's reset).
    static void ResetRegistry();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Tick(float deltaTime);
    WrapMode EffectiveWrapMode(const AnimationState& state) const;
    void SampleState(AnimationState& state, float time);

    std::vector<std::unique_ptr<AnimationState>> m_States;
    std::shared_ptr<AnimationClip> m_DefaultClip;
    bool m_PlayAutomatically = true;
    WrapMode m_WrapMode = WrapMode::Default;
    bool m_Registered = false;
};

}  // namespace Engine
