#pragma once
// The game program: reads the command line, finds the assets, opens the window and the save, and plays until the
// window is closed. Anything that stops it from starting is said in one line on standard error.
int RunSunpress(int argc, char** argv);
