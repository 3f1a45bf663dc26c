/*
 * Steps an index round a list of sprites and hands the sprite it lands on to an image. Forward and
 * backward steps share the same wrap and the same guarded update.
 */
#include "framework/meta/ui/graphics/SpriteSwapper.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAssets.h"

namespace Tamsel::UI {

int SpriteSwapper::Modulo(int x, int n) {
    // An empty list makes n 0, where % is undefined; the index becomes 0 and UpdateImage's range
    // check ends the step.
    if (n == 0) return 0;
    // With three sprites, stepping back from 0 gives -1 % 3 = -1, then (-1 + 3) % 3 = 2, the last
    // sprite.
    return ((x % n) + n) % n;
}

void SpriteSwapper::Next() {
    _index = Modulo(_index + 1, static_cast<int>(_sprites.size()));
    UpdateImage();
}

void SpriteSwapper::Previous() {
    _index = Modulo(_index - 1, static_cast<int>(_sprites.size()));
    UpdateImage();
}

void SpriteSwapper::UpdateImage() {
    Engine::Image* image = _image.get();
    if (image == nullptr || _index < 0 || _index >= static_cast<int>(_sprites.size())) return;
    if (const auto& sprite = _sprites[static_cast<std::size_t>(_index)]) image->setSprite(sprite);
}

void SpriteSwapper::DescribeFields(Engine::FieldTable<SpriteSwapper>& f) {
    f.Field("_image", &SpriteSwapper::_image);
    f.Field("_sprites", &SpriteSwapper::_sprites);
    f.Field("_index", &SpriteSwapper::_index);
}

}  // namespace Tamsel::UI
