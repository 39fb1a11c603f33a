/*
 * Keeps the game's tunable numbers and the device facts as named values in the inherited store, so
 * that callers work with typed getters and setters and not with key strings. Each accessor builds
 * its key, with the index appended where there is one, and passes it to the store unchecked. The
 * shared object is filled by `init` when first asked for. The device facts come separately from
 * `setInitVar`, which has to run after `init`, because `init` wipes everything stored.
 */
#include "app/records/VarList.h"

#include "app/GoldPacks.h"
#include "app/bridge/HostCalls.h"
#include "foundation/qnutils.h"

#include <utility>

namespace {

namespace key {

constexpr char deviceId[] = "SVR_DEVIDEID";
constexpr char country[] = "SVR_COUNTRY";
constexpr char language[] = "SVR_LANGUAGE";
constexpr char version[] = "SVR_VERSION";
constexpr char aid[] = "SVR_AID";
constexpr char crossOn[] = "SVR_CRSS_LINK_ON";
constexpr char crossAnswered[] = "SVR_CRSS_SVR_OK";

/// A family of keys that end in a number.
struct Indexed {
    // Points at a string literal, so copying an Indexed into a table row costs nothing and the
    // stem outlives it.
    const char* stem;
    // The number follows the stem directly: `crossImage[2]` is "SVR_CRSS_IMG_URL2". No range is
    // checked, so a wrong index silently names another key. No stem may equal another stem plus
    // digits, or two families would share values.
    std::string operator[](int index) const { return stem + std::to_string(index); }
};

constexpr Indexed crossImage{"SVR_CRSS_IMG_URL"};
constexpr Indexed crossLink{"SVR_CRSS_LNK"};
// Begins with the whole stem of `packPrice`, yet the two cannot meet: pack 0 gives
// "SVR_SHPITMPRCESTR0" here and "SVR_SHPITMPRCE0" there.
constexpr Indexed packPriceText{"SVR_SHPITMPRCESTR"};
constexpr Indexed packGold{"SVR_SHPITMCNT"};
constexpr Indexed packPrice{"SVR_SHPITMPRCE"};
constexpr Indexed bundleSize{"SVR_BYITMCNT"};
constexpr Indexed bundlePrice{"SVR_BYITMPRCE"};
constexpr Indexed itemPrice{"SVR_ITMONEPRC"};
constexpr Indexed itemOpenStage{"SVR_OPENITMSTAGE"};
constexpr Indexed stake{"SVR_MLTMTCHPRICE"};
constexpr Indexed matchBonus{"SVR_MLTRSLTADGLD"};
constexpr Indexed dayGift{"SVR_DAYGFTITMCNT"};
constexpr Indexed continuePrice{"SVR_ITMCNTNUPRC"};
constexpr Indexed tutorialEndPage{"SVR_TUTREDPG"};
constexpr Indexed rewardKind{"SVR_RWRDITMKND"};
constexpr Indexed rewardAmount{"SVR_RWRDITMCNT"};

} // namespace key

// Works on its own copy, so the caller's string stays as it was. For example, "1OA2" becomes
// "1002".
std::string withZerosRestored(std::string text) {
    qnutils::ReplaceString(text, "OA", "00");
    return text;
}

// Not a smart pointer: shut-down may run after the destructors of statics.
VarList* instance = nullptr;

} // namespace

// The object is built first and given its defaults by a separate `init` call. The constructor must
// not call `init` itself, since `init` constructs a temporary VarList and the two would recurse
// without end.
VarList* VarList::getInstance() {
    if (!instance) {
        instance = new VarList;
        instance->init();
    }
    return instance;
}

void VarList::purgeSharedVarLIst() {
    // The pointer is cleared before the object is destroyed, so a second call deletes null, which
    // does nothing. A later `getInstance` makes a new object with the defaults only, and pointers
    // kept from before are dangling.
    delete std::exchange(instance, nullptr);
}

