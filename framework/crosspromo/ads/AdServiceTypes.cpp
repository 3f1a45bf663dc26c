// The names of the small ad types, the request queue, the time-out tracker,
// the status listener and the all-services status helpers.
#include <algorithm>
#include <deque>

#include "engine/Application.h"
#include "framework/crosspromo/ads/AdRequest.h"
#include "framework/crosspromo/ads/AdRewardInfo.h"
#include "framework/crosspromo/ads/AdService.h"
#include "framework/crosspromo/ads/AdStatusListener.h"
#include "framework/crosspromo/ads/AdUtils.h"
#include "framework/crosspromo/ads/AdvertisementConsole.h"
#include "framework/crosspromo/ads/AdvertisementHelper.h"
#include "framework/crosspromo/ads/AdvertisementServiceStatus.h"
#include "framework/crosspromo/ads/AdvertisementStatusHandler.h"
#include "framework/crosspromo/ads/AdvertisementTimerTracker.h"

namespace Tamsel::Advertisement {

namespace {

using Level = AdvertisementConsole::eLevel;

// The queue is created on first use, and that same first call registers the reset hook, so the
// hook is added once and an application reset empties whatever is still pending.
std::deque<std::shared_ptr<AdRequest>>& Queue() {
    static std::deque<std::shared_ptr<AdRequest>> s_Queue;
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Advertisement.AdRequestQueue", [] { s_Queue.clear(); });
        return true;
    }();
    (void)s_Hooked;
    return s_Queue;
}

}  // namespace

std::string_view StatusName(AdvertisementServiceStatus status) {
    // The status's numeric value is the index here, so the names must stay in the enum's order; a
    // status inserted in the middle needs its name at the same position.
    static constexpr std::string_view kNames[] = {
        "Unknown",          "AdCacheRequested", "AdDisplayRequested", "AdDisplayTimedOut", "AdDisplayed",
        "AdClosedByUser",   "AdDisplayFailed",  "AdDismissed",        "AdCacheSucess",     "AdCacheFailed",
        "AdCacheTimedOut",  "AdClickedByUser",  "AdPaused",           "AdPlaying",         "AdStopped",
        "AdRewardRecieved", "AdStatusCheck"};
    // The cast to an unsigned type turns a negative value into a huge one, so the single upper
    // bound check rejects both ends.
    const auto index = static_cast<std::size_t>(status);
    return index < std::size(kNames) ? kNames[index] : std::string_view("Unknown");
}

std::string_view AdRewardInfo::ResultName(RewardResult result) {
    switch (result) {
        case RewardResult::RewardSucces:
            return "RewardSucces";
        case RewardResult::RewardFailed:
            return "RewardFailed";
        default:
            return "None";
    }
}

std::string_view AdRequest::TypeName(eType type) {
    static constexpr std::string_view kNames[] = {"NONE", "PRELOAD_AD", "PRELOAD_REWARD_AD", "SHOW_AD",
                                                  "SHOW_REWARD_AD"};
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(kNames) ? kNames[index] : std::string_view("NONE");
}

void AdRequestQueue::Add(std::shared_ptr<AdRequest> request) {
    if (!request) return;
    // The log line has to come before the push, because the move there leaves `request` empty.
    AdvertisementConsole::LogMessage(Level::INFO,
                                     "Added Request to queue: " + std::string(AdRequest::TypeName(request->Type)));
    Queue().push_back(std::move(request));
}

std::shared_ptr<AdRequest> AdRequestQueue::Get() {
    auto& queue = Queue();
    if (queue.empty()) return nullptr;
    // Moving the front out leaves an empty pointer in the deque, which pop_front then removes; the
    // caller takes over the queue's reference.
    auto request = std::move(queue.front());
    queue.pop_front();
    return request;
}

std::size_t AdRequestQueue::Count() { return Queue().size(); }

void AdRequestQueue::Clear() { Queue().clear(); }

std::string_view AdvertisementTimerTracker::TypeName(eTimerType type) {
    switch (type) {
        case eTimerType::AD_CACHING:
            return "AD_CACHING";
        case eTimerType::AD_DISPLAY:
            return "AD_DISPLAY";
        default:
            return "NONE";
    }
}

AdvertisementTimerTracker::AdvertisementTimerTracker(float seconds)
    : m_Timer(std::make_unique<Timing::AutoTimer>(seconds, true)) {
    m_Timer->Completed().Add(Tamsel::Delegate<void(Timing::ITimer&)>(this, &AdvertisementTimerTracker::OnTimerDone));
}

AdvertisementTimerTracker::~AdvertisementTimerTracker() {
    if (m_Timer) m_Timer->Dispose();
}

// A tracker serves one run: a second call returns at once, and StopTimer does not clear m_Started.
// StartAdvertisementTimer therefore builds a new tracker each time.
void AdvertisementTimerTracker::StartTimer(eTimerType type) {
    if (m_Started) return;
    m_Started = true;
    m_Type = type;
    // Remembers which request the watch belongs to without keeping it alive; OnTimerDone compares
    // it with the request current at that moment.
    m_Owner = AdvertisementHelper::CurrentRequest();
    m_Timer->Start();
    AdvertisementConsole::LogMessage(Level::INFO, "Start timer: " + std::string(TypeName(type)));
}

// The timer is disposed but not released, so the destructor disposes it again; Dispose has to
// tolerate the second call.
void AdvertisementTimerTracker::StopTimer() {
    if (m_Timer) {
        m_Timer->Stop();
        m_Timer->Dispose();
    }
    AdvertisementConsole::LogMessage(Level::INFO, "Stop timer: " + std::string(TypeName(m_Type)));
}

