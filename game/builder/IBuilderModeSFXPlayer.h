// The builder's sound player as its context owns it. The players stand above
// the builder, so the context makes its player through a maker that the
// stage layer installs; without one the builder plays no sounds of its own.
#pragma once

#include <memory>

namespace Tamsel::Racing {

class IBuilderModeSFXPlayer {
public:
    virtual ~IBuilderModeSFXPlayer() = default;
    virtual void Initialize() = 0;
    virtual void CleanUp() = 0;

    using Maker = std::unique_ptr<IBuilderModeSFXPlayer> (*)();
    /// The maker every new builder context calls once; null installs none.
    static void SetMaker(Maker maker) { MakerSlot() = maker; }
    static std::unique_ptr<IBuilderModeSFXPlayer> Make() { return MakerSlot() ? MakerSlot()() : nullptr; }

private:
    static Maker& MakerSlot() {
        static Maker s_Maker = nullptr;
        return s_Maker;
    }
};

}  // namespace Tamsel::Racing
