#pragma once
// Picks one item at random, each with the chance of its integer weight in the total.
#include "engine/base/Random.h"

#include <stdexcept>
#include <vector>

template <class T>
class WeightedRandomSelector {
public:
    std::vector<T> Items;
    std::vector<int> weights;
    int totalWeight = 0;

    // Weights are taken as given; an item added twice has both chances.
    void AddItem(T item, int weight) {
        Items.push_back(std::move(item));
        weights.push_back(weight);
        totalWeight += weight;
    }

    // Throws std::logic_error on an empty selector.
    const T& GetRandom() const { return Pick(Random::Range(0, totalWeight)); }
    // The item that a draw in [0, totalWeight) selects: the first whose running weight exceeds it, else the last
    // (so every weight 0 always gives the last item).
    const T& Pick(int draw) const {
        if (Items.empty()) throw std::logic_error("No items added to the weighted random selector.");
        int sum = 0;
        for (size_t i = 0; i < Items.size(); ++i) {
            sum += weights[i];
            if (sum > draw) return Items[i];
        }
        return Items.back();
    }
};
