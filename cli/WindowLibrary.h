// The window is a library of its own, loaded only when a window is wanted, so that an answer on
// the command line starts with QtCore and nothing of the GUI. On Linux it lies in the program's
// private library folder, found through the executable's RUNPATH; on Windows beside the .exe.
#pragma once

// The library's entry point (window/WindowMain.cpp): opens the window system, shows the window
// and runs the event loop, and returns the exit status. argc must outlive the application.
using RunWindowFunction = int (*)(int& argc, char** argv);
inline constexpr char RunWindowSymbol[] = "HorvaneRunWindow";

// Loads the window's library and runs its entry point. Where the library cannot be loaded, says
// why in Thai and returns a failure.
int RunWindowLibrary(int& argc, char** argv);
