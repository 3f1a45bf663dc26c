// The plain enumerations of the video layer, with the engine's name tables
// (engine/content/EnumNames.h), and the registration of the video types (the
// "VideoPlayer" component and the "VideoClip" asset type of packs).
#pragma once

#include <utility>  // std::in_range, used by the name tables

#include "engine/content/EnumNames.h"

namespace Engine {

/// Where a player's video comes from.
#define ENGINE_VIDEO_SOURCE(X) X(VideoClip, 0) X(Url, 1)
ENGINE_ENUM(VideoSource, int, ENGINE_VIDEO_SOURCE)

/// Where the picture goes: behind or in front of a camera's image, into a
/// render texture, into a renderer's material property, or nowhere (the
/// caller reads the player's texture).
#define ENGINE_VIDEO_RENDER_MODE(X) \
    X(CameraFarPlane, 0) X(CameraNearPlane, 1) X(RenderTexture, 2) X(MaterialOverride, 3) X(APIOnly, 4)
ENGINE_ENUM(VideoRenderMode, int, ENGINE_VIDEO_RENDER_MODE)

/// How the picture is fitted into a camera's image.
#define ENGINE_VIDEO_ASPECT_RATIO(X) \
    X(NoScaling, 0) X(FitVertically, 1) X(FitHorizontally, 2) X(FitInside, 3) X(FitOutside, 4) X(Stretch, 5)
ENGINE_ENUM(VideoAspectRatio, int, ENGINE_VIDEO_ASPECT_RATIO)

/// Where the sound goes: nowhere, through audio sources, straight to the
/// device, or to the caller.
#define ENGINE_VIDEO_AUDIO_OUTPUT_MODE(X) X(None, 0) X(AudioSource, 1) X(Direct, 2) X(APIOnly, 3)
ENGINE_ENUM(VideoAudioOutputMode, int, ENGINE_VIDEO_AUDIO_OUTPUT_MODE)

/// The clock the player's time follows: the audio clock (unaffected by the
/// time scale), the game's scaled time, or its unscaled time.
#define ENGINE_VIDEO_TIME_UPDATE_MODE(X) X(DSPTime, 0) X(GameTime, 1) X(UnscaledGameTime, 2)
ENGINE_ENUM(VideoTimeUpdateMode, int, ENGINE_VIDEO_TIME_UPDATE_MODE)

void RegisterVideoTypes();

}  // namespace Engine
