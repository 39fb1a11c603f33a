#pragma once

#include "engine/core/Ref.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

class JsonValue;

enum TARN_OS : unsigned char { TARN_OS_ANDROID = 0, TARN_OS_IOS = 1 };
enum TARN_IMGTYPE { TARN_IMGTYPE_WEBP = 0, TARN_IMGTYPE_PNG = 1 };
/// Two rows of six icons, or four rows of three.
enum TARN_SCREEN : unsigned char { TARN_SCREEN_ROW = 0, TARN_SCREEN_COL = 1 };

/// One promoted game.
struct _IconInfo {
    int flag = 0; ///< While loading, 1 once the picture is on disk; afterwards, 1 if the game is installed.
    std::string img; ///< The picture's URL until it is on disk, then its path.
    std::string package;
};

/// The paths of the wall's decorations.
struct _MoreEtcImgInfo {
    std::string background;
    std::string installedBadge;
    std::string iconBack;
    std::string moreButton;
    std::string startButton;
    std::string closeButton;
};

/// Loads the wall of the maker's other games: a main document, this game's category document, then the
/// pictures. Any failure leaves the wall not ready until the next load. Engine thread only; the host comes
/// in through ServiceEntries.h.
class MoreManager : public Ref {
public:
    static constexpr int wallSize = 12;
    using Icons = std::array<_IconInfo, wallSize>;

    static MoreManager* getInstance();
    static void closeInstance();

    /// Starts over; answers to an earlier load are dropped. `skipFirst` gives up the chance at start-up.
    void connect_cdn(TARN_OS os, TARN_IMGTYPE imageType, TARN_SCREEN screen, std::string package,
                     std::string country, bool skipFirst);
    /// Notes a package that is installed on the device.
    void setPackagename(std::string package) { m_installList.push_back(std::move(package)); }

    /// Whether the wall is ready. The first call of a load is the start-up one, and says yes only by chance.
    bool isMoreViewOk();
    /// Twelve games in random order, and the decorations. Nothing unless the wall is ready.
    void getIconlist(Icons& icons, _MoreEtcImgInfo& decorations) const;
    TARN_SCREEN getScreen() const { return m_screen; }

    // The steps of a load

    void setMoreJson_main(std::string_view body);
    void connect_cdn_new(const std::string& url);
    void setMoreJson(std::string_view body);
    /// Finds or fetches the decoration of that index.
    void setEtcProc(int index);
    /// Once every picture is on disk: deletes one that does not load, or else makes the wall ready.
    void package_install_check();

    static bool is_exist_file(const std::string& path);
    static void parse(std::vector<std::string>& out, std::string_view text, char separator);

private:
    static constexpr int defaultRate = 10;

    struct Decoration {
        int loaded = 0;
        std::string img; ///< The URL until the picture is on disk, then its path.
    };

    void addGame(const JsonValue& entry);
    void download(const std::string& url);
    void onPictureSaved(const std::string& url, const std::string& path);

    static RefPtr<MoreManager> m_Instance;
    static std::array<Decoration, 6> g_etcInfo; ///< In the order of _MoreEtcImgInfo.

    TARN_OS m_os = TARN_OS_ANDROID;
    TARN_SCREEN m_screen = TARN_SCREEN_COL;
    int m_rate = defaultRate; ///< The chance of showing at start-up, in percent.
    bool m_bReady = false;
    bool m_bFirstCheck = false;
    bool m_bSkipFirst = false;
    int m_iconReadyCnt = 0;
    int m_etcReadyCnt = 0;
    std::string m_imgExt;
    std::string m_package;
    std::string m_country;
    std::vector<_IconInfo> m_iconList;
    std::vector<std::string> m_installList;
    RefPtr<Ref> m_load = makeRef<Ref>(); ///< The target of this load's answers; replacing it drops them.
};
