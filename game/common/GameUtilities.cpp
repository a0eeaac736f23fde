/*
 * Turns numbers and short texts into display texts, stack positions, scroll targets, card
 * combinations and parsed values. The stacking methods share RowStart for centring and work on
 * indexes from 0, which SortProducts derives from its number counted from 1. The parsers cut their
 * input with Split into views of the caller's text and reject the whole input at the first bad
 * piece. State is shared only by GetCombination and its search, through the step counter, so one
 * call has to finish before the next begins.
 */
#include "game/common/GameUtilities.h"

#include "engine/animation/Tweens.h"
#include "engine/base/Http.h"
#include "engine/base/Reflect.h"
#include "engine/base/Time.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/common/DebugLog.h"

#include <algorithm>

namespace {
// Expects a value of 0 or more, since a minus sign would end up behind the added 0; the callers
// clamp or return early for that reason. Values of 100 and up keep all their digits.
std::string Pad(int64_t value) {
    std::string digits = std::to_string(value);
    if (value < 10) digits.insert(digits.begin(), '0');
    return digits;
}

// Keeps empty pieces, so n separators give n + 1 pieces and an empty text gives one empty piece.
// The pieces point into text and are valid only as long as it is.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        pieces.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

// Strips spaces only; tabs and line breaks stay.
std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// Where a row of n cells of the given size starts, so that the row is centred on the origin.
float RowStart(float size, int n) {
    // The integer n / 2 suits odd rows, and even rows move back half a cell. With size 2, three
    // cells start at 2 and lie at 2, 0, -2; four start at 4 - 1 = 3 and lie at 3, 1, -1, -3.
    float start = size * static_cast<float>(n / 2);
    if (n % 2 == 0) start += -size / 2;
    return start;
}

// Here n counts from 0, and i and j must be at least 1 because they divide. With i = 2 and j = 3,
// n = 7 is in layer 1 with inLayer 1, so it takes the first column and the second cell along z.
glm::vec3 GridSlot(int n, int i, int j, const glm::vec3& cell, bool hexagon) {
    int layer = n / (i * j);
    int inLayer = n % (i * j);
    float x = RowStart(cell.x, j) - cell.x * static_cast<float>(inLayer / i);
    float y = cell.y * static_cast<float>(layer);
    float z = RowStart(cell.z, i) - cell.z * static_cast<float>(n % i);
    // Columns are counted through all layers, not afresh in each. With an odd j the shifted
    // columns therefore alternate: for i = 2, j = 3 the first column of layer 1 has n / i = 3 and
    // is shifted.
    if (hexagon && (n / i) % 2 == 1) z += cell.z / 2;
    return {x, y, z};
}

// Layer k of a cone has i - k rows; a pile overfilled past its top keeps adding one-row layers.
std::vector<glm::vec3> ConeSlots(size_t count, int i, int j, const glm::vec3& cell) {
    std::vector<glm::vec3> slots;
    slots.reserve(count);
    int layer = 0;
    int inLayer = 0;
    for (size_t n = 0; n < count; ++n) {
        // At least one row remains, which keeps the divisions below valid. With i = 2 and j = 2
        // the layers hold 4, 2, 2, 2 and so on.
        int rows = std::max(i - layer, 1);
        // Layers differ in size, so the position is carried along from slot to slot instead of
        // being computed from n. The row count has to be taken again after moving up.
        if (inLayer >= rows * j) {
            ++layer;
            inLayer = 0;
            rows = std::max(i - layer, 1);
        }
        float x = RowStart(cell.x, j) - cell.x * static_cast<float>(inLayer / rows);
        float z = RowStart(cell.z, rows) - cell.z * static_cast<float>(inLayer % rows);
        slots.emplace_back(x, cell.y * static_cast<float>(layer), z);
        ++inLayer;
    }
    return slots;
}

// Guards against a number cast to SortType that matches no enumerator.
bool IsKnown(SortType sortType) {
    return sortType == SortType::Normal || sortType == SortType::Hexagon || sortType == SortType::Cone;
}

// A name wins over a number. A number counts only if an enumerator has that value, so no unnamed
// RewardType gets through.
std::optional<RewardType> ParseRewardType(std::string_view text) {
    text = TrimBlanks(text);
    if (auto named = EnumFromName<RewardType>(text)) return named;
    auto number = TextFormat::ParseInteger<int>(text);
    if (!number || EnumName(static_cast<RewardType>(*number)).empty()) return std::nullopt;
    return static_cast<RewardType>(*number);
}
} // namespace

