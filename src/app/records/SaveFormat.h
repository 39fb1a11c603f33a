// What the texts of the two save records have in common.
#pragma once

#include "app/JsonObject.h"
#include "foundation/Json.h"

#include <span>

namespace saveformat {

inline constexpr char defaultUserName[] = "local";

inline constexpr int stageMode = 0;
inline constexpr int modeCount = 3;
inline constexpr int onlyLevel = 0;

/// A JSON array beside a member that holds its length.
struct CountedList {
    const char* countName;
    const char* listName;

    /// The count rules: entries beyond it are left out, and those it promises but the array lacks read as
    /// empty objects. All of these have the same effect, so one stands for any number of them.
    std::vector<JsonValue> read(const JsonValue& root) const;
    void write(Json::Value& root, Json::Value entries) const;
};

inline constexpr CountedList appDataList{"appdatacnt", "appdatalist"};

/// Calls `visit(main, sub)` for every slot in order, given how many sub codes each main code has.
template <class Visit>
void forEachSlot(std::span<const int> subCodeCounts, Visit visit) {
    int main = 0;
    for (const int count : subCodeCounts) {
        for (int sub = 0; sub < count; ++sub)
            visit(main, sub);
        ++main;
    }
}

} // namespace saveformat
