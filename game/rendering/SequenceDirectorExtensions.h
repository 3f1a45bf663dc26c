// Steps a sequence director by hand: its time moves by the step, wrapping
// round when the director loops and held inside its duration otherwise,
// and the director shows that time at once.
#pragma once

namespace Engine {
class Director;
}

namespace Tamsel::Racing {

class SequenceDirectorExtensions {
public:
    SequenceDirectorExtensions() = delete;

    /// Throws ArgumentNullException for no director.
    static void Step(Engine::Director* director, float timeStep);
    /// ((value mod n) + n) mod n: in [0, n) for a positive n.
    static float Modulo(float value, float n);
};

}  // namespace Tamsel::Racing