std::string GameUtilities::SecondToString_MinuteSecond(int64_t t) {
    t = std::max<int64_t>(t, 0);
    return Pad(t / 60) + ":" + Pad(t % 60);
}

std::string GameUtilities::SecondToString_Short(int64_t t) {
    t = std::max<int64_t>(t, 0);
    return Pad(t / 60) + " : " + Pad(t % 60);
}

// Hours are taken modulo 24 because whole days go in front: 90061 seconds give 1 day and 01:01:01.
std::string GameUtilities::SecondToString_Full(int64_t t) {
    if (t <= 0) return "00:00:00";
    std::string days = t >= 86400 ? std::to_string(t / 86400) + "d" : "";
    return days + Pad(t / 3600 % 24) + ":" + Pad(t / 60 % 60) + ":" + Pad(t % 60);
}

std::string GameUtilities::TicksToClock(int64_t ticks) {
    const int64_t t = ticks / ticks::PerSecond;
    if (t <= 0) return "00:00:00";
    return Pad(t / 3600 % 24) + ":" + Pad(t / 60 % 60) + ":" + Pad(t % 60);
}

// Minutes of 0 are left out, so 7200 gives "2h", and seconds are dropped, so 119 gives "1m".
std::string GameUtilities::SecondToStringHourAndMinute(int64_t t) {
    if (t < 60) return "TimeJustNow";
    std::string text = t >= 3600 ? std::to_string(t / 3600) + "h" : "";
    if (int64_t minutes = t % 3600 / 60; minutes != 0) text += std::to_string(minutes) + "m";
    return text;
}

std::string GameUtilities::SecondToStringDayOrHourAndMinute(int64_t t) {
    if (t >= 86400) return std::to_string(t / 86400) + "d";
    return SecondToStringHourAndMinute(t);
}

// Hours and minutes of 0 are skipped, so 86460 gives "1d1m". Seconds are written even when 0 if
// there is no day, which keeps the text from being empty.
std::string GameUtilities::SecondToString_FullDayHourMinuteSecond(int64_t t) {
    if (t <= 0) return "0s";
    int64_t days = t / 86400;
    std::string text = days > 0 ? std::to_string(days) + "d" : "";
    if (int64_t hours = t % 86400 / 3600; hours != 0) text += std::to_string(hours) + "h";
    if (int64_t minutes = t % 3600 / 60; minutes != 0) text += std::to_string(minutes) + "m";
    if (days == 0) text += std::to_string(t % 60) + "s";
    return text;
}

std::array<int64_t, 3> GameUtilities::SecondToString_FullDayHourMinute_Localize(int64_t t) {
    if (t <= 0) return {0, 0, 0};
    return {t / 86400, t % 86400 / 3600, t % 3600 / 60};
}

// Hours are not wrapped at 24 and may grow past two digits, unlike in TicksToClock.
std::string GameUtilities::TimeToString(int64_t ticks) {
    if (ticks <= 0) return "00 : 00 : 00";
    int64_t hours = ticks / ticks::PerHour;
    std::string text = hours == 0 ? "" : Pad(hours) + " : ";
    return text + Pad(ticks / ticks::PerMinute % 60) + " : " + Pad(ticks / ticks::PerSecond % 60);
}

