// The record subjects pass to their observers: a key and its arguments.
#pragma once

#include <any>
#include <string>
#include <utility>
#include <vector>

namespace Tamsel::Patterns::Observer {

struct Notification {
    Notification() = default;
    Notification(std::string key, std::vector<std::any> parameters)
        : Key(std::move(key)), Args(std::move(parameters)) {}

    std::string Key;             // what happened
    std::vector<std::any> Args;  // its arguments
};

}  // namespace Tamsel::Patterns::Observer
