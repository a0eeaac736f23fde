/*
 * Sums the income and batch time of one line's machines and writes the averages, initialising each
 * item before its figures are read.
 */
#include "game/ui/economy/Screen_StatisticTab.h"

#include "game/common/DoubleExtensions.h"

REGISTER_COMPONENT(Screen_StatisticTab)

void Screen_StatisticTab::Init() {
    int earning = 0;
    float timeSum = 0;
    double incomeSum = 0;
    for (const Ref<Screen_StatisticItem>& item : _lst_StatisticItems) {
        if (!item) continue;
        item->Init();
        if (item->Income > 0) ++earning;
        // Every machine's time counts, earning or not; the share is over the earning ones.
        timeSum += item->ProcessTime;
        incomeSum += item->Income;
    }
    // Incomes of 30, 0 and 60 give 90 / 2 = 45; with none earning, the branch avoids dividing by
    // zero. The escaped question marks keep the text from forming a trigraph.
    if (_txt_Income)
        _txt_Income->Value =
            earning > 0 ? DoubleExtensions::ConvertToString(incomeSum / earning) + "/min" : std::string("\?\?/min");
    if (_txt_Productivity)
        _txt_Productivity->Value =
            earning > 0 ? DoubleExtensions::ToGameDisplayValue1Digit(timeSum / static_cast<float>(earning)) + "s/"
                        : std::string("\?\?s/");
}
