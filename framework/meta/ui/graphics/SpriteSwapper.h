// Steps an image through a list of sprites, wrapping round at both ends.
#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Tamsel::UI {

class SpriteSwapper : public Engine::Behaviour {
public:
    /// The non-negative remainder of x ÷ n; 0 when n is 0.
    static int Modulo(int x, int n);

    void Next();
    void Previous();
    /// Shows the sprite at the index, when the image, the index and the sprite exist.
    void UpdateImage();

    int Index() const { return _index; }
    void SetImage(Engine::Image* image) { _image = image; }
    std::vector<std::shared_ptr<Engine::Sprite>>& Sprites() { return _sprites; }

    static void DescribeFields(Engine::FieldTable<SpriteSwapper>& f);

private:
    Engine::Ref<Engine::Image> _image;
    std::vector<std::shared_ptr<Engine::Sprite>> _sprites;
    int _index = 0;
};

}  // namespace Tamsel::UI
