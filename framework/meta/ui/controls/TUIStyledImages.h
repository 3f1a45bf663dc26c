// The styled images: the overlay of an expandable section (its images take
// the style's background colour, or a colour set by code), a background
// image in the style's background colour that is shown while the component
// is enabled, and an image that takes the style's grayscale material.
#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "framework/meta/ui/controls/ITUIElement.h"
#include "framework/meta/ui/graphics/TUIImage.h"
#include "framework/meta/ui/styles/ITUIStylable.h"

namespace Tamsel::UI {

class TUIStyleResource;

class TUIExpandableSectionOverlay : public Engine::Behaviour, public ITUIStylable, public Interfaces::ITUIElement {
public:
    const std::shared_ptr<TUIStyleResource>& Style() const { return _style; }
    /// Ignores none; the colour becomes the style's background colour.
    void SetStyle(const std::shared_ptr<TUIStyleResource>& style) override;
    Engine::Color Color() const { return _color; }
    /// Stores the colour and gives it to every image.
    void SetColor(Engine::Color color);

    static void DescribeFields(Engine::FieldTable<TUIExpandableSectionOverlay>& f);

private:
    std::vector<Engine::Ref<TUIImage>> _images;
    std::shared_ptr<TUIStyleResource> _style;
    Engine::Color _color;
};

class TUIBackground : public Engine::Behaviour, public ITUIStylable, public Interfaces::ITUIElement {
public:
    const std::shared_ptr<TUIStyleResource>& Style() const { return _style; }
    /// Ignores none; applies the style's background colour.
    void SetStyle(const std::shared_ptr<TUIStyleResource>& style) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(Engine::FieldTable<TUIBackground>& f);

private:
    void ApplyColor();

    std::shared_ptr<TUIStyleResource> _style;
    Engine::Ref<TUIImage> _image;
};

class TUIGrayscaleImage : public TUIImage, public ITUIStylable, public Interfaces::ITUIElement {
public:
    const std::shared_ptr<TUIStyleResource>& Style() const { return _style; }
    /// With a style that has a grayscale material, the image draws with it.
    void SetStyle(const std::shared_ptr<TUIStyleResource>& style) override;

    static void DescribeFields(Engine::FieldTable<TUIGrayscaleImage>& f);

private:
    std::shared_ptr<TUIStyleResource> _style;
};

}  // namespace Tamsel::UI
