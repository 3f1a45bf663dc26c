// A state behaviour of the animation layer as listeners see it: the id it
// was given in the controller and the loop of its state it is in.
#pragma once

#include <string>

namespace Tamsel::Animations {

class IAnimatorBehaviour {
public:
    virtual ~IAnimatorBehaviour() = default;
    virtual const std::string& ID() const = 0;
    virtual int Iteration() const = 0;
};

}  // namespace Tamsel::Animations
