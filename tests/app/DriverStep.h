// The runner step through which an app test's driver plays the app: after
// each frame the runner hands the frame to the driver, whose answer says
// whether the run goes on.
#pragma once

#include <memory>
#include <utility>

#include "app/runner/HeadlessRunner.h"

namespace AppTesting {

/// A step calling `driver->AfterFrame(frame)`; the step shares the driver.
template <typename Driver>
Tamsel::Racing::RunnerStep DriverStep(std::shared_ptr<Driver> driver) {
    Tamsel::Racing::RunnerStep step;
    step.afterFrame = [driver = std::move(driver)](long frame) { return driver->AfterFrame(frame); };
    return step;
}

}  // namespace AppTesting
