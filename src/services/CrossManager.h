#pragma once

#include "engine/core/Ref.h"
#include "engine/io/Settings.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class JsonValue;

enum Oriental_ : int { ORIENTAL_ROW = 0, ORIENTAL_COL = 1 };

/// The state of the cross-promotion pop-up, which the menu shows, and of the topics for push notices. Nearly
/// all of it lives in the settings, so that it survives a restart.
class CrossManager : public Ref {
public:
    static CrossManager* getInstance();
    static void purgeCrossManager();
    bool init() { return true; }

    /// The menu shows the picture at its own size, and not fitted to the screen.
    bool m_bFullSizeImage = false;

    // Promotions

    /// While off, documents store no entries. Switching it off also forgets the pending ones.
    void setCrossCDNEnable(bool on);
    bool getCrossCDNEnable() const { return m_bCDNEnable; }
    /// Reads a cross-promotion document, with its deny list, play-count gate and country rules.
    void setCrossJson(std::string_view json);
    /// Reads a notice document, whose entries are for everyone.
    void setCrossCDNJson(std::string_view json);
    /// Accepted and ignored.
    void setCrossKind(std::string_view, std::string_view, std::string_view, int, std::string_view,
                      std::string_view, int) {}

    /// "empty" for an entry that was never stored.
    std::string getCrossUrl(int index) const;
    void setCrossUrl(int index, std::string_view url);
    std::string getCrossPackage(int index) const;
    void setCrossPackage(int index, std::string_view package);
    /// The full path of the entry's picture, or nothing while that is not on disk.
    std::optional<std::string> findCrossPicture(int index) const;

    /// "col" or "row".
    std::string getCrossCDNOrientation() const;
    void setCrossCDNOrientation(Oriental_ orientation);

    // Notices

    /// Registers the topic of the language, the first time and whenever the language has changed.
    void checkPushTopic();
    void setPushTopic(bool on);

    // The other stored values

    /// The player's country; "null" or empty when it is not known.
    std::string getCountry() const { return store().getString("CDN_CROSS_COUNTRY"); }
    void setCountry(std::string_view text) { store().setString("CDN_CROSS_COUNTRY", text); }
    /// The device language, which picks the notice topic.
    std::string getLanguage() const { return store().getString("CDN_CROSS_LANG"); }
    void setLanguage(std::string_view text) { store().setString("CDN_CROSS_LANG", text); }
    /// This game's own store identifier.
    std::string getAID() const { return store().getString("CDN_CROSS_APPID"); }
    void setAID(std::string_view text) { store().setString("CDN_CROSS_APPID", text); }
    int getPlayCnt() const { return store().getInt("CDN_CROSS_PLCNT"); }
    void setPlayCnt(int value) { store().setInt("CDN_CROSS_PLCNT", value); }
    /// The member of a document's entry that holds the package.
    std::string getCrossOs() const { return store().getString("CDN_CROSS_OS"); }
    void setCrossOs(std::string_view text) { store().setString("CDN_CROSS_OS", text); }
    /// The member that holds the picture's URL.
    std::string getCrossSize() const { return store().getString("CDN_CROSS_SIZE"); }
    void setCrossSize(std::string_view text) { store().setString("CDN_CROSS_SIZE", text); }
    /// The pictures' extension, without the point.
    std::string getCrossImgExt() const { return store().getString("CDN_CROSS_IMGEXT"); }
    void setCrossImgExt(std::string_view text) { store().setString("CDN_CROSS_IMGEXT", text); }
    /// A pop-up is pending.
    bool getCrossOn() const { return store().getBool("CDN_CROSS_ON"); }
    void setCrossOn(bool on) { store().setBool("CDN_CROSS_ON", on); }
    int getCrossCnt() const { return store().getInt("CDN_CROSS_CNT"); }
    void setCrossCnt(int value) { store().setInt("CDN_CROSS_CNT", value); }
    /// The next entry to show.
    int getCrossIndex() const { return store().getInt("CDN_CROSS_IDX"); }
    void setCrossIndex(int value) { store().setInt("CDN_CROSS_IDX", value); }
    /// The play count at which pop-ups begin.
    int getCDNCrossStartPlayCnt() const { return store().getInt("CDN_CROSS_START_CNT"); }
    void setCDNCrossStartPlayCnt(int value) { store().setInt("CDN_CROSS_START_CNT", value); }
    /// That count has been reached.
    bool getCDNCrossStartOn() const { return store().getBool("CDN_CROSS_START_ON"); }
    void setCDNCrossStartOn(bool on) { store().setBool("CDN_CROSS_START_ON", on); }
    /// The number of documents from one pop-up to the next.
    int getCDNCrossDelayPlayCnt() const { return store().getInt("CDN_CROSS_DELAY_CNT"); }
    void setCDNCrossDelayPlayCnt(int value) { store().setInt("CDN_CROSS_DELAY_CNT", value); }
    /// The documents read since the last pop-up.
    int getCDNCrossSkipPlayCnt() const { return store().getInt("CDN_CROSS_SKIP_CNT"); }
    void setCDNCrossSkipPlayCnt(int value) { store().setInt("CDN_CROSS_SKIP_CNT", value); }
    /// The player wants notices.
    bool getNotiOn() const { return store().getBool("CDN_CROSS_NOTION", true); }
    void setNotiOn(bool on) { store().setBool("CDN_CROSS_NOTION", on); }
    /// The topic that was registered last.
    std::string getNotiOnLang() const { return store().getString("CDN_CROSS_NOTION_LANG"); }
    void setNotiOnLang(std::string_view text) { store().setString("CDN_CROSS_NOTION_LANG", text); }
    /// The first registration is done.
    bool getNotiRegEnd() const { return store().getBool("CDN_CROSS_NOTIREGEND"); }
    void setNotiRegEnd(bool on) { store().setBool("CDN_CROSS_NOTIREGEND", on); }
    /// The game's name in the Korean toasts.
    std::string getNotiOnKoreanAppname() const { return store().getString("CDN_CROSS_NOTION_KOAPPNAME"); }
    void setNotiOnKoreanAppname(std::string_view text) {
        store().setString("CDN_CROSS_NOTION_KOAPPNAME", text);
    }

    static void parse(std::vector<std::string>& out, std::string_view text, char separator);

private:
    struct Promotion {
        std::string picture; ///< A URL without its extension.
        std::string package;
    };

    static Settings& store();
    bool passPlayCountGate(const JsonValue& document);
    void storePromotions(const std::vector<Promotion>& promotions);
    void showKoreanToast(std::string_view text) const;

    static RefPtr<CrossManager> s_instance;

    bool m_bCDNEnable = false;
};

// The host's side. A method that it lacks does nothing, or gives "".

/// The `kind` that opens a game's store page.
inline constexpr int marketKind = 4;

void cross_goMarketApp(int kind, const std::string& package);
void cross_setSubscribeTopic(const std::string& topic);
void cross_setUnsubscribeTopic(const std::string& topic);
void cross_toast(const std::string& text);
std::string cross_getDeviceCountry();
std::string cross_getDeviceLanguage();
void cross_sendAnalytics(const std::string& a, const std::string& b);
