// Something that writes one animator parameter, by its hash, to a set of
// animators at once.
#pragma once

namespace Tamsel::Animations {

class IAnimatorCollection {
public:
    virtual ~IAnimatorCollection() = default;
    virtual void ResetTrigger(int id) = 0;
    virtual void SetBool(int id, bool value) = 0;
    virtual void SetFloat(int id, float value) = 0;
    virtual void SetInteger(int id, int value) = 0;
    virtual void SetTrigger(int id) = 0;
};

}  // namespace Tamsel::Animations
