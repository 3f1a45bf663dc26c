// The seasons' answer to the world-track roster: the active season of the
// seasonal service and the stage ids its seasonal additions list for each
// season.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/menus/ISeasonalTrackLists.h"

namespace Tamsel::Racing {

class SeasonalService;

class SeasonalTrackLists final : public ISeasonalTrackLists {
public:
    explicit SeasonalTrackLists(const SeasonalService* service = nullptr) : m_Service(service) {}

    void SetService(const SeasonalService* service) { m_Service = service; }
    const SeasonalService* Service() const { return m_Service; }

    bool IsSeasonalActive() const override;
    int ActiveSeasonalID() const override;
    std::vector<std::string> SeasonalStageIDs(int seasonalId) const override;
    bool HasId(std::string_view stageId) const override;

private:
    const SeasonalService* m_Service;
};

}  // namespace Tamsel::Racing
