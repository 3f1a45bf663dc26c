/*
 * Holds what the concrete transitions share: raising the events with the asset as sender,
 * converting eases to and from text, and describing the timing fields.
 */
#include "framework/meta/ui/transitions/TransitionAsset.h"

#include <stdexcept>
#include <string>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::UI {

void TransitionAsset::OnStarted() {
    if (!Started.Empty()) Started.Invoke(this);
}

void TransitionAsset::OnStopped() {
    if (!Stopped.Empty()) Stopped.Invoke(this);
}

void TransitionAsset::OnCompleted() {
    if (!Completed.Empty()) Completed.Invoke(this);
}

void TransitionAsset::OnUpdated(float ratio) {
    if (!Updated.Empty()) Updated.Invoke(this, ratio);
}

std::string TransitionAsset::EaseToText(Engine::Tweening::Ease ease) { return Engine::Tweening::ToString(ease); }

// Text that names no ease throws instead of falling back to a default, so a misspelt asset fails
// on loading.
Engine::Tweening::Ease TransitionAsset::EaseFromText(std::string_view text) {
    Engine::Tweening::Ease ease{};
    if (!Engine::Tweening::TryParseEase(text, ease)) throw std::invalid_argument("unknown ease");
    return ease;
}

// Delay and duration are described here; subclasses describe just their own fields.
void TransitionAsset::DescribeFields(Engine::FieldTable<TransitionAsset>& f) {
    f.Field("_delay", &TransitionAsset::_delay);
    f.Field("_duration", &TransitionAsset::_duration);
}

}  // namespace Tamsel::UI
