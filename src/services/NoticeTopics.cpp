// CrossManager's subscriptions to push notices. Every language has a topic, and all but Korean share one
// more; a Korean player is told of each change by a dated toast.
#include "services/CrossManager.h"

#include "app/Language.h"
#include "engine/Engine.h"
#include "foundation/qnutils.h"

#include <fmt/core.h>

#include <ctime>

namespace {

constexpr char generalTopic[] = "notion_other";
constexpr char pushonmsg[] = "푸시 수신동의가 처리되었습니다.";
constexpr char pushoffmsg[] = "푸시 수신거부가 처리되었습니다.";

std::string topicOf(const Language& language) {
    return fmt::format("notion_{}", language.noticeCode);
}

void setSubscribed(const Language& language, bool on) {
    // One function pointer serves both directions, so subscribing and unsubscribing always cover
    // the same topics.
    const auto change = on ? cross_setSubscribeTopic : cross_setUnsubscribeTopic;
    change(topicOf(language));
    if (!language.isKorean())
        change(generalTopic);
}

} // namespace

void CrossManager::checkPushTopic() {
    const Language language = languageFor(getLanguage());
    if (!getNotiRegEnd()) {
        // On the first run the player is subscribed without being asked for a choice here, and
        // setPushTopic also shows the Korean toast.
        setNotiRegEnd(true);
        setNotiOnLang(topicOf(language));
        setPushTopic(true);
        return;
    }

    const std::string oldTopic = getNotiOnLang();
    if (qnutils::iequals(oldTopic, topicOf(language)))
        return;
    // The old topics go before the new ones are added. In the other order, a change between two
    // languages other than Korean would end without the general topic, which both of them use.
    if (!oldTopic.empty()) {
        cross_setUnsubscribeTopic(oldTopic);
        cross_setUnsubscribeTopic(generalTopic);
    }
    // Stored even while notices are off, so that the next check compares with the current language
    // and setNotiOn alone decides about subscribing.
    setNotiOnLang(topicOf(language));
    if (getNotiOn())
        setSubscribed(language, true);
}

void CrossManager::setPushTopic(bool on) {
    const Language language = languageFor(getLanguage());
    setNotiOn(on);
    setSubscribed(language, on);
    if (language.isKorean())
        showKoreanToast(on ? pushonmsg : pushoffmsg);
}

void CrossManager::showKoreanToast(std::string_view text) const {
    const std::time_t now = Engine::get().wallTime();
    std::tm date{};
    localtime_r(&now, &date);
    // The year counts from 1900 and the month from 0, so a tm_mon of 2 is printed as 03.
    cross_toast(fmt::format("[{}] {} ({:02}-{:02}-{:02})", getNotiOnKoreanAppname(), text,
                            date.tm_year + 1900, date.tm_mon + 1, date.tm_mday));
}
