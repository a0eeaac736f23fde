#pragma once
// The content check: reads the game's sheets the way the game does and names every problem with the rows, by file,
// line and reason. A cell that does not read as its field's type, a column that no field has, a repeated key, an id
// that names no row, and the rules that the game's code takes for granted of its data (the tutorial's chains, the
// first machine's price, chest recipes that open, ...). Bad built-in data is caught here, not by guards all over the
// game. `make test` runs it on the shipped assets.
//
//     ContentOptions options{.Assets = "assets", .MapPoints = "docs/map-points.md"};
//     for (const ContentProblem& problem : CheckContent(options))
//         std::cout << problem.Text() << '\n';
#include "tools/check-content/AssetNames.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct ContentProblem {
    // A file under the asset folder ("Configs/ConfigMachine.tsv"), or the numbering document.
    std::string Sheet;
    // Counted from 1; 0 for the file as a whole.
    int Line = 0;
    std::string Reason;

    // "Configs/ConfigMachine.tsv:3: reason", or without the line.
    std::string Text() const;
};

struct ContentOptions {
    std::filesystem::path Assets;
    // The point and road numbering that every map follows; without it that part of the check is left out.
    std::optional<std::filesystem::path> MapPoints;
    std::vector<AssetFamily> AssetFamilies = CheckedAssetFamilies();
};

// Every problem found, sheet by sheet; none for good content.
std::vector<ContentProblem> CheckContent(const ContentOptions& options);
