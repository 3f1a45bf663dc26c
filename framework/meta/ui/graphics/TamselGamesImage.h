// A branding image: in a branded build its image shows the branding
// texture. This app is never a branded build, so the image keeps its own.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class Sprite;
}

namespace Tamsel::UI {

class TUIImage;

class TamselGamesImage : public Engine::Behaviour {
public:
    /// Whether this is a branded build (never, in this app).
    static constexpr bool IsTamselGames = false;

    void Awake() override;

    static void DescribeFields(Engine::FieldTable<TamselGamesImage>& f);

private:
    Engine::Ref<TUIImage> _image;
    std::shared_ptr<Engine::Sprite> _texture;  // the branding texture, as a sprite over it
};

}  // namespace Tamsel::UI
