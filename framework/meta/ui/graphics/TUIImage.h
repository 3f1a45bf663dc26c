// The styled UI package's image: the canvas image, the type the package's
// image pool, content columns and branding image hand sprites to.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "engine/ui/Image.h"

namespace Tamsel::UI {

class TUIImage : public Engine::Image {
public:
    static void DescribeFields(Engine::FieldTable<TUIImage>&) {}
};

}  // namespace Tamsel::UI
