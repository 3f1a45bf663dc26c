// Registers the content model's own types: the object bases (objects,
// components, behaviours with their enabled flag, transforms with their
// placement, data assets), and the typed loads of templates and data assets
// (every registered data-asset type loads by its own name).
#pragma once

namespace Engine {

void RegisterContentTypes();

}  // namespace Engine