glm::vec3 GameUtilities::SortProducts(int num, int i, int j, const glm::vec3& cellSize, SortType sortType) {
    if (!IsKnown(sortType)) return glm::vec3(0);
    i = std::max(i, 1);
    j = std::max(j, 1);
    // Numbers below 1 are treated as the first slot.
    int n = std::max(num, 1) - 1;
    if (sortType != SortType::Cone) return GridSlot(n, i, j, cellSize, sortType == SortType::Hexagon);
    // A slot above the bottom layer is aimed at the first cell of its layer, wherever in the layer it falls.
    int layer = n / (i * j);
    if (layer == 0) return GridSlot(n, i, j, cellSize, false);
    int rows = std::max(i - layer, 1);
    // Half of rows - 1 cells is the start RowStart gives for z: 1 cell for three rows, 1.5 for
    // four.
    return {RowStart(cellSize.x, j), cellSize.y * static_cast<float>(layer),
            cellSize.z * static_cast<float>(rows - 1) / 2};
}

std::vector<glm::vec3> GameUtilities::ProductSlots(size_t count, int i, int j, const glm::vec3& cellSize,
                                                   SortType sortType) {
    if (!IsKnown(sortType)) return {};
    i = std::max(i, 1);
    j = std::max(j, 1);
    if (sortType == SortType::Cone) return ConeSlots(count, i, j, cellSize);
    std::vector<glm::vec3> slots;
    slots.reserve(count);
    for (size_t n = 0; n < count; ++n)
        slots.push_back(GridSlot(static_cast<int>(n), i, j, cellSize, sortType == SortType::Hexagon));
    return slots;
}

// The constant is the float 3.95 widened to double, so writing it as a double literal would change
// the results slightly. A coin of 60 processed for 2 gives 2 x 60 / 60 x 3.95, about 7.9.
double GameUtilities::CoinAddedByProcessing(double coin, float processTime) {
    constexpr double factor = 3.95f;
    return static_cast<double>(processTime) * coin / 60 * factor;
}

void GameUtilities::SnapTo(ScrollRect& scrollRect, int index, const LayoutGroup& layoutGroup, float spacing,
                           float offSet, float snapTime, float delayTime, std::function<void()> callBack) {
    Ref<RectTransform> content = scrollRect.Content;
    // A negative index must be ruled out before the cast to size_t, which would turn it into a
    // huge one.
    Node* item = content && index >= 0 ? content->GetNode().Child(static_cast<size_t>(index)) : nullptr;
    auto* itemRect = item ? item->GetComponent<RectTransform>() : nullptr;
    if (!itemRect) {
        if (callBack) callBack();
        return;
    }
    float height = itemRect->Size().y;
    float top = layoutGroup.Padding.z; // left, right, top, bottom
    // With index 2, height 100, spacing 10, top padding 20 and offSet 50 the target is 20 + 300 +
    // 20 - 50 = 290.
    float target = static_cast<float>(index) * spacing + static_cast<float>(index + 1) * height + top - offSet;
    if (target <= 0) target = 0;
    // Left-over inertia would fight the move.
    scrollRect.StopMovement();
    // The closures hold the content's Ref and test it at each use, because the content may be gone
    // before the delayed move ends.
    auto tween = Tweens::To([content] { return content ? content->AnchoredPosition.y : 0.0f; },
                            [content](float y) {
                                if (content) content->AnchoredPosition.y = y;
                            },
                            target, snapTime);
    tween->SetDelay(delayTime).SetTarget(*content);
    if (callBack) tween->OnComplete(std::move(callBack));
}

std::map<int, std::vector<std::vector<int>>> GameUtilities::GetCombination(int fromAmount, int toAmount, int fromType,
                                                                           int toType, std::span<const int> values) {
    // Reset once here, so the limit covers all searches of this call together and not each one.
    checkStuckGetCombination = 0;
    std::map<int, std::vector<std::vector<int>>> found;
    int count = static_cast<int>(values.size());
    for (int amount = fromAmount; amount <= toAmount; ++amount) {
        for (int entries = fromType; entries <= toType; ++entries) {
            // Each start drops that many leading values, which lets the search find lists that
            // begin with a later value. It also causes repeats: for values 1, 2, amount 2 and one
            // entry, start 0 and start 1 both find [2]. Testing start < count leaves the search at
            // least one value to read.
            for (int start = 0; start <= entries && start < count; ++start) {
                CombinationData fresh;
                fresh.values.assign(values.begin() + start, values.end());
                fresh.maxCount = entries;
                fresh.maxAmount = amount;
                SearchCombination(std::move(fresh), found);
            }
        }
    }
    return found;
}

