// The sprites a sprite-swap transition shows on its target image, one per
// state (the image's own sprite in the normal state, and where one is unset).
#pragma once

#include <memory>

#include "engine/content/FieldTableFwd.h"

namespace Engine {

class Sprite;

struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> selectedSprite;
    std::shared_ptr<Sprite> disabledSprite;

    static void DescribeFields(FieldTable<SpriteState>& f);
};

}  // namespace Engine