// Calling this again on a live object drops every later change, including the device facts and the
// cross promotion values, so `setInitVar` and the other setters must be called anew.
void VarList::init() {
    struct Defaults {
        key::Indexed keys;
        std::vector<int> values;
        // The number given to the first value of the row; the rest count up from it.
        int firstIndex = 0;
    };
    // Position in a row is the index that the accessors take, so rows about the same thing must
    // stay aligned. Stake level 2 costs 500 and has a bonus of 5; reward 7 is 100 gold; rewards 11
    // and 15 are one undo and one long guide. The tutorial row starts at 1, so it fills 1 and 2
    // and leaves 0 without a value.
    const Defaults economy[] = {
        {key::packGold, {300, 500, 1100, 3600, 6500, 15000}},
        {key::packPrice, {3300, 5500, 11000, 33000, 55000, 110000}},
        {key::bundleSize, {3, 3}},
        {key::bundlePrice, {300, 300}},
        {key::stake, {10, 100, 500, 1000, 2000}},
        {key::matchBonus, {1, 2, 5, 10, 20}},
        {key::itemPrice, {300, 300}},
        {key::dayGift, {30}},
        {key::itemOpenStage, {0, 0, 0, 0}},
        {key::continuePrice, {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}},
        {key::tutorialEndPage, {1, 1}, 1},
        {key::rewardKind, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, REWARD_UNDO, 0, 0, 0, REWARD_LONG_GUIDE}},
        {key::rewardAmount, {10, 20, 10, 50, 10, 20, 10, 100, 10, 20, 10, 1, 10, 20, 10, 1}},
    };

    // Every other value starts empty, which reads as its default.
    *this = {};
    // Must follow the reset above, which would otherwise erase these values.
    for (const Defaults& row : economy) {
        int index = row.firstIndex;
        for (const int value : row.values)
            SetVarInt32(row.keys[index++], value);
    }
    // Shown as the price of each pack until `setShop_ItemPriceString` stores another text.
    for (int pack = 0; pack < goldPackCount; ++pack)
        setShop_ItemPriceString(pack, "BUY");
}

// Neither `getInstance` nor `init` calls this, so until it runs the getters give their fallbacks,
// such as "none" for the country.
void VarList::setInitVar() {
    setSVR_VAR_DeviceId(getDeviceUuid());
    setSVR_VAR_Country(getDeviceCountry());
    setSVR_VAR_Language(getDeviceLanguage());
}

std::string VarList::getSVR_VAR_DeviceId() const {
    return GetVarString(key::deviceId);
}

void VarList::setSVR_VAR_DeviceId(const std::string& id) {
    SetVarString(key::deviceId, id);
}

std::string VarList::getSVR_VAR_Country() const {
    return GetVarString(key::country, "none");
}

void VarList::setSVR_VAR_Country(const std::string& country) {
    SetVarString(key::country, country);
}

std::string VarList::getSVR_VAR_Language() const {
    return GetVarString(key::language, "en");
}

void VarList::setSVR_VAR_Language(const std::string& language) {
    SetVarString(key::language, language);
}

int VarList::getSVR_VAR_Version() const {
    return GetVarInt32(key::version);
}

void VarList::setSVR_VAR_Version(int version) {
    SetVarInt32(key::version, version);
}

bool VarList::getCrossOn() const {
    // Only a stored 1 counts as on, so a flag that was never set reads as false. The setter stores
    // true as 1 and false as 0.
    return GetVarInt32(key::crossOn) == 1;
}

void VarList::setCrossOn(bool on) {
    SetVarInt32(key::crossOn, on);
}

bool VarList::getCross_Svr_OK() const {
    return GetVarInt32(key::crossAnswered) == 1;
}

void VarList::setCross_Svr_OK(bool answered) {
    SetVarInt32(key::crossAnswered, answered);
}

std::string VarList::getSVR_VAR_AID() const {
    return GetVarString(key::aid);
}

void VarList::setSVR_VAR_AID(std::string id) {
    // The getter returns the converted text; the form that was passed in is not kept.
    SetVarString(key::aid, withZerosRestored(std::move(id)));
}

