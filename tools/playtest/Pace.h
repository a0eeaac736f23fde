#pragma once
// Two measures of the campaign's pace, read from the game's state as the frames run and changing nothing:
// - the longest spell on each map during which the player could afford nothing worth buying (a machine to build or
//   upgrade or evolve, a vehicle, a hire or a training, a plot, a manager's level, the move to the next map);
// - which stage holds the chain back: the consumer of the furthest full store along the chain, where a full juice
//   warehouse is the storage's fault and no full store at all the workers', whose vines feed everything.
#include <array>
#include <map>
#include <string_view>

class Pace {
public:
    enum Stage { Workers, Vehicles, Machines, Storage, StageCount };
    static constexpr std::array<std::string_view, StageCount> StageNames = {"workers", "vehicles", "machines",
                                                                            "storage"};

    // Called each frame with the game seconds since the start; samples a few times a second.
    void Note(double now);

    // Per map index, the longest spell so far with nothing worth buying, the current one included.
    const std::map<int, double>& LongestDrySpells() const { return _longestDry; }
    // Seconds each stage held the chain back since the last call.
    std::array<double, StageCount> TakeLimits();

private:
    double _lastSample = -1;
    int _map = -1;
    double _drySince = 0;
    std::map<int, double> _longestDry;
    std::array<double, StageCount> _limits{};
};
