// The bloom's shaders, programs of our own: an unlit colour tagged "Effect"
// for glowing objects, the replacement that draws
// the tagged objects in their own colours, and the post-process shader's
// four passes (prefilter with the soft-knee filter "_Filter", downsample,
// upsample, composite of "_SourceTex" with the bloom times "_Intensity").
// The passes read the texture they blit from as "_MainTex".
#pragma once

namespace Tamsel::PostProcessing::Bloom {

/// Registers both shaders by name (once per run).
void RegisterBloomShaders();

}  // namespace Tamsel::PostProcessing::Bloom
