// Entry point of the game: reads the command line, opens the window and runs the frame
// loop until the game quits.

#include <SDL.h>

#include <cstdio>
#include <exception>
#include <span>
#include <string>

#include "game/CommandLine.h"
#include "game/GameApp.h"
#include "platform/Audio/AudioDevice.h"
#include "platform/Core/Log.h"

int main(int argc, char** argv)
{
    Oskelt::CommandLineOptions options;
    try {
        options = Oskelt::ParseCommandLine(std::span<const char* const>(argv + 1, static_cast<size_t>(argc - 1)));
    } catch (const Oskelt::CommandLineError& error) {
        std::fprintf(stderr, "oskelt: %s\nTry 'oskelt --help' for the options.\n", error.what());
        return 2;
    }
    if (options.ShowHelp) {
        std::fputs(Oskelt::CommandLineHelp().c_str(), stdout);
        return 0;
    }
    int status = 0;
    try {
        Oskelt::RunGame(options);
    } catch (const std::exception& error) {
        Platform::Log::Error(error.what());
        status = 1;
    }
    Platform::AudioDevice::Shutdown();
    SDL_Quit();
    return status;
}
