// What the terrain painter asks of the builder's painting state: whether
// its controls are moving the camera, in which case the painter draws
// nothing.
#pragma once

namespace Tamsel::Racing {

class IPaintingCameraStatus {
public:
    virtual ~IPaintingCameraStatus() = default;

    virtual bool IsCameraMoving() const = 0;
};

}  // namespace Tamsel::Racing
