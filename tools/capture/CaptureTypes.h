// Registers the capture and export tools' component types.
#pragma once

namespace Tamsel::Racing {

void RegisterCaptureTypes();

}  // namespace Tamsel::Racing
