#pragma once

#include "engine/core/Callback.h"

#include <string>
#include <string_view>
#include <vector>

/// Passes an object to whoever waits under a name. Observers may come and go while one is being told.
class NotificationCenter {
public:
    using Observer = Callback<void(Ref* object)>;

    /// A target waits under one name at most once.
    void addObserver(std::string name, Observer observer);
    void removeObserver(const Ref* target, std::string_view name);
    bool hasObserver(const Ref* target, std::string_view name) const;
    void post(const std::string& name, Ref* object = nullptr);

private:
    struct Entry {
        std::string name;
        Observer observer;
    };
    std::vector<Entry> m_entries;
};
