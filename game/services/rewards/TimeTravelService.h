#pragma once
// Time-travel tokens by id. Using one pays its minutes of the current map's income at once and brings the seaport's
// timers that many minutes nearer; tokens come as rewards or are bought for gems.
#include "framework/core/Lifetime.h"

#include <string>
#include <string_view>

class TimeTravelService : public Quillon::Single<TimeTravelService> {
public:
    void AddToken(const std::string& id, int amount);
    // Nothing for a token not held or without a row.
    void UseToken(const std::string& id);
    // False, after the short "Insufficient Gem!!!" text, when gems are short; false for a token without a row.
    bool BuyToken(std::string id);

    // The current map's saved income per minute times the minutes: what a token pays now.
    double TimeTravelCoin(int minutes) const;
    double TimeTravelCoin(std::string_view id) const;

private:
    friend class Quillon::Single<TimeTravelService>;
    TimeTravelService() = default;
};
