// An atlas sprite that plays flip-book clips. The clips are in a
// TamselSpriteAnimationData component; a playback object chosen by the
// clip's wrap mode advances the clip every frame and switches the sprite to
// the frame due. Clip start and end and the frames' events are reported to
// callbacks, synchronously. A pause handler on the same object holds
// playback during the game's global pause.
//
// A play request for an id outside the clips, a name no clip has (-1), a
// clip without frames or without animation data plays nothing: it reports
// AnimationStarted and then AnimationComplete with that id.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "framework/flow_ui/sprites/animations/TamselSpriteAnimationData.h"
#include "framework/flow_ui/sprites/animations/behaviours/TamselSpriteAnimationBehaviour.h"

namespace Tamsel::Sprites::Animations {

class TamselAnimatedSprite : public TamselSprite {
public:
    using PlaybackBehaviour = Behaviours::TamselSpriteAnimationBehaviour;
    using ClipCallback = std::function<void(TamselAnimatedSprite*, int clipId)>;
    using FrameEventCallback = std::function<void(TamselAnimatedSprite*, const TamselSpriteAnimationClip*,
                                                  const TamselSpriteAnimationFrame*, int frameNumber)>;

    /// A clip ended, or a play request could not play.
    ClipCallback AnimationComplete;
    /// A frame with an event was reached.
    FrameEventCallback AnimationEvent;
    /// Every play request.
    ClipCallback AnimationStarted;

    // --- Clips ---

    TamselSpriteAnimationData* AnimationData() const { return _animationData.get(); }
    /// Different data is stored and the clip id becomes 0.
    void SetAnimationData(TamselSpriteAnimationData* value);

    int ClipId() const { return _clipId; }
    /// Stores the id; when the data holds a clip with frames there, its
    /// first frame is shown at once.
    void SetClipId(int value);

    bool PlayAutomaticallyOnStart() const { return _playAutomaticallyOnStart; }
    void SetPlayAutomaticallyOnStart(bool value) { _playAutomaticallyOnStart = value; }
    bool PlayReverseOnStart() const { return _playReverseOnStart; }
    void SetPlayReverseOnStart(bool value) { _playReverseOnStart = value; }

    /// The clip being played; none once it ended.
    TamselSpriteAnimationClip* CurrentClip() const { return _currentClip; }
    /// The current clip's wrap mode; Once without one.
    TamselSpriteAnimationWrapMode AnimationWrapMode() const;
    bool IsPlaying() const;
    bool IsReverse() const;
    bool IsUsingCustomBehaviour() const { return _isUsingCustomBehaviour; }
    /// The playback object's clip time; 0 without one.
    float ClipTime() const;
    const std::shared_ptr<PlaybackBehaviour>& CurrentBehaviour() const { return _currentBehaviour; }

    // --- Playing ---

    void Play(int clipId, bool playInReverse = false) { CorePlay(clipId, 0, playInReverse); }
    void Play(std::string_view name, bool playInReverse = false) { CorePlay(ClipIdOf(name), 0, playInReverse); }
    void PlayFromFrame(int clipId, int frame, bool playInReverse = false) { CorePlay(clipId, frame, playInReverse); }
    void PlayFromFrame(std::string_view name, int frame, bool playInReverse = false) {
        CorePlay(ClipIdOf(name), frame, playInReverse);
    }
    void Pause();
    void Resume();
    /// The playback object pauses and forgets its clip and frame; CurrentClip stays.
    void Stop();
    /// Moves the playback to a ratio (clamped to 0..1) of the clip's frames.
    void SetRatio(float ratio);

    /// Every later play uses this object (a null one is refused).
    void SetCustomBehaviourForAllAnimations(std::shared_ptr<PlaybackBehaviour> behaviour);
    /// Drops a custom object: no playback object until the next play.
    void RemoveCustomBehaviour();

    /// Raises AnimationEvent for a frame of the current clip.
    void TriggerFrameEvent(int frameIndex);
    /// Raises AnimationComplete with the clip id; the current clip becomes none.
    void OnAnimationCompleted();

    /// A new playback object for a wrap mode (Loop for any unlisted one).
    virtual std::shared_ptr<PlaybackBehaviour> GetBehaviour(TamselSpriteAnimationWrapMode wrapMode);

    // --- Engine parts ---

    /// The sprite's creation steps, then a pause handler unless the object has one.
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<TamselAnimatedSprite>& f);

protected:
    /// Every public play ends here.
    void CorePlay(int clipId, int frame, bool playInReverse);

private:
    int ClipIdOf(std::string_view name) const;
    /// The clip at an id when it can be played (it has frames), or null.
    TamselSpriteAnimationClip* PlayableClip(int clipId) const;

    Engine::Ref<TamselSpriteAnimationData> _animationData;  // the clips
    int _clipId = 0;                                        // index of the clip in the data
    bool _playAutomaticallyOnStart = false;                 // play _clipId on the first frame
    bool _playReverseOnStart = false;                       // ...reversed

    std::shared_ptr<PlaybackBehaviour> _currentBehaviour;  // the playback object
    TamselSpriteAnimationClip* _currentClip = nullptr;
    bool _isUsingCustomBehaviour = false;
};

}  // namespace Tamsel::Sprites::Animations
