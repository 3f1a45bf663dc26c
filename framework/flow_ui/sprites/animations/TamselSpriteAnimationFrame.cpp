/*
 * Keeps a frame's image by name and works out its atlas index on each request, so the frame
 * follows its image when the order of names in the atlas changes.
 */
#include "framework/flow_ui/sprites/animations/TamselSpriteAnimationFrame.h"

#include <algorithm>
#include "engine/content/FieldTable.h"

#include "engine/content/FieldCodecs.h"

namespace Tamsel::Sprites::Animations {

TamselSpriteAnimationFrame::TamselSpriteAnimationFrame(std::shared_ptr<TamselSpriteAtlasData> atlas, int spriteIndex)
    : _spriteAtlas(std::move(atlas)) {
    // Needs _spriteAtlas set first, since the index is turned into a name from that atlas; an
    // index out of range leaves the name empty.
    SetSpriteId(spriteIndex);
}

int TamselSpriteAnimationFrame::SpriteId() const {
    if (_spriteAtlas == nullptr) return 0;
    // A negative result becomes 0, so an id of 0 can mean the first image or a name that was not
    // found.
    return std::max(_spriteAtlas->IndexOf(_spriteName), 0);
}

void TamselSpriteAnimationFrame::SetSpriteId(int value) {
    if (_spriteAtlas == nullptr || value < 0 || value >= _spriteAtlas->SpriteCount()) return;
    _spriteName = _spriteAtlas->Sprites()[static_cast<std::size_t>(value)];
}

void TamselSpriteAnimationFrame::DescribeFields(Engine::FieldTable<TamselSpriteAnimationFrame>& f) {
    f.Field("_spriteAtlas", &TamselSpriteAnimationFrame::_spriteAtlas);
    f.Field("_spriteName", &TamselSpriteAnimationFrame::_spriteName);
    f.Field("_triggerEvent", &TamselSpriteAnimationFrame::_triggerEvent);
    f.Field("_eventInfo", &TamselSpriteAnimationFrame::_eventInfo);
    f.Field("_eventInt", &TamselSpriteAnimationFrame::_eventInt);
    f.Field("_eventFloat", &TamselSpriteAnimationFrame::_eventFloat);
}

}  // namespace Tamsel::Sprites::Animations
