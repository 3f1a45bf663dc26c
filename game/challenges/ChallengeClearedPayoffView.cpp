/*
 * Names the content fields of the payoff and its screen; m_WasSkipped is left out of the table,
 * being state set by SkipPayoff() during play.
 */
#include "game/challenges/ChallengeClearedPayoffView.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

void ChallengeClearedPayoff::DescribeFields(Engine::FieldTable<ChallengeClearedPayoff>& f) {
    f.Field("m_AllowSkipPayoff", &ChallengeClearedPayoff::m_AllowSkipPayoff);
}

void ChallengeClearedPayoffView::DescribeFields(Engine::FieldTable<ChallengeClearedPayoffView>& f) {
    f.Field("m_ChallengeClearPayoff", &ChallengeClearedPayoffView::m_ChallengeClearPayoff);
}

}  // namespace Tamsel::Racing
