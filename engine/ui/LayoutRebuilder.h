// Rebuilds the layout of one layout root: the input steps from the leaves up
// and the placement steps from the root down, horizontal then vertical.
// Marking a rectangle finds the highest rectangle above it whose parents are
// layout groups (the layout root) and queues one rebuild of it for the
// canvas update; an immediate rebuild runs at once.
#pragma once

#include "engine/Object.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class LayoutRebuilder final : public ICanvasElement {
public:
    explicit LayoutRebuilder(RectTransform* root) : m_ToRebuild(root) {}

    /// Rebuilds the layout of `layoutRoot` and everything it controls now.
    static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
    /// Queues a rebuild of the layout root of `rect` (nothing when no layout
    /// controller is involved).
    static void MarkLayoutForRebuild(RectTransform* rect);

    RectTransform* transformRect() const { return m_ToRebuild.get(); }

    void Rebuild(CanvasUpdate executing) override;
    void LayoutComplete() override {}
    void GraphicUpdateComplete() override {}
    Transform* ElementTransform() const override;
    Object* ElementOwner() const override { return m_ToRebuild.get(); }

private:
    Ref<RectTransform> m_ToRebuild;
};

}  // namespace Engine