std::string VarList::getCross_ImgUrl(int index) const {
    return GetVarString(key::crossImage[index]);
}

void VarList::setCross_ImgUrl(const std::string& url, int index) {
    SetVarString(key::crossImage[index], url);
}

std::string VarList::getCross_Link(int index) const {
    return GetVarString(key::crossLink[index]);
}

void VarList::setCross_Link(std::string link, int index) {
    SetVarString(key::crossLink[index], withZerosRestored(std::move(link)));
}

std::string VarList::getShop_ItemPriceString(int pack) const {
    return GetVarString(key::packPriceText[pack]);
}

void VarList::setShop_ItemPriceString(int pack, const std::string& text) {
    SetVarString(key::packPriceText[pack], text);
}

int VarList::getShop_ItemCnt(int pack) const {
    return GetVarInt32(key::packGold[pack]);
}

void VarList::setShop_ItemCnt(int pack, int gold) {
    SetVarInt32(key::packGold[pack], gold);
}

int VarList::getShop_ItemPrice(int pack) const {
    return GetVarInt32(key::packPrice[pack]);
}

void VarList::setShop_ItemPrice(int pack, int price) {
    SetVarInt32(key::packPrice[pack], price);
}

int VarList::getBuy_ItemCount(int item) const {
    return GetVarInt32(key::bundleSize[item]);
}

void VarList::setBuy_ItemCount(int item, int count) {
    SetVarInt32(key::bundleSize[item], count);
}

int VarList::getBuy_ItemPrice(int item) const {
    return GetVarInt32(key::bundlePrice[item]);
}

void VarList::setBuy_ItemPrice(int item, int price) {
    SetVarInt32(key::bundlePrice[item], price);
}

int VarList::getBuy_OneItemPrice(int item) const {
    return GetVarInt32(key::itemPrice[item]);
}

void VarList::setBuy_OneItemPrice(int item, int price) {
    SetVarInt32(key::itemPrice[item], price);
}

int VarList::get_ItemOpenStage(int item) const {
    return GetVarInt32(key::itemOpenStage[item]);
}

void VarList::set_ItemOpenStage(int item, int stage) {
    SetVarInt32(key::itemOpenStage[item], stage);
}

int VarList::getMultiMatchPrice(int level) const {
    return GetVarInt32(key::stake[level]);
}

void VarList::setMultiMatchPrice(int level, int stake) {
    SetVarInt32(key::stake[level], stake);
}

int VarList::getMultiMatchAddGold(int level) const {
    return GetVarInt32(key::matchBonus[level]);
}

void VarList::setMultiMatchAddGold(int level, int bonus) {
    SetVarInt32(key::matchBonus[level], bonus);
}

int VarList::getTimeGift_ItemCount(int index) const {
    return GetVarInt32(key::dayGift[index]);
}

void VarList::setTimeGift_ItemCount(int index, int gold) {
    SetVarInt32(key::dayGift[index], gold);
}

// By default continue `number` costs 100 * (number + 1), so number 4 costs 500. Numbers past 9
// have no default and read as 0, so the caller has to keep to the range.
int VarList::getBuy_ContinuePrice(int number) const {
    return GetVarInt32(key::continuePrice[number]);
}

void VarList::setBuy_ContinuePrice(int number, int price) {
    SetVarInt32(key::continuePrice[number], price);
}

int VarList::getTutor_EndPage(int tutorial) const {
    return GetVarInt32(key::tutorialEndPage[tutorial]);
}

void VarList::setTutor_EndPage(int tutorial, int page) {
    SetVarInt32(key::tutorialEndPage[tutorial], page);
}

int VarList::getRewardItemKind(int index) const {
    return GetVarInt32(key::rewardKind[index]);
}

void VarList::setRewardItemKind(int index, int kind) {
    SetVarInt32(key::rewardKind[index], kind);
}

int VarList::getRewardItemCnt(int index) const {
    return GetVarInt32(key::rewardAmount[index]);
}

void VarList::setRewardItemCnt(int index, int amount) {
    SetVarInt32(key::rewardAmount[index], amount);
}
