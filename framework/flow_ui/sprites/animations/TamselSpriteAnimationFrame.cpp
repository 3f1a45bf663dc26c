#include "framework/flow_ui/sprites/animations/TamselSpriteAnimationFrame.h"

#include <algorithm>

namespace Tamsel::Sprites::Animations {

TamselSpriteAnimationFrame::TamselSpriteAnimationFrame(std::shared_ptr<TamselSpriteAtlasData> atlas, int spriteIndex)
    : _spriteAtlas(std::move(atlas)) {
    SetSpriteId(spriteIndex);
}

int TamselSpriteAnimationFrame::SpriteId() const {
    if (_spriteAtlas == nullptr) return 0;
    return std::max(_spriteAtlas->IndexOf(_spriteName), 0);
}

void TamselSpriteAnimationFrame::SetSpriteId(int value) {
    if (_spriteAtlas == nullptr || value < 0 || value >= _spriteAtlas->SpriteCount()) return;
    _spriteName = _spriteAtlas->Sprites()[static_cast<std::size_t>(value)];
}

}  // namespace Tamsel::Sprites::Animations
