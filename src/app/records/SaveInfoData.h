#pragma once

#include "app/records/AppSlots.h"
#include "foundation/UVarEncrypt.h"

#include <string>

/// What all local users share: their names and the attendance marks. Changes stay in memory until
/// AppManager::saveSaveDataInfo.
class SaveInfoData {
public:
    /// A slot holds a real number, cut to hundredths. The two pairs of accessors are the same.
    float getAppDataFloat(int main, int sub) const;
    void setAppDataFloat(int main, int sub, float value);
    float getAppDataInt(int main, int sub) const { return getAppDataFloat(main, sub); }
    void setAppDataInt(int main, int sub, float value) { setAppDataFloat(main, sub, value); }

    /// A slot's integer part.
    int getAppDataInt(InfoSlot at) const { return static_cast<int>(getAppDataFloat(at.main, at.sub)); }
    void setAppDataInt(InfoSlot at, int value) {
        setAppDataFloat(at.main, at.sub, static_cast<float>(value));
    }

    /// The slot `userCount`, kept within reason so that a damaged file cannot stall a loop over the users.
    int getUserCount() const;
    /// "local" until it is set.
    std::string getUserName(int index) const;
    void setUserIndexName(int index, const std::string& name);

    /// Starts a new attendance cycle.
    void clearAttendance();

    /// False, and nothing changes, when the text is not a JSON object.
    bool setData(const std::string& json);
    bool setfromJsonString(const std::string& json) { return setData(json); }
    std::string toJsonStr() const;

private:
    UVarEncrypt m_vars;
};
