// One frame of a flip-book clip: an image of a sprite atlas, named, and the
// event reaching the frame raises (with three values for its receiver).
#pragma once

#include <memory>
#include <string>

#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/sprites/TamselSpriteAtlasData.h"

namespace Tamsel::Sprites::Animations {

class TamselSpriteAnimationFrame {
public:
    TamselSpriteAnimationFrame() = default;
    /// A frame showing the image at `spriteIndex` of the atlas.
    TamselSpriteAnimationFrame(std::shared_ptr<TamselSpriteAtlasData> atlas, int spriteIndex);

    const std::shared_ptr<TamselSpriteAtlasData>& SpriteAtlas() const { return _spriteAtlas; }
    void SetSpriteAtlas(std::shared_ptr<TamselSpriteAtlasData> value) { _spriteAtlas = std::move(value); }
    const std::string& SpriteName() const { return _spriteName; }

    /// The index of the image's name in the atlas; 0 when absent or without an atlas.
    int SpriteId() const;
    /// An index inside the atlas's names stores that name; anything else
    /// (or no atlas) is ignored.
    void SetSpriteId(int value);

    bool TriggerEvent() const { return _triggerEvent; }
    void SetTriggerEvent(bool value) { _triggerEvent = value; }
    const std::string& EventInfo() const { return _eventInfo; }
    void SetEventInfo(std::string value) { _eventInfo = std::move(value); }
    int EventInt() const { return _eventInt; }
    void SetEventInt(int value) { _eventInt = value; }
    float EventFloat() const { return _eventFloat; }
    void SetEventFloat(float value) { _eventFloat = value; }

    /// Copies all six fields of another frame.
    void CopyFrom(const TamselSpriteAnimationFrame& source) { *this = source; }

    static void DescribeFields(Engine::FieldTable<TamselSpriteAnimationFrame>& f);

private:
    std::shared_ptr<TamselSpriteAtlasData> _spriteAtlas;  // the atlas the image is in
    std::string _spriteName;                              // the image's name in it
    bool _triggerEvent = false;                           // reaching the frame raises the event
    std::string _eventInfo;                               // event values, for the receiver
    int _eventInt = 0;
    float _eventFloat = 0.0f;
};

}  // namespace Tamsel::Sprites::Animations
