#include <CLI/CLI.hpp>

#include <iostream>

#include "cmd/GameRegistration.h"

int main(int argc, char** argv) {
    CLI::App app{"tavimor"};
    bool headless = false;
    app.add_flag("--headless", headless, "run without a window, on a manual clock");
    CLI11_PARSE(app, argc, argv);
    tavimor::RegisterAll();
    std::cout << "tavimor\n";
    return 0;
}
