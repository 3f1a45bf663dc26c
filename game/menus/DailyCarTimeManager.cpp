#include "game/menus/DailyCarTimeManager.h"

#include "game/framework/services/RacingServices.h"
#include "game/framework/time/ValidatedTimeService.h"

namespace Tamsel::Racing {

void DailyCarTimeManager::Initialize(std::function<void()> onNewDay) {
    CleanUp();
    m_OnNewDay = std::move(onNewDay);
    m_Service = RacingServices::Get<ValidatedTimeService>();
    if (m_Service != nullptr) m_Service->OnNewDayRefreshed().Add({this, &DailyCarTimeManager::OnNewDay});
}

void DailyCarTimeManager::CleanUp() {
    if (m_Service != nullptr) m_Service->OnNewDayRefreshed().Remove({this, &DailyCarTimeManager::OnNewDay});
    m_Service = nullptr;
}

void DailyCarTimeManager::OnNewDay() {
    if (m_OnNewDay) m_OnNewDay();
}

}  // namespace Tamsel::Racing
