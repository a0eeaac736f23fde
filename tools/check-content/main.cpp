// check-content [--assets DIR] [--map-points FILE]: prints every problem of the game's content, one a line, and
// exits with 1 when there is any.
#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "tools/check-content/ContentCheck.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    CLI::App cli{"Checks the game's tables and the assets they name.", "check-content"};
    std::string assets;
    std::string mapPoints;
    cli.add_option("--assets", assets, "Folder of the game's assets (found as the game finds it when left out)");
    cli.add_option("--map-points", mapPoints, "Page of the map's point numbering (docs/map-points.md beside it)");
    CLI11_PARSE(cli, argc, argv);

    auto folder = Assets::Locate(argv[0], assets);
    if (!folder) {
        std::fprintf(stderr, "check-content: no asset folder%s%s\n", assets.empty() ? "" : " at ", assets.c_str());
        return 2;
    }
    ContentOptions options{.Assets = *folder};
    std::filesystem::path page =
        mapPoints.empty() ? *folder / ".." / "docs" / "map-points.md" : std::filesystem::path(mapPoints);
    if (!mapPoints.empty() || std::filesystem::exists(page)) options.MapPoints = page;

    // The game's readers log what they pass over; here the report says it, with the line.
    Log::SetLevel(LogLevel::None);
    const auto problems = CheckContent(options);
    for (const ContentProblem& problem : problems)
        std::printf("%s\n", problem.Text().c_str());
    if (problems.empty()) {
        std::printf("check-content: %s is fine\n", folder->string().c_str());
        return 0;
    }
    std::printf("check-content: %zu problems\n", problems.size());
    return 1;
}
