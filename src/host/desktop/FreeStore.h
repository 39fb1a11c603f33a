#pragma once

#include <deque>
#include <string>

/// A store that takes no money: every purchase of a gold pack succeeds.
class FreeStore {
public:
    /// Tells the game that every pack has this price.
    static void reportPrices(const std::string& priceText);

    /// The purchase callback credits the pack before the next frame.
    void purchase(const std::string& productId);
    /// The oldest unconfirmed purchase as "id|text|product id|state|value", or "".
    std::string getPayment() const;
    void confirmPayment(int id);

private:
    struct Payment {
        int id;
        std::string productId;
    };

    std::deque<Payment> m_unconfirmed;
    int m_lastId = 0;
};
