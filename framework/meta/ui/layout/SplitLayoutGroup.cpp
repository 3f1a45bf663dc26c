/*
 * Sizes an image column and a remainder column from the parent's width, on top of a horizontal
 * layout group. `RecalculateContainerSize` derives both sizes from the width ratio and the image's
 * aspect, and `UpdateTransformSizes` writes them to the columns after each base layout pass.
 * Hidden children can change the ratio, which later calculations then use.
 */
#include "framework/meta/ui/layout/SplitLayoutGroup.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace Tamsel::UI {

namespace {

/// A size that is a finite number of at least 0.
float Size(float value) { return std::isfinite(value) && value > 0.0f ? value : 0.0f; }

}  // namespace

float SplitLayoutGroup::GetNativeImageInverseAspectRatio(const Engine::Image* image, float defaultRatio) {
    if (image == nullptr || !image->sprite() || !image->sprite()->texture()) return defaultRatio;
    const auto& texture = image->sprite()->texture();
    if (texture->width() <= 0) return defaultRatio;
    // Height over width, so that multiplying a width by it gives the height: a texture of 400 by
    // 300 returns 0.75.
    return static_cast<float>(texture->height()) / static_cast<float>(texture->width());
}

int SplitLayoutGroup::GetActiveChildrenCount(const std::vector<Engine::Ref<Engine::RectTransform>>& children) {
    int count = 0;
    // Looks at each child's own active flag, not at its ancestors'. An empty reference counts as
    // hidden here but still counts in the list's size, so it makes its side look partly hidden.
    for (const auto& child : children)
        if (const Engine::RectTransform* rect = child.get(); rect != nullptr && rect->gameObject()->activeSelf())
            ++count;
    return count;
}

void SplitLayoutGroup::SetColumns(Engine::RectTransform* parent, Engine::RectTransform* left,
                                  Engine::RectTransform* right, const std::vector<Engine::RectTransform*>& leftChildren,
                                  const std::vector<Engine::RectTransform*>& rightChildren) {
    _parentRectTransform = parent;
    _leftTransform = left;
    _rightTransform = right;
    _leftChildren.assign(leftChildren.begin(), leftChildren.end());
    _rightChildren.assign(rightChildren.begin(), rightChildren.end());
}

void SplitLayoutGroup::Awake() {
    HorizontalLayoutGroup::Awake();
    // Measured only here; a sprite assigned later does not change the ratio.
    _imageAspectRatio = GetNativeImageInverseAspectRatio(_image.get(), _defaultInverseRatio);
    _layoutElement = GetComponent<Engine::LayoutElement>();
}

void SplitLayoutGroup::RecalculateContainerSize() {
    const Engine::RectTransform* parent = _parentRectTransform.get();
    // With a parent of 1010, a spacing of 10, a width ratio of 0.75 and an aspect of 1, 1000 is
    // available: the image is 750 by 750 and the remainder 250 by 750. `Size` turns negative or
    // non-finite results into 0, for example when the spacing exceeds the width.
    const float available = Size((parent != nullptr ? parent->rect().width : 0.0f) - spacing());
    const float imageWidth = Size(available * _widthRatio);
    const float imageHeight = Size(imageWidth * _imageAspectRatio);
    _imageSize = {imageWidth, imageHeight};
    _remainderSize = {Size(available - imageWidth), imageHeight};
    _currentHeight = imageHeight;
}

void SplitLayoutGroup::OnRectTransformDimensionsChange() {
    RecalculateContainerSize();
    HorizontalLayoutGroup::OnRectTransformDimensionsChange();
}

void SplitLayoutGroup::CalculateLayoutInputVertical() {
    // Refreshed before the height is handed to the layout element, so the request fits the
    // parent's present width.
    RecalculateContainerSize();
    if (Engine::LayoutElement* element = _layoutElement.get()) element->setPreferredHeight(_imageSize.y);
    HorizontalLayoutGroup::CalculateLayoutInputVertical();
}

void SplitLayoutGroup::SetLayoutHorizontal() {
    // The base pass runs first, so the column sizes written afterwards are the ones that stay.
    HorizontalLayoutGroup::SetLayoutHorizontal();
    UpdateTransformSizes();
}

void SplitLayoutGroup::SetLayoutVertical() {
    HorizontalLayoutGroup::SetLayoutVertical();
    UpdateTransformSizes();
}

void SplitLayoutGroup::UpdateTransformSizes() {
    using Axis = Engine::RectTransform::Axis;
    Engine::RectTransform* left = _leftTransform.get();
    Engine::RectTransform* right = _rightTransform.get();
    const int leftCount = static_cast<int>(_leftChildren.size());
    const int rightCount = static_cast<int>(_rightChildren.size());
    const int activeLeft = GetActiveChildrenCount(_leftChildren);
    const int activeRight = GetActiveChildrenCount(_rightChildren);
    const auto setSize = [](Engine::RectTransform* rect, Engine::Vector2 size) {
        if (rect == nullptr) return;
        rect->SetSizeWithCurrentAnchors(Axis::Horizontal, size.x);
        rect->SetSizeWithCurrentAnchors(Axis::Vertical, size.y);
    };
    // Nothing is hidden, which includes two empty lists, so the sizes already calculated are used
    // as they are.
    if (activeLeft == leftCount && activeRight == rightCount) {
        setSize(left, _imageSize);
        setSize(right, _remainderSize);
        return;
    }
    // With the left side hidden and all 4 right children shown, the ratio becomes 4 / 16 = 0.25.
    // The right count needs a zero check because both sides may have none shown; in the second
    // branch a left child is active, so `leftCount` is at least 1.
    if (activeLeft == 0)
        _widthRatio =
            rightCount > 0 ? static_cast<float>(activeRight) / static_cast<float>(rightCount * rightCount) : 0.0f;
    else if (activeRight == 0)
        _widthRatio = static_cast<float>(activeLeft) / static_cast<float>(leftCount * leftCount);
    // Must follow the ratio change, since the image width and the shared height depend on it.
    RecalculateContainerSize();
    const Engine::RectTransform* parent = _parentRectTransform.get();
    const float parentWidth = Size(parent != nullptr ? parent->rect().width : 0.0f);
    const float height = _imageSize.y;
    // With children shown on both sides the ratio was left alone, so the normal split applies even
    // if some are hidden.
    if (activeLeft > 0 && activeRight > 0) {
        setSize(left, {_imageSize.x, height});
        setSize(right, {_remainderSize.x, height});
    } else {
        // A lone side takes the parent's full width, spacing included, while the height still
        // comes from the ratio: 0.25 of 1000 available at an aspect of 1 gives 250.
        setSize(left, {activeLeft > 0 ? parentWidth : 0.0f, height});
        setSize(right, {activeRight > 0 ? parentWidth : 0.0f, height});
    }
}

void SplitLayoutGroup::DescribeFields(Engine::FieldTable<SplitLayoutGroup>& f) {
    f.Field("_image", &SplitLayoutGroup::_image);
    f.Field("_parentRectTransform", &SplitLayoutGroup::_parentRectTransform);
    f.Field("_leftTransform", &SplitLayoutGroup::_leftTransform);
    f.Field("_rightTransform", &SplitLayoutGroup::_rightTransform);
    f.Field("_leftChildren", &SplitLayoutGroup::_leftChildren);
    f.Field("_rightChildren", &SplitLayoutGroup::_rightChildren);
    f.Field("_widthRatio", &SplitLayoutGroup::_widthRatio);
    f.Field("_defaultInverseRatio", &SplitLayoutGroup::_defaultInverseRatio);
}

}  // namespace Tamsel::UI