void AdvertisementTimerTracker::OnTimerDone(Timing::ITimer& timer) {
    (void)timer;
    // The status sent below may drop this tracker: keep it alive until the call returns.
    const auto self = shared_from_this();
    // The time-out is reported through the listener of the service being processed now, and is
    // dropped when there is none.
    const auto busy = AdvertisementHelper::CurrentProcessingAdService();
    if (!busy || !busy->Listener) return;
    // A time-out of an earlier request must not fail the one in hand now.
    if (m_Owner.lock() != AdvertisementHelper::CurrentRequest()) return;
    AdvertisementServiceStatus status = AdvertisementServiceStatus::Unknown;
    if (m_Type == eTimerType::AD_DISPLAY) {
        AdvertisementConsole::LogMessage(Level::ERROR, "Ad Display timed out, try again");
        status = AdvertisementServiceStatus::AdDisplayTimedOut;
    } else if (m_Type == eTimerType::AD_CACHING) {
        AdvertisementConsole::LogMessage(Level::ERROR, "Ad Caching timed out, try again");
        status = AdvertisementServiceStatus::AdCacheTimedOut;
    }
    busy->Listener->SendServiceStatus(status);
}

// The served list starts with the "DEFAULT" entry of Info::Empty(), so it is not empty even before
// the first display.
AdStatusListener::AdStatusListener(std::string serviceName) : m_Info(AdService::Info::Empty()) {
    m_Info.ServiceName = std::move(serviceName);
}

// The status is stored before the handlers run, because they receive only the listener and read
// the status from it.
void AdStatusListener::SendServiceStatus(AdvertisementServiceStatus status) {
    m_Status = status;
    if (status == AdvertisementServiceStatus::AdDisplayed) {
        const std::string& location = AdvertisementHelper::LocationBeingShown();
        auto& served = m_Info.LocationsServed;
        // Erasing before inserting keeps each location once in the list: with B, A, DEFAULT served
        // and A shown again, the list becomes A, B, DEFAULT.
        served.erase(std::remove(served.begin(), served.end(), location), served.end());
        served.insert(served.begin(), location);
        m_Info.LastShownLocation = served.front();
        m_Info.LastShownTime = AdUtils::GetUnixTimestamp();
        // Stopped before the handlers run, so the watch on this display is already gone when they
        // react to it.
        StopAdvertisementTimer();
    }
    // Iterates over a copy, since a handler may add or remove handlers, which would invalidate
    // iterators into the member. One removed during the send is still called in this round; one
    // added waits for the next. If a handler sends a status itself, the handlers after it read the
    // newer status.
    const std::vector<Callback> handlers = m_StatusReceived;
    for (const Callback& handler : handlers) handler(this);
}

void AdStatusListener::StartAdvertisementTimer(AdvertisementTimerTracker::eTimerType type, float seconds) {
    StopAdvertisementTimer();
    // Must be owned by a shared_ptr, because OnTimerDone calls shared_from_this.
    m_Timer = std::make_shared<AdvertisementTimerTracker>(seconds);
    m_Timer->StartTimer(type);
}

void AdStatusListener::StopAdvertisementTimer() {
    if (!m_Timer) return;
    // The member is emptied before the tracker is stopped, so a repeated call finds nothing to do.
    // The tracker is destroyed on return unless OnTimerDone is holding it.
    std::shared_ptr<AdvertisementTimerTracker> stopped = std::move(m_Timer);
    stopped->StopTimer();
}

void AdStatusListener::AddStatusReceived(Callback callback) { m_StatusReceived.push_back(std::move(callback)); }

// Takes out only the first equal handler, so one added twice needs two removals; an unknown one is
// ignored.
void AdStatusListener::RemoveStatusReceived(const Callback& callback) {
    const auto it = std::find(m_StatusReceived.begin(), m_StatusReceived.end(), callback);
    if (it != m_StatusReceived.end()) m_StatusReceived.erase(it);
}

// Reaches only the services registered at the time of the call; one registered later does not get
// the callback. Removal needs a delegate that compares equal to this one.
void AdvertisementStatusHandler::RegisterAdvertisementCallbacks(const AdStatusListener::Callback& callback) {
    for (const auto& service : AdvertisementHelper::RegisteredServices())
        if (service->Listener) service->Listener->AddStatusReceived(callback);
}

void AdvertisementStatusHandler::UnRegisterAdvertisementCallbacks(const AdStatusListener::Callback& callback) {
    for (const auto& service : AdvertisementHelper::RegisteredServices())
        if (service->Listener) service->Listener->RemoveStatusReceived(callback);
}

void AdvertisementStatusHandler::StopAdvertisementTimerForAllServices() {
    for (const auto& service : AdvertisementHelper::RegisteredServices())
        if (service->Listener) service->Listener->StopAdvertisementTimer();
}

bool AdvertisementStatusHandler::CheckIfLocationWasServed(const std::string& location, const AdService& service) {
    if (!service.Listener) return false;
    // AdInfo returns a copy, so the list is held in a local: begin and end must come from the same
    // vector.
    const auto served = service.Listener->AdInfo().LocationsServed;
    return std::find(served.begin(), served.end(), location) != served.end();
}

// An empty `servicesToCheck` means every registered service; otherwise names must match exactly.
// One listed service that served the location is enough, and a service without a listener counts
// as not having served it.
bool AdvertisementStatusHandler::DidShowAdAtLocation(const std::string& location,
                                                     const std::vector<std::string>& servicesToCheck) {
    for (const auto& service : AdvertisementHelper::RegisteredServices()) {
        const bool listed = servicesToCheck.empty() || std::find(servicesToCheck.begin(), servicesToCheck.end(),
                                                                 service->ServiceName) != servicesToCheck.end();
        if (listed && CheckIfLocationWasServed(location, *service)) return true;
    }
    return false;
}

}  // namespace Tamsel::Advertisement
