/*
 * Turns play requests made by name into animator triggers or crossfades, and lets the events sent
 * by the clips decide what follows. A request enters through Play, which queues it or breaks off
 * the current play, and reaches PlayAnimation, which applies its parameter table and starts the
 * state. OnAnimationClipStart and OnAnimationClipEnd then emulate the wrap modes and move the
 * queue on. Initialize finds the animator and runs once, on enabling or from the first method that
 * needs it. _currentAnimation and the keys of _onClipEnded are trigger names, so a runtime clip
 * appears there under its slot.
 */
#include "framework/flow_ui/animations/TamselAnimator.h"

#include <algorithm>
#include <any>
#include <set>
#include "engine/content/FieldTable.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/animation/AnimationFieldCodecs.h"
#include "engine/animation/MessageTable.h"
#include "engine/content/FieldCodecs.h"
#include "framework/core/Exceptions.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/patterns/observer/Notification.h"

namespace Tamsel::Animations {

namespace {

using Engine::WrapMode;

// The hash is computed on the first call and kept, since the speed is read and written on every
// play.
int SpeedHash() {
    static const int s_Hash = Engine::Animator::StringToHash(TamselAnimator::SpeedParameterId);
    return s_Hash;
}

// ControllerClips returns a reference, so its empty result has to be an object that outlives the
// call.
const std::vector<TamselAnimator::ClipPointer>& NoClips() {
    static const std::vector<TamselAnimator::ClipPointer> s_None;
    return s_None;
}

// Folds only the letters A to Z, so "ROOT" equals "Root", while bytes outside that range must
// match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// HoldsTrue and HoldsFalse both answer false for a null table or an absent key. A caller can thus
// tell an explicit value from none: the queue is cleared unless ClearQueue is present and false.
bool HoldsTrue(const TamselAnimator::ParameterTable& table, AnimationParameters key) {
    bool value = false;
    return table && table->TryGet(key, value) && value;
}

bool HoldsFalse(const TamselAnimator::ParameterTable& table, AnimationParameters key) {
    bool value = true;
    return table && table->TryGet(key, value) && !value;
}

}  // namespace

TamselAnimator::~TamselAnimator() = default;

// ---- life cycle ----------------------------------------------------------------

void TamselAnimator::Awake() {
    // The component needs an animator on its own object.
    gameObject()->GetOrAddComponent<Engine::Animator>();
    // Clip events find their handler by name. These two names must stay the ones
    // AddEventsToAnimationClip writes into functionName, or runtime clips would no longer reach
    // the handlers.
    Engine::MessageTable::Register(this, OnAnimationStartCallbackName, [this] { OnAnimationClipStart(); });
    Engine::MessageTable::Register(this, OnAnimationEndCallbackName, [this] { OnAnimationClipEnd(); });
}

// The on-enable animation takes precedence: when it is set, no default is started here even if
// _playAutomatically is on.
void TamselAnimator::OnEnable() {
    Initialize();
    if (_onEnabledAnimation)
        PlayOnEnableAnimation();
    else if (_playAutomatically)
        PlayDefaultAnimation();
}

// The end is reported before stopping. Stop leaves _currentAnimation as it is, so OnDestroy can
// still name the animation, and the null table makes it drop the queue and the callbacks.
void TamselAnimator::OnDisable() {
    if (!_currentAnimation.empty()) Notify(OnAnimationEnded, _currentAnimation);
    Stop(nullptr);
}

void TamselAnimator::OnDestroy() {
    if (!_currentAnimation.empty()) Notify(OnAnimationDestroyed, _currentAnimation);
    Subject::OnDestroy();
    if (_animatorOverrideController) {
        Engine::Object::DestroyImmediate(_animatorOverrideController.get());
        _animatorOverrideController.reset();
    }
}

// The order matters: the animator must be found before SetSpeed can write its parameter, and the
// speed and wrap mode set in the editor are captured here as the values ResetParameters restores.
void TamselAnimator::Initialize() {
    if (_isInitialized) return;
    _isInitialized = true;
    _animatorOverrideController = std::make_shared<Engine::AnimatorOverrideController>();
    InitializeAnimator();
    UpdateDefaultAnimationNames();
    _initialSpeed = _speed;
    _initialWrapMode = _wrapMode;
    SetSpeed(_speed);
    GetRootTransform();
}

void TamselAnimator::InitializeAnimator() {
    Engine::Animator* animator = gameObject()->GetComponentInChildren<Engine::Animator>(true);
    _animator = animator;
    if (animator == nullptr) return;
    const auto& controller = animator->runtimeAnimatorController();
    if (!controller) {
        Detamsel::LogWarning(LogTag, "There are no AnimationControllers on " + gameObject()->name(), this);
        return;
    }
    // An animator that already runs an override controller keeps it and is not wrapped a second
    // time.
    if (std::dynamic_pointer_cast<Engine::AnimatorOverrideController>(controller)) return;
    _animatorOverrideController->setName(controller->name());
    _animatorOverrideController->setRuntimeAnimatorController(controller);
    if (Engine::Application::isPlaying()) {
        animator->setRuntimeAnimatorController(_animatorOverrideController);
    } else {
        Detamsel::LogWarning(
            LogTag,
            "You cannot call InitializeAnimator outside of play mode. Returning the non-overriden AnimatorController.",
            this);
    }
}

// The names stay parallel to the clips, with an empty optional for a null clip. Clips [Idle, null,
// Wave] give ["Idle", nullopt, "Wave"], so the null entry still takes its turn.
void TamselAnimator::UpdateDefaultAnimationNames() {
    _defaultAnimationNames.assign(_defaultAnimations.size(), std::nullopt);
    for (std::size_t i = 0; i < _defaultAnimations.size(); ++i)
        if (_defaultAnimations[i]) _defaultAnimationNames[i] = _defaultAnimations[i]->name();
}

// A transform that was found is cached. A failed search is not, so each later call walks the
// hierarchy and warns again.
Engine::Transform* TamselAnimator::GetRootTransform() {
    if (_rootTransform) return _rootTransform.get();
    Engine::Transform* found = nullptr;
    gameObject()->VisitHierarchy(true, [&](const Engine::GameObject& go) {
        if (EqualsIgnoreCase(go.transform()->name(), "Root")) found = go.transform();
        return found == nullptr;
    });
    if (found == nullptr) {
        Detamsel::LogWarning(LogTag, "Could not find root. TamselAnimators expecting root transform named Root.", this);
        return nullptr;
    }
    _rootTransform = found;
    return found;
}

// ---- speed -----------------------------------------------------------------------

bool TamselAnimator::HasSpeedParameter() const {
    return _animator && _animator->isInitialized() && _animator->HasParameter(SpeedHash());
}

// The animator's parameter wins over the field: while it can be read, _speed is refreshed from it,
// so a value written to the parameter elsewhere is picked up.
float TamselAnimator::GetSpeed() {
    if (!_animator) return _speed;
    if (HasSpeedParameter()) _speed = _animator->GetFloat(SpeedHash());
    return _speed;
}

// Writing _initialSpeed as well makes the value survive ResetParameters and so carry over to later
// plays. Without a ready animator only the fields change.
void TamselAnimator::SetSpeed(float value) {
    _speed = value;
    _initialSpeed = value;
    if (HasSpeedParameter()) _animator->SetFloat(SpeedHash(), value);
}

void TamselAnimator::ResetParameters() {
    SetSpeed(_initialSpeed);
    _wrapMode = _initialWrapMode;
}

// ---- playing ---------------------------------------------------------------------

void TamselAnimator::Play(const std::string& animationName, ParameterTable parameters) {
    if (animationName.empty()) return;
    if (HoldsTrue(parameters, AnimationParameters::Queue)) {
        QueueAnimation(animationName, parameters);
        // What starts is the head of the queue, which is an older request if one is still waiting.
        if (!_isPlaying || (_playAutomatically && !IsPlayingDefaultAnimation())) PlayNextAnimation();
        return;
    }
    // The name is copied and cleared before the callback runs. PlayAnimation then sees an empty
    // current name, so playing the same animation again still counts as a change and is announced.
    const std::string previous = _currentAnimation;
    _currentAnimation.clear();
    if (!HoldsFalse(parameters, AnimationParameters::ClearQueue)) _animationQueue.clear();
    if (_isPlaying) {
        auto it = _onClipEnded.find(previous);
        if (it != _onClipEnded.end() && it->second) {
            // The callback is copied because it may itself change _onClipEnded, which could
            // destroy the function while it runs.
            const ClipEndedCallback callback = it->second;  // it stays registered
            callback(previous);
        }
    }
    if (!parameters) parameters = std::make_shared<AnimationParameterTable>();
    // This writes into the table the caller passed, so a table shared between requests carries the
    // name along. PlayAnimation needs it to report the end of an animation whose name was cleared
    // above.
    parameters->Set(AnimationParameters::LastAnimationName, previous);
    PlayAnimation(animationName, parameters);
}

void TamselAnimator::QueueAnimation(const std::string& animationName, ParameterTable parameters) {
    if (animationName.empty()) {
        Detamsel::LogWarningFormat(LogTag, this, "\"{0}\" does not exist in the AnimatorController.", animationName);
        return;
    }
    _animationQueue.emplace_back(animationName, std::move(parameters));
}

// The name is taken by value because a caller may pass _currentAnimation itself, which observers
// or callbacks can change during the call.
void TamselAnimator::PlayAnimation(std::string animationName, const ParameterTable& parameters) {
    // Cleared first, so a request that is refused on the next line leaves the component not
    // playing.
    _isPlaying = false;
    if (!AnimationExists(animationName) || !_animator || !_animator->isInitialized() || animationName.empty()) return;
    _isPlaying = true;
    // Each play starts from the restored speed and wrap mode, and the table's values go on top.
    // Leftover triggers are reset before the new one is set.
    ResetParameters();
    ResetTriggers();
    // From here on the name is the trigger. A clip "Wave" held in slot "Custom000" becomes
    // "Custom000", and an ordinary clip keeps its own name.
    animationName = TriggerOf(animationName);

    bool crossfaded = false;
    if (parameters) {
        float speed = 0.0f;
        if (parameters->TryGet(AnimationParameters::Speed, speed)) SetSpeed(speed);
        ClipEndedCallback callback;
        // Stored under the trigger name, because the lookups in Play and OnAnimationClipEnd use
        // _currentAnimation, which holds the same form.
        if (parameters->TryGet(AnimationParameters::ClipEndedCallback, callback))
            _onClipEnded[animationName] = std::move(callback);
        WrapMode wrapMode = WrapMode::Default;
        if (parameters->TryGet(AnimationParameters::WrapMode, wrapMode)) _wrapMode = wrapMode;
        if (HoldsTrue(parameters, AnimationParameters::Crossfade)) {
            float duration = _crossFadeDuration;
            parameters->TryGet(AnimationParameters::CrossfadeDuration, duration);
            _animator->CrossFadeInFixedTime(animationName, duration);
            crossfaded = true;
        }
    }

    // Coming from Play the current name is empty and LastAnimationName supplies the ended one:
    // Play("Walk") during "Idle" reports the end of "Idle", then the play of "Walk". A loop that
    // restarts its own animation finds equal names and sends neither message.
    if (_currentAnimation != animationName) {
        std::string ended = _currentAnimation;
        std::string last;
        if (parameters && parameters->TryGet(AnimationParameters::LastAnimationName, last) && !last.empty())
            ended = last;
        if (!ended.empty()) Notify(OnAnimationEnded, ended);
        Notify(OnPlayAnimation, animationName);
    }
    // A crossfade has already moved the animator to the state, so setting the trigger too would
    // enter it twice. The animator is tested again because observers have run since the first
    // test.
    if (!crossfaded && _animator) _animator->SetTrigger(animationName);
    // Set only after the messages, so an observer that reads CurrentAnimation() during them does
    // not see the new name yet.
    _currentAnimation = animationName;
    _lastAnimationParameters = parameters;
}

void TamselAnimator::PlayNextAnimation() {
    if (!_animationQueue.empty()) {
        // The request leaves the queue before it is played, since observers called from
        // PlayAnimation may change the queue. A request that is refused there is dropped and the
        // next one is not tried.
        auto request = std::move(_animationQueue.front());
        _animationQueue.pop_front();
        PlayAnimation(std::move(request.first), request.second);
    } else if (_playAutomatically) {
        // PlayDefaultAnimation comes back here through Play, but by then its request is in the
        // queue, so the first branch runs and the recursion ends.
        PlayDefaultAnimation();
    } else {
        _isPlaying = false;
    }
}

void TamselAnimator::PlayDefaultAnimation() {
    Initialize();
    if (_defaultAnimationNames.empty()) return;
    ResetParameters();
    ResetTriggers();
    auto parameters = std::make_shared<AnimationParameterTable>();
    // Defaults go through the queue, so they neither clear waiting requests nor run the callback
    // of the current play.
    parameters->Set(AnimationParameters::Queue, true);
    parameters->Set(AnimationParameters::Speed, GetSpeed());
    parameters->Set(AnimationParameters::WrapMode, _wrapMode);
    const int count = static_cast<int>(_defaultAnimationNames.size());
    if (_playDefaultAtRandom) {
        // The upper bound has to be exclusive, because an index equal to count would be past the
        // end. An empty entry plays nothing this time.
        const auto& name = _defaultAnimationNames[static_cast<std::size_t>(Engine::Random::Range(0, count))];
        if (name) Play(*name, parameters);
    } else {
        // The names may have been replaced by a shorter list since the index moved on.
        const int index = ((_defaultAnimationIndex % count) + count) % count;
        // With three names a stored index of 5 becomes 2 and the next one 0. Adding count before
        // the second remainder keeps a negative index in range too: -1 gives 2. The index moves on
        // before Play, so an empty entry is passed over by the next call.
        _defaultAnimationIndex = (index + 1) % count;
        const auto name = _defaultAnimationNames[static_cast<std::size_t>(index)];
        if (name) Play(*name, parameters);
    }
}

void TamselAnimator::PlayOnEnableAnimation() {
    if (!_onEnabledAnimation) return;
    ResetParameters();
    ResetTriggers();
    Play(_onEnabledAnimation->name(), nullptr);
}

// This goes straight to PlayAnimation, so the queue is kept and the callback of an interrupted
// play is not run. The clip is looked up again after adding, because AddAnimationClip refuses it
// when the slots are full.
void TamselAnimator::PlayAnimationClip(const ClipPointer& clip, ParameterTable parameters, bool autoAddMissingClips) {
    if (!clip) return;
    if (!HasAnimationClip(clip) && autoAddMissingClips) AddAnimationClip(clip);
    if (HasAnimationClip(clip)) PlayAnimation(clip->name(), parameters);
}

// Does nothing before initialisation. Waiting requests and callbacks go together: both are kept
// only when the table holds ClearQueue as false. No message is sent from here.
void TamselAnimator::Stop(const ParameterTable& parameters) {
    if (!_isInitialized) return;
    _isPlaying = false;
    if (!HoldsFalse(parameters, AnimationParameters::ClearQueue)) {
        _animationQueue.clear();
        _onClipEnded.clear();
    }
    if (_animator) _animator->StopPlayback();
}

// Asks the animator for its actual states, unlike the overload without a name, which returns the
// flag of the last request.
bool TamselAnimator::IsPlaying(const std::string& name) const {
    if (!_animator || !_animator->isInitialized()) return false;
    for (int layer = 0; layer < _animator->layerCount(); ++layer)
        if (_animator->GetCurrentAnimatorStateInfo(layer).IsName(name)) return true;
    return false;
}

bool TamselAnimator::IsPlayingDefaultAnimation() const {
    for (const auto& name : _defaultAnimationNames)
        if (name && !name->empty() && IsPlaying(*name)) return true;
    return false;
}

// A trigger stays set until a transition consumes it, so one left from an earlier request could
// pull the animator out of the new state. Clips without a matching parameter are skipped.
void TamselAnimator::ResetTriggers() {
    Initialize();
    if (!_animator || !_animator->runtimeAnimatorController() || !_animator->isInitialized()) return;
    for (const ClipPointer& clip : _animator->animationClips()) {
        if (!clip) continue;
        const int hash = Engine::Animator::StringToHash(TriggerOf(clip->name()));
        if (_animator->HasParameter(hash)) _animator->ResetTrigger(hash);
    }
}

// ---- clip events -------------------------------------------------------------------

void TamselAnimator::OnAnimationClipStart() {
    // This is the turning point of a ping-pong at the clip's start. At speed 1 the end event sets
    // -1, the clip runs backwards to its start event, and here the speed becomes 1 again and the
    // state restarts from time 0.
    if (_wrapMode == WrapMode::PingPong && GetSpeed() < 0.0f) {
        SetSpeed(-GetSpeed());
        if (_animator && !_currentAnimation.empty()) _animator->Play(_currentAnimation, -1, 0.0f);
    }
    float speed = 0.0f;
    if (_lastAnimationParameters && _lastAnimationParameters->TryGet(AnimationParameters::Speed, speed))
        SetSpeed(speed);
    else
        SetSpeed(_initialSpeed);
}

void TamselAnimator::OnAnimationClipEnd() {
    // Kept because the callback and the next play below can replace _currentAnimation before the
    // end is reported.
    const std::string ended = _currentAnimation;
    switch (_wrapMode) {
        case WrapMode::Default:
        case WrapMode::Once:
        case WrapMode::ClampForever:
            _isPlaying = false;
            break;
        case WrapMode::PingPong:
            // Only a forward run is reversed, so an end event that arrives while the clip runs
            // backwards does not flip the speed again. With a request waiting there is no
            // reversal, and the queue moves on below.
            if (_animationQueue.empty() && GetSpeed() > 0.0f) SetSpeed(-GetSpeed());
            break;
        case WrapMode::Loop:
            if (_animationQueue.empty()) PlayAnimation(_currentAnimation, _lastAnimationParameters);
            break;
        default:
            break;
    }
    const bool repeats = _wrapMode == WrapMode::Loop || _wrapMode == WrapMode::PingPong;
    // Repeating modes come in here only when a request is waiting, which is how a queued animation
    // breaks a loop. The other modes come in whenever an animation is current.
    if (!_currentAnimation.empty() && (!repeats || !_animationQueue.empty())) {
        const std::string current = _currentAnimation;
        auto it = _onClipEnded.find(current);
        if (it != _onClipEnded.end() && it->second) {
            // Here the callback is used once: it is taken out of the map before the call, so it
            // can register a new one for the same animation. In Play it stays registered.
            const ClipEndedCallback callback = std::move(it->second);
            _onClipEnded.erase(it);
            callback(current);
        }
        // ClampForever holds its last pose, so neither a queued request nor a default follows by
        // itself.
        if (_wrapMode != WrapMode::ClampForever) PlayNextAnimation();
    }
    // Reached with _isPlaying false only if nothing new started, since PlayAnimation reports the
    // end itself when another animation follows. The name is cleared before the message, so a play
    // started by an observer is not wiped afterwards.
    if (!_isPlaying && !ended.empty()) {
        _currentAnimation.clear();
        Notify(OnAnimationEnded, ended);
    }
}

// ---- runtime clips -----------------------------------------------------------------

int TamselAnimator::GetMaxRuntimeAnimationClipCount() const {
    if (!_animator || !_animator->runtimeAnimatorController()) return 0;
    // The slots are the base clips: a slot filled with a runtime clip still counts.
    int count = 0;
    const auto& controller = _animator->runtimeAnimatorController();
    if (const auto* overrides = dynamic_cast<const Engine::AnimatorOverrideController*>(controller.get())) {
        // Each pair holds the base clip first. With base clips "Custom000" and "Custom001" the
        // count stays 2 even while "Wave" fills the first slot.
        std::vector<Engine::AnimationClipPair> pairs;
        overrides->GetOverrides(pairs);
        for (const auto& pair : pairs)
            if (pair.first && pair.first->name().find("Custom") != std::string::npos) ++count;
    } else {
        for (const ClipPointer& clip : controller->animationClips())
            if (clip && clip->name().find("Custom") != std::string::npos) ++count;
    }
    return count;
}

// Changes the clip object itself. An event that is already there is not added again, so a clip can
// be removed and added back without sending its events twice.
void TamselAnimator::AddEventsToAnimationClip(Engine::AnimationClip& clip) {
    if (!clip.HasEvent(OnAnimationStartCallbackName)) {
        Engine::AnimationEvent start;
        start.functionName = std::string(OnAnimationStartCallbackName);
        start.time = 0.0f;
        clip.AddEvent(start);
    }
    if (!clip.HasEvent(OnAnimationEndCallbackName)) {
        Engine::AnimationEvent end;
        end.functionName = std::string(OnAnimationEndCallbackName);
        end.time = clip.length();
        clip.AddEvent(end);
    }
}

void TamselAnimator::AddAnimationClip(const ClipPointer& clip) {
    if (!clip) return;
    Initialize();
    const int capacity = GetMaxRuntimeAnimationClipCount();
    // Fullness is tested before duplicates, so with all slots taken a repeated name gets the
    // warning and not the exception. A controller without slots has capacity 0 and always ends
    // here.
    if (static_cast<int>(_runtimeOverrideAnimationClips.size()) >= capacity) {
        Detamsel::LogWarningFormat(
            LogTag, this,
            "All runtime AnimationClip slots are full (>= {0}). Please remove some unused "
            "runtime AnimationClips (or reimport with a larger \"Custom Animation Count\" value).",
            capacity);
        return;
    }
    if (_runtimeOverrideAnimationClips.contains(clip->name()))
        throw ArgumentException("An item with the same key has already been added. Key: " + clip->name());
    // The lowest slot no runtime clip holds: after a removal, the freed slot.
    std::set<std::string> taken;
    for (const auto& [name, slot] : _runtimeOverrideTriggers) taken.insert(slot);
    std::string slot;
    // With capacity 3 and "Custom000" and "Custom002" taken, i = 1 gives "Custom001". A free slot
    // exists because the test above found fewer clips than slots.
    for (int i = 0; i < capacity; ++i) {
        slot = Tamsel::Format(RuntimeClipNameFormat, i);
        if (!taken.contains(slot)) break;
    }
    // Both maps are keyed by clip name and must change together: one finds the clip, the other its
    // slot.
    _runtimeOverrideAnimationClips[clip->name()] = clip;
    _runtimeOverrideTriggers[clip->name()] = slot;
    AddEventsToAnimationClip(*clip);
    if (_animatorOverrideController) _animatorOverrideController->Set(slot, clip);
    if (_animator) _animator->Rebind();
}

void TamselAnimator::RemoveAnimationClip(const std::string& name) {
    if (name.empty()) return;
    auto it = _runtimeOverrideTriggers.find(name);
    if (it == _runtimeOverrideTriggers.end())
        throw KeyNotFoundException("The given key '" + name + "' was not present in the dictionary.");
    // The slot name is copied because erasing the entry destroys the string it refers to.
    const std::string slot = it->second;
    _runtimeOverrideTriggers.erase(it);
    _runtimeOverrideAnimationClips.erase(name);
    if (_animatorOverrideController) _animatorOverrideController->Set(slot, nullptr);
    if (_animator) _animator->Rebind();
}

// Without a slot the result refers to the argument itself, so it must not be kept longer than the
// string passed in.
const std::string& TamselAnimator::TriggerOf(const std::string& clipName) const {
    auto it = _runtimeOverrideTriggers.find(clipName);
    return it == _runtimeOverrideTriggers.end() ? clipName : it->second;
}

// ---- lookups -------------------------------------------------------------------------

const std::vector<TamselAnimator::ClipPointer>& TamselAnimator::ControllerClips() const {
    return _animator ? _animator->animationClips() : NoClips();
}

bool TamselAnimator::AnimationExists(const std::string& name) const {
    if (name.empty()) return false;
    for (const ClipPointer& clip : ControllerClips())
        if (clip && clip->name() == name) return true;
    return _runtimeOverrideAnimationClips.contains(name);
}

// Runtime clips are searched before the controller's, so they win when names are equal. The
// children are asked with inChildren false, as the list from GetComponentsInChildren already
// covers the descendants.
TamselAnimator::ClipPointer TamselAnimator::GetAnimationClip(const std::string& name, bool inChildren) {
    Initialize();
    if (IsRuntimeControllerNull()) {
        Detamsel::LogError(LogTag, "RuntimeAnimatorController is null.", this);
        return nullptr;
    }
    if (auto it = _runtimeOverrideAnimationClips.find(name); it != _runtimeOverrideAnimationClips.end())
        return it->second;
    for (const ClipPointer& clip : ControllerClips())
        if (clip && clip->name() == name) return clip;
    if (inChildren) {
        for (TamselAnimator* other : _animator->gameObject()->GetComponentsInChildren<TamselAnimator>(false)) {
            if (other == this) continue;
            if (ClipPointer clip = other->GetAnimationClip(name, false)) return clip;
        }
    }
    return nullptr;
}

std::vector<TamselAnimator::ClipPointer> TamselAnimator::GetAnimationClips() {
    Initialize();
    if (IsRuntimeControllerNull()) {
        Detamsel::LogError(LogTag, "RuntimeAnimatorController is null.", this);
        return {};
    }
    return ControllerClips();
}

float TamselAnimator::GetAnimationClipLength(const std::string& name) {
    Initialize();
    for (const ClipPointer& clip : ControllerClips())
        if (clip && clip->name() == name) return clip->length();
    return 0.0f;
}

// Goes through GetAnimationClip, so without a controller it logs an error and answers false.
bool TamselAnimator::HasAnimation(const std::string& name) { return GetAnimationClip(name, false) != nullptr; }

bool TamselAnimator::HasAnimationClip(const ClipPointer& clip) {
    return clip && GetAnimationClip(clip->name(), false) != nullptr;
}

// ---- set-up ----------------------------------------------------------------------------

void TamselAnimator::SetAnimationController(std::shared_ptr<Engine::RuntimeAnimatorController> controller) {
    // Initialising first matters, because a later first initialisation would wrap the new
    // controller in the override controller during play.
    Initialize();
    if (_animator) _animator->setRuntimeAnimatorController(std::move(controller));
}

void TamselAnimator::SetIdleAnimations(std::vector<ClipPointer> clips, const ParameterTable& /*parameters*/) {
    SetDefaultAnimations(std::move(clips));
}

// Replaces only the names. _defaultAnimations keeps its clips, and UpdateDefaultAnimationNames
// would build the names from those again.
void TamselAnimator::SetIdleAnimations(std::vector<std::string> names, const ParameterTable& /*parameters*/) {
    _defaultAnimationNames.assign(names.begin(), names.end());
}

void TamselAnimator::SetDefaultAnimations(std::vector<ClipPointer> clips) {
    _defaultAnimations = std::move(clips);
    UpdateDefaultAnimationNames();
}

std::vector<TamselAnimator::ClipPointer> TamselAnimator::AllAnimations() const { return ControllerClips(); }

// Only the animator component is disabled: _isPlaying, the queue and the current name stay, so
// ResumeAnimation has nothing else to restore.
void TamselAnimator::PauseAnimation() {
    Initialize();
    if (_animator) _animator->setEnabled(false);
}

void TamselAnimator::ResumeAnimation() {
    Initialize();
    if (_animator) _animator->setEnabled(true);
}

void TamselAnimator::ToggleRoot(bool active) {
    if (Engine::Transform* root = GetRootTransform()) root->gameObject()->SetActive(active);
}

// A missing root counts as active.
bool TamselAnimator::IsRootActive() {
    Engine::Transform* root = GetRootTransform();
    return root == nullptr || root->gameObject()->activeSelf();
}

bool TamselAnimator::IsRuntimeControllerNull() const { return !_animator || !_animator->runtimeAnimatorController(); }

Engine::Animator* TamselAnimator::InternalAnimator() {
    Initialize();
    return _animator.get();
}

// The name is wrapped as a std::string and the object as the pointer gameObject() returns.
// Observers must cast each std::any to exactly that type, in this order.
void TamselAnimator::Notify(std::string_view key, const std::string& animationName) {
    NotifyObservers(std::any(Patterns::Observer::Notification(
        std::string(key), {std::any(gameObject()), std::any(std::string(animationName))})));
}

void TamselAnimator::DescribeFields(Engine::FieldTable<TamselAnimator>& f) {
    f.Field("_defaultAnimations", &TamselAnimator::_defaultAnimations);
    f.Field("_playDefaultAtRandom", &TamselAnimator::_playDefaultAtRandom);
    f.Field("_wrapMode", &TamselAnimator::_wrapMode);
    f.Field("_playAutomatically", &TamselAnimator::_playAutomatically);
    f.Field("_onEnabledAnimation", &TamselAnimator::_onEnabledAnimation);
    f.Field("_crossFadeDuration", &TamselAnimator::_crossFadeDuration);
    f.Field("_speed", &TamselAnimator::_speed);
}

}  // namespace Tamsel::Animations
