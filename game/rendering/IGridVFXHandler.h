// What the scene's effects service asks of its terrain paint splash, which
// stands above the grid it listens to.
#pragma once

namespace Tamsel::Racing {

class VFXHandler;

class IGridVFXHandler {
public:
    virtual ~IGridVFXHandler() = default;

    virtual void Initialize(VFXHandler* vfxHandler) = 0;
    virtual void Cleanup() = 0;
};

}  // namespace Tamsel::Racing
