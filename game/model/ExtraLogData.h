#pragma once
// The extra-logs offer: when it appeared, how many loads it offers and how many accepted loads are still to come.
#include <boost/describe.hpp>

#include <cstdint>

namespace Quillon {

struct ExtraLogData {
    // Does not raise the key; the offer's reset does.
    void Clear() {
        TriggerTicks = 0;
        Amount = 0;
        RemainingLog = 0;
    }

    // Ticks when the current offer appeared; -1 once it was accepted; 0 when cleared.
    int64_t TriggerTicks = 0;
    // Extra raw-grape loads offered.
    int Amount = 0;
    // Loads accepted and not yet carried in by the extra wagons.
    int RemainingLog = 0;
};
BOOST_DESCRIBE_STRUCT(ExtraLogData, (), (TriggerTicks, Amount, RemainingLog))

} // namespace Quillon
