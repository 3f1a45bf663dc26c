// The styled UI package's image: the canvas image, the type the package's
// image pool, content columns and branding image hand sprites to. It can
// also show a whole texture.
#pragma once

#include <memory>

#include "engine/content/FieldTableFwd.h"
#include "engine/ui/Image.h"

namespace Engine {
class Texture2D;
}

namespace Tamsel::UI {

class TUIImage : public Engine::Image {
public:
    /// Ignores none; otherwise shows a new sprite over the whole texture,
    /// pivot at the centre, one pixel a unit.
    void SetTexture(const std::shared_ptr<Engine::Texture2D>& texture);

    static void DescribeFields(Engine::FieldTable<TUIImage>&) {}
};

}  // namespace Tamsel::UI
