/*
 * Keeps observers in the order they were added and calls those that wait under the posted name.
 * Entries whose target is gone stay in the list until the next removal, of whatever name, sweeps
 * them out.
 */
#include "engine/core/NotificationCenter.h"

#include <algorithm>

void NotificationCenter::addObserver(std::string name, Observer observer) {
    // A second observer with the same target and name is dropped, even if its function differs.
    if (!hasObserver(observer.getTarget(), name))
        m_entries.push_back({std::move(name), std::move(observer)});
}

void NotificationCenter::removeObserver(const Ref* target, std::string_view name) {
    std::erase_if(m_entries, [&](const Entry& entry) {
        return !entry.observer || (entry.observer.getTarget() == target && entry.name == name);
    });
}

bool NotificationCenter::hasObserver(const Ref* target, std::string_view name) const {
    return std::ranges::any_of(m_entries, [&](const Entry& entry) {
        return entry.observer.getTarget() == target && entry.name == name;
    });
}

void NotificationCenter::post(const std::string& name, Ref* object) {
    // Observers may change m_entries, so the loop runs over a copy; those added meanwhile wait for
    // the next post.
    std::vector<Entry> waiting;
    std::ranges::copy_if(m_entries, std::back_inserter(waiting),
                         [&](const Entry& e) { return e.name == name; });
    for (const Entry& entry : waiting) {
        // An observer called earlier in this round may have removed this one.
        if (hasObserver(entry.observer.getTarget(), entry.name))
            entry.observer(object);
    }
}
