#pragma once
// The texts of one language, as a table: a sheet with the columns Key, Values and Context. The first of a row's
// values is its text (values are split at ";" and "|", so a text holds neither). Rows are grouped by key, in table
// order; the same key may stand in several rows, told apart by their context. As in every sheet the first cells of
// the rows must differ, so a sheet whose keys repeat leads with a column of its own, such as row numbers.
//
//     Row     Key         Values          Context
//     1       Play        Jouer
//     2       Close       Fermer          Shop/Close
//     3       Close       Clore           Menu/Close
#include "framework/core/ConfigTable.h"

#include <boost/describe.hpp>

#include <string>
#include <vector>

namespace Quillon {

struct LocalizationData {
    std::string Key;
    std::vector<std::string> Values;
    std::string Context;
};
BOOST_DESCRIBE_STRUCT(LocalizationData, (), (Key, Values, Context))

QUILLON_TABLE(Localization, LocalizationData, Keys<>, Groups<&LocalizationData::Key>);

} // namespace Quillon
