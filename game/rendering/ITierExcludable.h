// A component of a visual that the visual optimizer leaves out for the mesh
// tiers it does not show (the grid-object components).
#pragma once

namespace Tamsel::Racing {

class ITierExcludable {
public:
    virtual ~ITierExcludable() = default;
    virtual void SetExcludeInTier(bool value) = 0;
};

}  // namespace Tamsel::Racing
