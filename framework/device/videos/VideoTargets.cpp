/*
 * Carries a video's sound and picture to the objects that present them. The audio targets pass
 * playback notices on to an audio source and follow the music's mute state. The video targets
 * share one path: Resize picks a scaling method, feeds it the source size and the target's own
 * size, and hands the result to SetScaledSize, which each kind applies in its own way, to a
 * camera, a texture or a scale. References are checked before use, so a target without its object
 * does nothing.
 */
#include "framework/device/videos/VideoTargets.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/AudioManager.h"
#include "framework/device/videos/ScalingMethods.h"

namespace Tamsel::Videos::Output::Audio {

using Tamsel::Audio::AudioManager;

Engine::AudioSource* AudioSourceTarget::GetAudioSource() const { return _audioSource.get(); }

// Prefers the manager's video source, and falls back to the target's own only when there is no
// manager. The manager is looked up at each call, so nothing here holds on to it.
Engine::AudioSource* AudioManagerTarget::GetAudioSource() const {
    if (AudioManager* manager = AudioManager::Instance()) return manager->VideoAudioSource.get();
    return _audioSource.get();
}

void AudioSourceTarget::Awake() {
    AudioManager* manager = AudioManager::Instance();
    if (manager == nullptr) return;
    manager->OnMusicStatusChanged().Add({this, &AudioSourceTarget::SetMuteState});
    m_Subscribed = true;
    // The notice tells only of later changes, so the present state is applied once by hand;
    // otherwise a source created while music is muted would stay audible until the next change.
    SetMuteState(manager->IsMusicMuted);
}

void AudioSourceTarget::OnDestroy() {
    // Works on _audioSource itself and not on GetAudioSource, so a source supplied by the manager
    // keeps its clip. The sound data is unloaded first, while the source still leads to the clip.
    if (Engine::AudioSource* source = _audioSource.get()) {
        if (const auto& clip = source->clip()) clip->UnloadAudioData();
        source->setClip(nullptr);
    }
    // Only a target that subscribed in Awake removes itself, and the manager is looked up again
    // because it may be gone by now.
    if (m_Subscribed)
        if (AudioManager* manager = AudioManager::Instance())
            manager->OnMusicStatusChanged().Remove({this, &AudioSourceTarget::SetMuteState});
    m_Subscribed = false;
}

void AudioSourceTarget::SetMuteState(bool muted) {
    if (Engine::AudioSource* source = _audioSource.get()) source->setMute(muted);
}

void AudioSourceTarget::OnPlaybackEnded() {
    if (Engine::AudioSource* source = GetAudioSource()) source->Stop();
}
void AudioSourceTarget::OnPlaybackStopped() {
    if (Engine::AudioSource* source = GetAudioSource()) source->Stop();
}
void AudioSourceTarget::OnPlaybackPaused() {
    if (Engine::AudioSource* source = GetAudioSource()) source->Pause();
}
void AudioSourceTarget::OnPlaybackResumed() {
    if (Engine::AudioSource* source = GetAudioSource()) source->UnPause();
}
void AudioSourceTarget::OnPlaybackStarted() {
    // A source that is already playing is left to run on instead of being started again.
    if (Engine::AudioSource* source = GetAudioSource(); source != nullptr && !source->isPlaying()) source->Play();
}
void AudioSourceTarget::OnPlaybackPositionModified(float ratio) {
    Engine::AudioSource* source = GetAudioSource();
    if (source == nullptr || !source->clip()) return;
    // The ratio is a share of the sound's own length: 0.25 of a clip of length 120 sets the time
    // to 30, and 1.5 is held to 1 and sets 120.
    source->setTime(std::clamp(ratio, 0.0f, 1.0f) * source->clip()->length());
}

void AudioSourceTarget::DescribeFields(Engine::FieldTable<AudioSourceTarget>& f) {
    f.Field("_volume", &AudioSourceTarget::_volume);
    f.Field("_audioSource", &AudioSourceTarget::_audioSource);
}

}  // namespace Tamsel::Videos::Output::Audio

