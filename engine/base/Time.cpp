/*
 * Converts between ticks, seconds and calendar dates, and keeps the shared time state of the
 * current frame. Date code goes through a day count from 0001-01-01, which one pair of helpers
 * turns into year, month and day and back. BeginFrame advances the counters by the delta it is
 * handed but takes the date and time from the installed clock, so the stored values hold still
 * until the next BeginFrame or Reset.
 */
#include "engine/base/Time.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

namespace ticks {
int64_t FromSeconds(double seconds) {
    double t = seconds * static_cast<double>(PerSecond);
    // Casting NaN or an out-of-range double to an integer is undefined, so NaN gives 0 and huge
    // spans stop at the limits; 9.2e18 lies just under the int64 maximum of about 9.223e18.
    if (std::isnan(t)) return 0;
    if (t >= 9.2e18) return std::numeric_limits<int64_t>::max();
    if (t <= -9.2e18) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(t);
}
double ToSeconds(int64_t span) { return static_cast<double>(span) / static_cast<double>(PerSecond); }

// Strictly later than its argument: a time exactly at midnight gives the midnight one day on.
int64_t NextMidnight(int64_t localTicks) {
    int64_t day = localTicks / PerDay;
    return (day + 1) * PerDay;
}

namespace {
// Days from 0001-01-01 to the given civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last. For 1970-01-01, y becomes 1969,
    // era 4, yoe 369, doy 306 and doe 135080, so unixDays is 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const int64_t unixDays = era * 146097 + static_cast<int64_t>(doe) - 719468;
    return unixDays + UnixEpoch / PerDay;
}
void CivilFromDays(int64_t days, int64_t& y, unsigned& m, unsigned& d) {
    int64_t z = days - UnixEpoch / PerDay + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    // mp counts from March as 0, so 10 and 11 are January and February, which belong to the next
    // civil year.
    m = mp < 10 ? mp + 3 : mp - 9;
    y += m <= 2;
}
} // namespace

int DayOfYear(int64_t localTicks) {
    int64_t days = localTicks / PerDay;
    int64_t y;
    unsigned m, d;
    CivilFromDays(days, y, m, d);
    return static_cast<int>(days - DaysFromCivil(y, 1, 1)) + 1;
}

bool ParseIso(const std::string& text, int64_t& out) {
    int y, mo, d, h = 0, mi = 0, s = 0;
    int n = std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d", &y, &mo, &d, &h, &mi, &s);
    // Either a date alone, taken as midnight, or a full time down to seconds; hours and minutes
    // without seconds are refused. On failure out is left untouched.
    if (n != 3 && n != 6) return false;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return false;
    out = DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) * PerDay + h * PerHour +
          mi * PerMinute + s * PerSecond;
    return true;
}

std::string FormatIso(int64_t t) {
    int64_t days = t / PerDay, rest = t % PerDay, y;
    unsigned m, d;
    CivilFromDays(days, y, m, d);
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04lld-%02u-%02uT%02lld:%02lld:%02lld", static_cast<long long>(y), m, d,
                  static_cast<long long>(rest / PerHour), static_cast<long long>(rest % PerHour / PerMinute),
                  static_cast<long long>(rest % PerMinute / PerSecond));
    return buffer;
}
} // namespace ticks

int64_t SystemClock::UtcTicks() const {
    auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    return ticks::FromUnixMicros(micros);
}

int64_t SystemClock::UtcOffsetTicks() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int64_t>(local.tm_gmtoff) * ticks::PerSecond;
}

double SystemClock::MonotonicSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void VirtualClock::Advance(double seconds) {
    _monotonic += seconds;
    _utc += ticks::FromSeconds(seconds);
}

Time::State Time::s;

namespace {
std::shared_ptr<Clock>& InstalledClock() {
    static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    return clock;
}
} // namespace

const Clock& Time::CurrentClock() { return *InstalledClock(); }
void Time::InstallClock(std::shared_ptr<Clock> clock) { InstalledClock() = std::move(clock); }

void Time::BeginFrame(float unscaledDelta) {
    // Written as a negation so that NaN, like a negative delta, becomes 0.
    if (!(unscaledDelta > 0)) unscaledDelta = 0;
    if (unscaledDelta > MaxDelta) unscaledDelta = MaxDelta;
    s.delta = unscaledDelta;
    // Only this sum is scaled; s.delta keeps the clamped, unscaled step.
    s.sinceStartup += static_cast<double>(unscaledDelta * s.scale);
    s.unscaledSinceStartup += static_cast<double>(unscaledDelta);
    ++s.frame;
    const Clock& clock = CurrentClock();
    s.utc = clock.UtcTicks();
    s.local = s.utc + clock.UtcOffsetTicks();
}

// The installed clock stays, and is read at once so that the date is valid before the first frame.
void Time::Reset() {
    s = State{};
    const Clock& clock = CurrentClock();
    s.utc = clock.UtcTicks();
    s.local = s.utc + clock.UtcOffsetTicks();
}
