// A row of two columns: an image on the left and the rest on the right. The
// image column takes `_widthRatio` of the parent's width (less the
// spacing) and the height that keeps the image's aspect; the right column
// takes what is left at the same height, and the object's layout element
// asks for that height. When every child of one side is hidden, the ratio
// moves to the other side's share for good, and a side with no child shown
// gets no width. A parent without width gives sizes of 0.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2.h"
#include "engine/ui/HorizontalLayoutGroup.h"

namespace Engine {
class Image;
class LayoutElement;
class RectTransform;
}  // namespace Engine

namespace Tamsel::UI {

class SplitLayoutGroup : public Engine::HorizontalLayoutGroup {
public:
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    void RecalculateContainerSize();
    void UpdateTransformSizes();
    static int GetActiveChildrenCount(const std::vector<Engine::Ref<Engine::RectTransform>>& children);
    /// The sprite's texture height ÷ width, or `defaultRatio` without an image, sprite or texture.
    static float GetNativeImageInverseAspectRatio(const Engine::Image* image, float defaultRatio);

    /// The parent measured and the two columns with the children each shows
    /// (set in the scene; before the component wakes).
    void SetColumns(Engine::RectTransform* parent, Engine::RectTransform* left, Engine::RectTransform* right,
                    const std::vector<Engine::RectTransform*>& leftChildren,
                    const std::vector<Engine::RectTransform*>& rightChildren);

    float WidthRatio() const { return _widthRatio; }
    Engine::Vector2 ImageSize() const { return _imageSize; }
    Engine::Vector2 RemainderSize() const { return _remainderSize; }

    void Awake() override;
    void OnRectTransformDimensionsChange() override;

    static void DescribeFields(Engine::FieldTable<SplitLayoutGroup>& f);

private:
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::RectTransform> _parentRectTransform;
    Engine::Ref<Engine::RectTransform> _leftTransform;
    Engine::Ref<Engine::RectTransform> _rightTransform;
    std::vector<Engine::Ref<Engine::RectTransform>> _leftChildren;
    std::vector<Engine::Ref<Engine::RectTransform>> _rightChildren;
    float _widthRatio = 0.75f;
    float _defaultInverseRatio = 1.0f;
    Engine::Ref<Engine::LayoutElement> _layoutElement;
    Engine::Vector2 _imageSize{0.0f, 0.0f};
    Engine::Vector2 _remainderSize{0.0f, 0.0f};
    float _imageAspectRatio = 1.0f;
    float _currentHeight = 0.0f;
};

}  // namespace Tamsel::UI