// Each entry first repeats the value before it; a complete miss moves the last entry on to the next value, and a
// find steps back to move an earlier entry on. It misses some combinations and finds some twice; what a chest holds
// depends on exactly what it finds, so keep it as it is.
void GameUtilities::SearchCombination(CombinationData partial, std::map<int, std::vector<std::vector<int>>>& found) {
    CombinationData& p = partial;
    while (true) {
        // Once past the limit the counter stays there, so the remaining searches of the same call
        // stop at their first step. What was found before is kept.
        if (++checkStuckGetCombination > 10000) {
            DebugLog::Log("??????????Calculate??????????");
            return;
        }
        // The next entry is tried on a copy, so after a miss p still lacks it and can try another
        // value in its place.
        CombinationData next = p.Clone();
        ++next.count;
        int value = next.values[next.currentValue];
        next.listResult.push_back(value);
        next.result += value;
        if (next.count < next.maxCount) {
            p = std::move(next);
            continue;
        }
        if (next.result != next.maxAmount) {
            if (p.currentValue + 1 >= static_cast<int>(p.values.size())) return;
            ++p.currentValue;
            continue;
        }
        found[next.maxAmount].push_back(next.listResult);
        // The comparisons with backCount also keep the index currentValue - backCount - 1 from
        // going below 0, so they must come before it is read.
        bool canStepBack = p.count >= 2 && p.backCount < p.count && p.backCount < p.currentValue &&
                           p.backCount < static_cast<int>(p.listResult.size()) &&
                           p.listResult.back() < p.values[p.currentValue - p.backCount - 1];
        if (!canStepBack) return;
        // backCount is never lowered within a search, so each further step back removes one entry
        // more than the last. The count, result and listResult have to shrink together to keep
        // describing the same partial list.
        ++p.backCount;
        p.count -= p.backCount;
        p.currentValue -= p.backCount;
        for (int removed = 0; removed < p.backCount; ++removed) {
            p.result -= p.listResult.back();
            p.listResult.pop_back();
        }
    }
}

// "1.2.3" gives 1,002,003. Results sort like versions while minor and patch stay below 1,000:
// "1.1000.0" equals "2.0.0".
int64_t GameUtilities::ParseVersionToLong(std::string_view version) {
    std::vector<std::string_view> parts;
    for (std::string_view part : Split(version, '.'))
        if (!part.empty()) parts.push_back(part);
    if (parts.size() < 3) return 0;
    auto major = TextFormat::ParseInt64(parts[0]);
    auto minor = TextFormat::ParseInt64(parts[1]);
    auto patch = TextFormat::ParseInt64(parts[2]);
    if (!major || !minor || !patch) return 0;
    // Wraps rather than overflows for absurd parts.
    uint64_t total = static_cast<uint64_t>(*major) * 1'000'000 + static_cast<uint64_t>(*minor) * 1'000 +
                     static_cast<uint64_t>(*patch);
    return static_cast<int64_t>(total);
}

// One bad piece discards the rewards already read. An empty text or a trailing '|' also fails,
// since Split then yields a piece without a value. Spaces are trimmed around the type only, the id
// is kept as written, and fields after the third are ignored.
std::optional<std::vector<RewardData>> GameUtilities::ParseRewardData(std::string_view raw) {
    std::vector<RewardData> rewards;
    for (std::string_view piece : Split(raw, '|')) {
        auto fields = Split(piece, ':');
        if (fields.size() < 2) return std::nullopt;
        auto type = ParseRewardType(fields[0]);
        auto value = TextFormat::ParseDouble(fields[1]);
        if (!type || !value) return std::nullopt;
        RewardData reward;
        reward.RewardType = *type;
        reward.Value = *value;
        if (fields.size() >= 3) reward.ID = std::string(fields[2]);
        rewards.push_back(std::move(reward));
    }
    return rewards;
}

bool GameUtilities::IsReachableInternet() { return Network::IsReachable(); }
