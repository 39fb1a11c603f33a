/*
 * Reads and writes a JSON array together with its separately stored length.
 */
#include "app/records/SaveFormat.h"

#include <algorithm>

namespace saveformat {

std::vector<JsonValue> CountedList::read(const JsonValue& root) const {
    const std::size_t count = std::max(root[countName].asInt(), 0);
    std::vector<JsonValue> entries = root[listName].elements();
    // A count of 5 over 2 elements gives 3 entries, a count of 1 gives 1.
    entries.resize(std::min(count, entries.size() + 1));
    return entries;
}

void CountedList::write(Json::Value& root, Json::Value entries) const {
    root[countName] = entries.size();
    root[listName] = std::move(entries);
}

} // namespace saveformat
