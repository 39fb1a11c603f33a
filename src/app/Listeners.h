#pragma once

#include <string>

/// Hears the host's game service, on the engine thread. See AppManager::addQnPlayGameListener.
class QnPlayGameListener {
public:
    virtual void onLoginSuccess() {}
    virtual void onLoginFail() {}
    virtual void onLogoutSuccess() {}
    virtual void onLogoutFail() {}
    /// The game was opened from an invitation.
    virtual void onLoginInvited() {}
    /// An invitation arrived while the game was running.
    virtual void onInvited() {}
    virtual void onError(const std::string& /*rmsg*/) {}
    /// A JSON text from the opponent's device.
    virtual void onMessage(const std::string& /*rmsg*/) {}
    /// A JSON text about the match room or the store, told apart by its "setdatacom".
    virtual void onSetData(const std::string& /*rmsg*/) {}

protected:
    ~QnPlayGameListener() = default;
};

/// Hears how a store purchase ended, whatever the result, after its gold has been credited.
class PurchasedListener {
public:
    virtual void onPurchasedEnd(const std::string& json) = 0;

protected:
    ~PurchasedListener() = default;
};

/// What a video watched for gold pays, whatever amount the host reports.
inline constexpr int videoRewardGold = 30;

/// Hears about rewarded videos.
class RewardListener {
public:
    /// A video can, or cannot, be shown now.
    virtual void onChangeState(bool available) = 0;
    /// The player watched a video to its end.
    virtual void onReward(int amount) = 0;

protected:
    ~RewardListener() = default;
};
