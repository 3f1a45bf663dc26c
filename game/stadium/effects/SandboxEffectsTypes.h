// Registers the sandbox's effects services and the laser machine with the
// engine's type registry (after the sandbox's and the rendering's types), so
// that scene documents can name them. Calling it again is harmless.
#pragma once

namespace KOVA {

void RegisterSandboxEffectsTypes();

}  // namespace KOVA
