/*
 * Gathers figures from the kernel's processor list, SDL and Screen into one struct; graphicsTier
 * and graphicsMemoryMB are not filled here and keep their defaults, 2 and 0.
 */
#include "engine/host/Hardware.h"

#include "engine/base/Screen.h"

#include <SDL.h>

#include <fstream>
#include <string>

namespace {

// The fastest core's clock, from the kernel's processor list; 0 where there is none.
float ProcessorMHz() {
    std::ifstream cpuinfo("/proc/cpuinfo");
    float fastest = 0;
    for (std::string line; std::getline(cpuinfo, line);) {
        if (line.rfind("cpu MHz", 0) != 0) continue;
        const size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        try {
            // For "cpu MHz : 2400.000" stof gets the text after the colon and skips its leading
            // blank; text it cannot read throws, and the fastest so far stands.
            fastest = std::max(fastest, std::stof(line.substr(colon + 1)));
        } catch (const std::exception&) {
        }
    }
    return fastest;
}

} // namespace

HardwareFigures Hardware::Figures() {
    HardwareFigures figures;
    figures.processorMHz = ProcessorMHz();
    figures.processorCount = SDL_GetCPUCount();
    figures.systemMemoryMB = SDL_GetSystemRAM();
    figures.screenWidth = Screen::Width();
    return figures;
}