namespace Tamsel::Videos::Output::Video {

// Size keeps the source's size, not the scaled one. When the aspect ratio has no scaling method,
// both values are still recorded but the target's shape is left alone.
void VideoTarget::Resize(Engine::Vector2 sourceSize, Engine::VideoAspectRatio aspectRatio) {
    AspectRatio = aspectRatio;
    Size = sourceSize;
    if (const auto method = ScalingMethods::GetMethod(aspectRatio)) SetScaledSize(method(sourceSize, GetTargetSize()));
}

Engine::VideoRenderMode CameraVideoTarget::RenderMode() const {
    return _cameraPlane == CameraPlane::NearClip ? Engine::VideoRenderMode::CameraNearPlane
                                                 : Engine::VideoRenderMode::CameraFarPlane;
}
// Derived from the value that SetScaledSize writes, so a second Resize measures from the first
// one's result. An orthographicSize of 5 reports 10 by 5.
Engine::Vector2 CameraVideoTarget::GetTargetSize() const {
    const Engine::Camera* camera = _camera.get();
    return camera ? Engine::Vector2(2.0f * camera->orthographicSize, camera->orthographicSize) : Engine::Vector2();
}
void CameraVideoTarget::SetScaledSize(Engine::Vector2 size) {
    if (Engine::Camera* camera = _camera.get()) camera->orthographicSize = size.y;
}

void CameraVideoTarget::DescribeFields(Engine::FieldTable<CameraVideoTarget>& f) {
    f.Field("AspectRatio", &CameraVideoTarget::AspectRatio);
    f.Field("_camera", &CameraVideoTarget::_camera);
    f.Field("_cameraAlpha", &CameraVideoTarget::_cameraAlpha);
}

Engine::Vector2 RenderTextureVideoTarget::GetTargetSize() const {
    return _texture ? Engine::Vector2(static_cast<float>(_texture->width()), static_cast<float>(_texture->height()))
                    : Engine::Vector2();
}
void RenderTextureVideoTarget::SetScaledSize(Engine::Vector2 size) {
    if (!_texture) return;
    // Fractions are cut off and each side is at least 1, so 640.9 by 0.4 becomes 640 by 1.
    const int width = std::max(1, static_cast<int>(size.x));
    const int height = std::max(1, static_cast<int>(size.y));
    // An unchanged size keeps the texture, which spares a new allocation and a Modified notice.
    if (width == _texture->width() && height == _texture->height()) return;
    // SetTargetTexture overwrites _texture, so this copy keeps the old texture alive for its depth
    // and format and for the release at the end.
    auto replaced = _texture;
    SetTargetTexture(std::make_shared<Engine::RenderTexture>(width, height, replaced->depth(), replaced->format()));
    replaced->Release();  // the player draws into the new one now
}
void RenderTextureVideoTarget::SetTargetTexture(std::shared_ptr<Engine::RenderTexture> texture) {
    _texture = std::move(texture);
    // Sent after the new texture is stored, so listeners that read it from the target get the new
    // one.
    Modified.Invoke(this);
}

// The transform is fetched once here; a Resize before this, or without a renderer, changes
// nothing.
void MeshRendererVideoTarget::Awake() {
    if (Engine::Renderer* renderer = Renderer.get()) _transform = renderer->transform();
}
Engine::Vector2 MeshRendererVideoTarget::GetTargetSize() const {
    const Engine::Transform* t = _transform.get();
    return t ? Engine::Vector2(t->localScale().x, t->localScale().y) : Engine::Vector2();
}
void MeshRendererVideoTarget::SetScaledSize(Engine::Vector2 size) {
    // Only width and height follow the video; the depth scale is kept.
    if (Engine::Transform* t = _transform.get()) t->setLocalScale({size.x, size.y, t->localScale().z});
}

void SpriteRendererVideoTarget::DescribeFields(Engine::FieldTable<SpriteRendererVideoTarget>& f) {
    f.Field("Renderer", &SpriteRendererVideoTarget::Renderer);
    f.Field("_propertyName", &SpriteRendererVideoTarget::_propertyName);
    f.Field("AspectRatio", &SpriteRendererVideoTarget::AspectRatio);
}

void SpriteRendererVideoTarget::Awake() {
    Engine::Renderer* renderer = Renderer.get();
    if (renderer == nullptr) return;
    _rectTransform = renderer->GetComponent<Engine::RectTransform>();
    // Empty for any other kind of renderer, which then gets no sprite below.
    _spriteRenderer = dynamic_cast<Engine::SpriteRenderer*>(renderer);
    // A zero scale keeps the picture invisible until the first Resize gives it a real one.
    if (_rectTransform) _rectTransform->transform()->setLocalScale({0.0f, 0.0f, 0.0f});
    if (Engine::SpriteRenderer* sprites = _spriteRenderer.get()) {
        // The renderer gets a one by one sprite with its pivot in the middle, which SetScaledSize
        // then stretches through the transform.
        auto texel = std::make_shared<Engine::Texture2D>(1, 1);
        sprites->setSprite(Engine::Sprite::Create(texel, Engine::Rect(0.0f, 0.0f, 1.0f, 1.0f), {0.5f, 0.5f}, 1.0f));
    }
}
// Reads the rectangle and not the scale that SetScaledSize writes, so the zero scale from Awake
// does not make the target count as empty.
Engine::Vector2 SpriteRendererVideoTarget::GetTargetSize() const {
    const Engine::RectTransform* rect = _rectTransform.get();
    return rect ? Engine::Vector2(rect->rect().width, rect->rect().height) : Engine::Vector2();
}
void SpriteRendererVideoTarget::SetScaledSize(Engine::Vector2 size) {
    if (Engine::RectTransform* rect = _rectTransform.get()) rect->transform()->setLocalScale({size.x, size.y, 0.0f});
}

}  // namespace Tamsel::Videos::Output::Video
