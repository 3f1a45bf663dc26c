// One registered ad provider: its upper-case name, its wrapper and its
// status listener; and the record of where and when it last showed an ad.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Tamsel::Advertisement {

class AdWrapper;
class AdStatusListener;

class AdService {
public:
    /// Where and when a service showed its ads (a value, copied on read).
    struct Info {
        /// The most recently served first.
        std::vector<std::string> LocationsServed;
        std::string LastShownLocation;
        double LastShownTime = 0.0;
        std::string ServiceName;
        static Info Empty() { return Info{{"DEFAULT"}, "", 0.0, ""}; }
    };

    AdService() = default;
    AdService(std::string serviceName, std::shared_ptr<AdWrapper> advertisement,
              std::shared_ptr<AdStatusListener> listener, int priority = 0)
        : Priority(priority),
          Advertisement(std::move(advertisement)),
          Listener(std::move(listener)),
          ServiceName(std::move(serviceName)) {}

    int Priority = 0;
    std::shared_ptr<AdWrapper> Advertisement;
    std::shared_ptr<AdStatusListener> Listener;
    std::string ServiceName;
};

}  // namespace Tamsel::Advertisement
