#pragma once
// The game's toolbox: countdown and duration texts, the stacking of products in stores, machines and carriers, the
// coins that processing adds to products, scrolling a list to an item, the search that splits a chest's card amount
// among card kinds, and the reading of versions, rewards and number lists.
#include "engine/scene/Node.h"
#include "framework/core/TextFormat.h"
#include "game/common/RewardData.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class LayoutGroup;
class ScrollRect;

enum class SortType { Normal = 0, Hexagon = 1, Cone = 2 };
BOOST_DESCRIBE_ENUM(SortType, Normal, Hexagon, Cone)

class GameUtilities {
public:
    // Time texts of whole seconds. Two-digit parts are padded with a leading 0.
    // "00:59", "61:01": total minutes, then seconds. A negative time reads as 0.
    static std::string SecondToString_MinuteSecond(int64_t t);
    // "02 : 05". A negative time reads as 0.
    static std::string SecondToString_Short(int64_t t);
    // "00:00:59", "1d01:01:01".
    static std::string SecondToString_Full(int64_t t);
    // "1m", "1h1m", "25h"; "TimeJustNow" below a minute.
    static std::string SecondToStringHourAndMinute(int64_t t);
    // "1d" from a day on, otherwise as SecondToStringHourAndMinute.
    static std::string SecondToStringDayOrHourAndMinute(int64_t t);
    // "59s", "1m0s", "1h0s", "1d1h1m": seconds only below a day, and then always.
    static std::string SecondToString_FullDayHourMinuteSecond(int64_t t);
    // Days, hours of the day and minutes of the hour; all 0 for t <= 0.
    static std::array<int64_t, 3> SecondToString_FullDayHourMinute_Localize(int64_t t);
    // "00 : 05", "01 : 02 : 05", "102 : 46 : 40" from ticks of 100 ns; the hours are left out while they are 0.
    static std::string TimeToString(int64_t ticks);
    // "hh:mm:ss" from ticks of 100 ns: the hours of the day, whole days dropped ("25 h" reads "01:00:00"). A wait
    // that has passed reads "00:00:00".
    static std::string TicksToClock(int64_t ticks);

    // Product stacks. A layer is i cells along z by j cells along x, centred on the local origin; it fills along -z,
    // then steps along -x, then goes up a layer. Hexagon shifts every odd column by half a cell along z; Cone takes a
    // row off each layer up. Grids below 1 x 1 are taken as 1 x 1.
    // The local position of slot num, counted from 1: where the next product will go.
    static glm::vec3 SortProducts(int num, int i, int j, const glm::vec3& cellSize, SortType sortType);
    // The positions of the first count products; none for an unknown sort type.
    static std::vector<glm::vec3> ProductSlots(size_t count, int i, int j, const glm::vec3& cellSize,
                                               SortType sortType);
    // Places each product (a pointer or handle to something with GetNode()) at its slot, unrotated.
    template <std::ranges::range List>
    static void SortProducts(const List& source, int i, int j, const glm::vec3& cellSize, SortType sortType);

    // Coins
    // What processing adds to each product: processTime x coin / 60 x 3.95 (the float 3.95), in that order.
    static double CoinAddedByProcessing(double coin, float processTime);
    // Adds it to each product (a pointer or handle to something with CoinValue() and SetCoinValue(double)).
    template <std::ranges::range List>
    static void AddCoin(const List& source, double coin, float processTime);

    // Scrolls a vertical list on to item index: the content rises by the items up to and including it (all taken as
    // tall as it), their spacing and the list's top padding, less offSet, never below 0. The move starts after
    // delayTime, takes snapTime, then calls callBack, and dies with the content. With no such item nothing moves and
    // callBack runs at once.
    static void SnapTo(ScrollRect& scrollRect, int index, const LayoutGroup& layoutGroup, float spacing, float offSet,
                       float snapTime, float delayTime, std::function<void()> callBack = {});

    // Card combinations
    // One partial combination of the search.
    struct CombinationData {
        int result = 0;
        int count = 0;
        int maxCount = 0;
        int backCount = 0;
        std::vector<int> values;
        int currentValue = 0;
        int maxAmount = 0;
        std::vector<int> listResult;

        CombinationData Clone() const { return *this; }
    };
    // Lists of fromType to toType values summing to each amount from fromAmount to toAmount. The search is bounded
    // and not exhaustive: some combinations are never tried and some are found twice; each find counts when a caller
    // picks one at random. Amounts without a find have no key.
    static std::map<int, std::vector<std::vector<int>>> GetCombination(int fromAmount, int toAmount, int fromType,
                                                                       int toType, std::span<const int> values);
    // Steps taken by the current GetCombination call, which stops them all at 10,000.
    static inline int checkStuckGetCombination = 0;

    // Reading
    // "a.b.c" as a x 1,000,000 + b x 1,000 + c; empty parts are skipped, parts after the third ignored; 0 for
    // anything else.
    static int64_t ParseVersionToLong(std::string_view version);
    // "Coin:100|Chest:1:c1": type by name or number, value, optional id. Empty when any piece does not read.
    static std::optional<std::vector<RewardData>> ParseRewardData(std::string_view raw);
    // "1;2;3" with ';'. Empty pieces are kept, so "1;2;" and "" do not read; neither does a piece that is not a whole
    // number ("3x"). Empty when any piece does not read.
    template <class T>
    static std::optional<std::vector<T>> ConvertStringArrayToValue(std::string_view values, char splitChar);

    static bool IsReachableInternet();

private:
    static void SearchCombination(CombinationData partial, std::map<int, std::vector<std::vector<int>>>& found);
};

template <std::ranges::range List>
void GameUtilities::SortProducts(const List& source, int i, int j, const glm::vec3& cellSize, SortType sortType) {
    auto slots = ProductSlots(static_cast<size_t>(std::ranges::distance(source)), i, j, cellSize, sortType);
    size_t n = 0;
    for (const auto& product : source) {
        if (n >= slots.size()) return;
        Node& node = product->GetNode();
        node.SetLocalPosition(slots[n++]);
        node.SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
}

template <std::ranges::range List>
void GameUtilities::AddCoin(const List& source, double coin, float processTime) {
    double added = CoinAddedByProcessing(coin, processTime);
    for (const auto& product : source)
        product->SetCoinValue(product->CoinValue() + added);
}

template <class T>
std::optional<std::vector<T>> GameUtilities::ConvertStringArrayToValue(std::string_view values, char splitChar) {
    std::vector<T> out;
    size_t start = 0;
    while (true) {
        size_t end = values.find(splitChar, start);
        std::string_view piece = values.substr(start, end == std::string_view::npos ? end : end - start);
        if (piece.empty()) return std::nullopt;
        std::optional<T> value;
        if constexpr (std::is_same_v<T, std::string>)
            value = std::string(piece);
        else if constexpr (std::is_same_v<T, float>)
            value = TextFormat::ParseFloat(piece);
        else if constexpr (std::is_same_v<T, double>)
            value = TextFormat::ParseDouble(piece);
        else
            value = TextFormat::ParseInteger<T>(piece);
        if (!value) return std::nullopt;
        out.push_back(std::move(*value));
        if (end == std::string_view::npos) return out;
        start = end + 1;
    }
}
