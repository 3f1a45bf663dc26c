// What the builder's screens need of the benchmark scene's mode, which lives
// above them: the piece tray it made for the measurement.
#pragma once

namespace Tamsel::Racing {

class GridTrayController;

class IBenchmarkModeContext {
public:
    virtual ~IBenchmarkModeContext() = default;
    /// The tray controller the benchmark made at its initialisation (none before).
    virtual GridTrayController* GetGridTrayController() const = 0;
};

}  // namespace Tamsel::Racing
