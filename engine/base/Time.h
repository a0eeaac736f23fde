#pragma once
// Wall-clock ticks, the injected clock, and the frame clock that everything reads once per frame.
#include <cstdint>
#include <memory>
#include <string>

// Ticks are 100 ns steps from 0001-01-01.
namespace ticks {
constexpr int64_t PerSecond = 10'000'000;
constexpr int64_t PerMillisecond = 10'000;
constexpr int64_t PerMinute = 60 * PerSecond;
constexpr int64_t PerHour = 60 * PerMinute;
constexpr int64_t PerDay = 24 * PerHour;
constexpr int64_t UnixEpoch = 621'355'968'000'000'000;

constexpr int64_t FromUnixMicros(int64_t micros) { return UnixEpoch + micros * 10; }
constexpr int64_t ToUnixMicros(int64_t t) { return (t - UnixEpoch) / 10; }
// Saturates instead of overflowing for huge spans.
int64_t FromSeconds(double seconds);
double ToSeconds(int64_t span);

// Midnight after the given local time.
int64_t NextMidnight(int64_t localTicks);
// 1 for the first of January.
int DayOfYear(int64_t localTicks);
// "2026-01-05T12:00:00" to ticks; false when it does not parse.
bool ParseIso(const std::string& text, int64_t& out);
std::string FormatIso(int64_t t);
} // namespace ticks

// The source of wall-clock time: the machine's clock in the game, a virtual one in tests and the playtest driver.
class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t UtcTicks() const = 0;
    // Local minus UTC at the current time.
    virtual int64_t UtcOffsetTicks() const = 0;
    // Seconds of monotonic time; only differences matter.
    virtual double MonotonicSeconds() const = 0;
    int64_t LocalTicks() const { return UtcTicks() + UtcOffsetTicks(); }
};

class SystemClock final : public Clock {
public:
    int64_t UtcTicks() const override;
    int64_t UtcOffsetTicks() const override;
    double MonotonicSeconds() const override;
};

// A clock that moves only when told to.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(int64_t localTicks, int64_t utcOffset = 0)
        : _utc(localTicks - utcOffset), _offset(utcOffset) {}
    int64_t UtcTicks() const override { return _utc; }
    int64_t UtcOffsetTicks() const override { return _offset; }
    double MonotonicSeconds() const override { return _monotonic; }

    void Advance(double seconds);
    // Moves the wall clock only, as when the user changes the time.
    void SetLocal(int64_t localTicks) { _utc = localTicks - _offset; }

private:
    int64_t _utc;
    int64_t _offset;
    double _monotonic = 0;
};

// The frame clock. The host reads the wall clock once per frame and publishes it here.
class Time {
public:
    static float DeltaTime() { return s.delta * s.scale; }
    static float UnscaledDeltaTime() { return s.delta; }
    static float TimeScale() { return s.scale; }
    static void SetTimeScale(float scale) { s.scale = scale; }
    static float FixedDeltaTime() { return s.fixedDelta; }
    static double SinceStartup() { return s.sinceStartup; }
    static double UnscaledSinceStartup() { return s.unscaledSinceStartup; }
    static int64_t FrameCount() { return s.frame; }
    static int64_t NowUtcTicks() { return s.utc; }
    static int64_t NowLocalTicks() { return s.local; }

    // The clock in use; the system clock unless one was installed.
    static const Clock& CurrentClock();
    static void InstallClock(std::shared_ptr<Clock> clock);

    // Called by the frame loop at the start of a frame. The step is capped at 0.1 s.
    static void BeginFrame(float unscaledDelta);
    static constexpr float MaxDelta = 0.1f;
    static void Reset();

private:
    struct State {
        float delta = 0;
        float scale = 1;
        float fixedDelta = 0.02f;
        double sinceStartup = 0;
        double unscaledSinceStartup = 0;
        int64_t frame = 0;
        int64_t utc = 0;
        int64_t local = 0;
    };
    static State s;
};
