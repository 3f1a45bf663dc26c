// The core framework's registration with the engine's type registry: every
// component and data asset of this library that content documents name
// (the start-up spine's initializers, settings and scene components, the
// project assets, JSON documents, and the types of the pooling, colour,
// geometry and rendering folders). The app calls it once at start-up, before
// any document is read; tests that load core content call it in their
// set-up. Calling it again is harmless; it registers the engine's types too.
#pragma once

namespace Tamsel {

void RegisterCoreTypes();

}  // namespace Tamsel
