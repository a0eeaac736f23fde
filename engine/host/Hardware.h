#pragma once
// What the machine offers, as far as the host can tell: processors, their clock, memory, graphics memory and the
// screen. A figure the host cannot learn is 0.
struct HardwareFigures {
    // 1 (weakest) to 3 (strongest); 2 when the graphics driver says nothing about it, as desktop drivers do.
    int graphicsTier = 2;
    float processorMHz = 0;
    int processorCount = 0;
    int systemMemoryMB = 0;
    int graphicsMemoryMB = 0;
    int screenWidth = 0;
};

class Hardware {
public:
    static HardwareFigures Figures();
};
