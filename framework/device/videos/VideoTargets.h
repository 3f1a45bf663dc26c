// Where a video's sound and picture go: components beside the video player
// in a scene. An audio target names the player's audio output mode and
// follows playback (an audio-source target plays the resource's separate
// sound in step with the video); a video target names the render mode and
// is resized to the picture by its aspect ratio (ScalingMethods). A target
// raises Modified when the player should apply it again.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2.h"
#include "engine/video/VideoTypes.h"

namespace Engine {
class AudioSource;
class Camera;
class RectTransform;
class Renderer;
class RenderTexture;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Tamsel::Videos::Output::Audio {

class AudioTarget : public Engine::Behaviour {
public:
    Tamsel::Event<AudioTarget*> Modified;
    virtual Engine::VideoAudioOutputMode OutputMode() const = 0;
    virtual void OnPlaybackEnded() {}
    virtual void OnPlaybackPaused() {}
    virtual void OnPlaybackPositionModified(float /*ratio*/) {}
    virtual void OnPlaybackResumed() {}
    virtual void OnPlaybackStarted() {}
    virtual void OnPlaybackStopped() {}
    float Volume() const { return _volume; }
    void NotifyModified() { Modified.Invoke(this); }

    float _volume = 1.0f;
};

/// Plays the resource's separate sound on its audio source, in step with the video.
class AudioSourceTarget : public AudioTarget {
public:
    Engine::VideoAudioOutputMode OutputMode() const override { return Engine::VideoAudioOutputMode::AudioSource; }
    virtual Engine::AudioSource* GetAudioSource() const;
    void SetMuteState(bool muted);
    void OnPlaybackEnded() override;
    void OnPlaybackPaused() override;
    void OnPlaybackPositionModified(float ratio) override;
    void OnPlaybackResumed() override;
    void OnPlaybackStarted() override;
    void OnPlaybackStopped() override;

    Engine::Ref<Engine::AudioSource> _audioSource;

    static void DescribeFields(Engine::FieldTable<AudioSourceTarget>& f);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool m_Subscribed = false;
};

/// The audio manager's video source (its own when there is no manager).
class AudioManagerTarget : public AudioSourceTarget {
public:
    Engine::AudioSource* GetAudioSource() const override;
};

/// The sound goes straight to the device.
class AudioDeviceTarget : public AudioTarget {
public:
    Engine::VideoAudioOutputMode OutputMode() const override { return Engine::VideoAudioOutputMode::Direct; }
};

}  // namespace Tamsel::Videos::Output::Audio

namespace Tamsel::Videos::Output::Video {

class VideoTarget : public Engine::Behaviour {
public:
    Tamsel::Event<VideoTarget*> Modified;
    Engine::VideoAspectRatio AspectRatio = Engine::VideoAspectRatio::FitInside;
    Engine::Vector2 Size;

    virtual Engine::VideoRenderMode RenderMode() const = 0;
    /// Keeps both and, when the aspect ratio has a scaling, applies the scaled size.
    virtual void Resize(Engine::Vector2 sourceSize, Engine::VideoAspectRatio aspectRatio);
    virtual Engine::Vector2 GetTargetSize() const = 0;
    virtual void SetScaledSize(Engine::Vector2 size) = 0;
};

enum class CameraPlane : int { FarClip = 0, NearClip = 1 };

class CameraVideoTarget : public VideoTarget {
public:
    Engine::Ref<Engine::Camera> _camera;
    float _cameraAlpha = 1.0f;
    CameraPlane _cameraPlane = CameraPlane::FarClip;

    Engine::VideoRenderMode RenderMode() const override;
    Engine::Vector2 GetTargetSize() const override;
    void SetScaledSize(Engine::Vector2 size) override;
    Engine::Camera* TargetCamera() const { return _camera.get(); }
    float TargetCameraAlpha() const { return _cameraAlpha; }

    static void DescribeFields(Engine::FieldTable<CameraVideoTarget>& f);
};

class RenderTextureVideoTarget : public VideoTarget {
public:
    Engine::VideoRenderMode RenderMode() const override { return Engine::VideoRenderMode::RenderTexture; }
    Engine::Vector2 GetTargetSize() const override;
    /// A new texture of the scaled size (whole pixels) with the old one's depth and format replaces it; the
    /// player is told (Modified), so it draws into the new one, and the old one is released.
    void SetScaledSize(Engine::Vector2 size) override;
    const std::shared_ptr<Engine::RenderTexture>& TargetTexture() const { return _texture; }
    void SetTargetTexture(std::shared_ptr<Engine::RenderTexture> texture);

    std::shared_ptr<Engine::RenderTexture> _texture;
};

class RendererVideoTarget : public VideoTarget {
public:
    Engine::VideoRenderMode RenderMode() const override { return Engine::VideoRenderMode::MaterialOverride; }
    Engine::Renderer* TargetMaterialRenderer() const { return Renderer.get(); }
    const std::string& TargetMaterialProperty() const { return _propertyName; }
    void SetTargetMaterialProperty(std::string name) { _propertyName = std::move(name); }
    Engine::Renderer* GetRenderer() const { return Renderer.get(); }

    Engine::Ref<Engine::Renderer> Renderer;
    std::string _propertyName = "_MainTex";
};

class MeshRendererVideoTarget : public RendererVideoTarget {
public:
    Engine::Vector2 GetTargetSize() const override;
    void SetScaledSize(Engine::Vector2 size) override;

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Transform> _transform;
};

/// Draws the video into a sprite renderer's material, scaled to the rect
/// transform beside it: on waking the rect transform shrinks to nothing and
/// the renderer gets a sprite of one texel, which the scaled size stretches.
class SpriteRendererVideoTarget : public RendererVideoTarget {
public:
    /// The rect transform's width and height; zero without it.
    Engine::Vector2 GetTargetSize() const override;
    /// The local scale becomes (width, height, 0).
    void SetScaledSize(Engine::Vector2 size) override;
    Engine::SpriteRenderer* GetSpriteRenderer() const { return _spriteRenderer.get(); }

    static void DescribeFields(Engine::FieldTable<SpriteRendererVideoTarget>& f);

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::RectTransform> _rectTransform;
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
};

}  // namespace Tamsel::Videos::Output::Video
