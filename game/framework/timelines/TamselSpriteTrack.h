// The sprite track of sequence assets and its clip asset: the track is bound
// to a TamselSprite and makes one TamselSpriteMixerBehaviour per director;
// each clip asset holds the template its clip's behaviour is copied from.
// Overlapping clips blend.
#pragma once

#include <memory>
#include <string>

#include "engine/motion/SequenceAsset.h"
#include "game/framework/timelines/TamselSpriteBehaviour.h"

namespace Tamsel::Racing::Timelines::Playables {

class TamselSpriteAsset {
public:
    Behaviours::TamselSpriteBehaviour m_TamselSprite;  // the template of the clip's behaviour

    /// A copy of the template for one clip.
    std::shared_ptr<const Engine::PlayableBehaviour> CreatePlayable() const {
        return std::make_shared<Behaviours::TamselSpriteBehaviour>(m_TamselSprite);
    }
};

class TamselSpriteTrack final : public Engine::CustomTrack {
public:
    using CustomTrack::CustomTrack;

    /// A clip of the asset over [start, start + duration].
    Clip& AddClip(float start, float duration, const TamselSpriteAsset& asset, std::string displayName = "") {
        return CustomTrack::AddClip(start, duration, asset.CreatePlayable(), std::move(displayName));
    }
    std::unique_ptr<Engine::PlayableBehaviour> CreateTrackMixer() const override {
        return std::make_unique<Behaviours::TamselSpriteMixerBehaviour>();
    }
};

}  // namespace Tamsel::Racing::Timelines::Playables
