/*
 * Puts a branding sprite on an image at Awake, but only in a branded build.
 */
#include "framework/meta/ui/graphics/TamselGamesImage.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Sprite.h"
#include "engine/ui/SpriteAssets.h"
#include "framework/meta/ui/graphics/TUIImage.h"

namespace Tamsel::UI {

void TamselGamesImage::Awake() {
    // A compile-time constant decides: while it is false, Awake ends here and neither the image
    // nor the texture is looked at.
    if constexpr (!IsTamselGames) return;
    TUIImage* image = _image.get();
    if (image != nullptr && _texture) image->setSprite(_texture);
}

void TamselGamesImage::DescribeFields(Engine::FieldTable<TamselGamesImage>& f) {
    f.Field("_image", &TamselGamesImage::_image);
    f.Field("_texture", &TamselGamesImage::_texture);
}

}  // namespace Tamsel::UI
