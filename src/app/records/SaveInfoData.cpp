/*
 * Keeps numbered slots and user names in one keyed store and turns them into JSON and back. Slot
 * values pass through as floats but are stored as whole hundredths, and the integer accessors use
 * the same path. The number of users is itself a slot, which limits the names that are written.
 */
#include "app/records/SaveInfoData.h"

#include "app/Saturating.h"
#include "app/records/SaveFormat.h"

#include <fmt/core.h>

using namespace saveformat;

namespace {

constexpr CountedList userList{"saveidcnt", "saveidnamelist"};
// Main codes 2 and 3 hold one sub code per day of the cycle. Slots outside these counts are not
// written to the text.
constexpr int subCodeCounts[] = {2, 1, attendanceCycleDays, attendanceCycleDays};
constexpr int maxUsers = 1000;

std::string slotKey(int main, int sub) {
    return fmt::format("SVIFODT_MAINCD{}SUBCD{}", main, sub);
}

std::string userKey(int index) {
    return fmt::format("SVIFODT_UIDX_{}", index);
}

} // namespace

float SaveInfoData::getAppDataFloat(int main, int sub) const {
    return fromHundredths(m_vars.GetVarInt32(slotKey(main, sub)));
}

void SaveInfoData::setAppDataFloat(int main, int sub, float value) {
    m_vars.SetVarInt32(slotKey(main, sub), toHundredths(value));
}

// A slot holding 5000 answers 1000 and one holding -3 answers 0; the slot itself is not changed.
int SaveInfoData::getUserCount() const {
    return std::clamp(getAppDataInt(infoslot::userCount), 0, maxUsers);
}

std::string SaveInfoData::getUserName(int index) const {
    return m_vars.GetVarString(userKey(index), defaultUserName);
}

void SaveInfoData::setUserIndexName(int index, const std::string& name) {
    m_vars.SetVarString(userKey(index), name);
}

void SaveInfoData::clearAttendance() {
    setAppDataInt(infoslot::attendanceDays, 0);
    for (int day = 0; day < attendanceCycleDays; ++day) {
        setAppDataInt(infoslot::attended(day), 0);
        setAppDataInt(infoslot::attendanceExtra(day), 0);
    }
}

// Entries are laid over the present values without clearing, so what the text does not list stays.
// The length beside the user list only limits how many names are read; getUserCount follows its
// slot.
bool SaveInfoData::setData(const std::string& json) {
    const auto root = JsonValue::parseObject(json);
    if (!root)
        return false;
    for (const JsonValue& entry : appDataList.read(*root)) {
        // No slot holds this much, and a float does.
        const double value = std::clamp(entry["value"].asDouble(), -1e9, 1e9);
        setAppDataFloat(entry["maincode"].asInt(), entry["subcode"].asInt(), static_cast<float>(value));
    }
    for (const JsonValue& entry : userList.read(*root))
        setUserIndexName(entry["uid"].asInt(), entry["uname"].asString(defaultUserName));
    return true;
}

std::string SaveInfoData::toJsonStr() const {
    Json::Value slots(Json::arrayValue);
    forEachSlot(subCodeCounts, [&](int main, int sub) {
        slots.append(
            makeObject({{"maincode", main}, {"subcode", sub}, {"value", getAppDataFloat(main, sub)}}));
    });
    Json::Value users(Json::arrayValue);
    // A name at or beyond the user count is left out, so adding a user means raising that slot as
    // well.
    for (int user = 0; user < getUserCount(); ++user)
        users.append(makeObject({{"uid", user}, {"uname", getUserName(user)}}));

    Json::Value root;
    appDataList.write(root, std::move(slots));
    userList.write(root, std::move(users));
    return root.toStyledString();
}
