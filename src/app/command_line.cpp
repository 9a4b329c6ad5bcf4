#include "app/command_line.h"

CommandLine ParseCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    auto refuse = [&line](const std::string& why) {
        line.action = CommandLine::Action::Refuse;
        line.error = why + " (try 'quarn --help')";
        return line;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help" || option == "-h") {
            line.action = CommandLine::Action::Help;
        } else if (option == "--version") {
            line.action = CommandLine::Action::Version;
        } else if (option == "--window") {
            line.windowMode = plat::WindowMode::Window;
        } else if (option == "--fullscreen") {
            line.windowMode = plat::WindowMode::FullScreen;
        } else if (option == "--data" || option.starts_with("--data=")) {
            if (option == "--data" && i + 1 >= argc) {
                return refuse("option '--data' needs a folder");
            }
            line.dataFolder = option == "--data" ? argv[++i] : option.substr(7);
            if (line.dataFolder.empty()) {
                return refuse("option '--data' needs a folder");
            }
        } else if (option.starts_with("-")) {
            return refuse("unknown option '" + option + "'");
        } else {
            return refuse("unexpected argument '" + option + "'");
        }
    }
    return line;
}

std::string HelpText() {
    return "Usage: quarn [OPTION]...\n"
           "Quarn, a maze game: 151 levels of keys, doors, teleporters, lava and one enemy.\n"
           "\n"
           "  --fullscreen  start full screen (the default)\n"
           "  --window      start in a window\n"
           "  --data DIR    read the game's data from DIR\n"
           "  --help        show this help and quit\n"
           "  --version     show the version and quit\n"
           "\n"
           "Alt+Enter or F11 switches between full screen and a window while playing.\n"
           "The installed game keeps saved games, progress, record and maps in\n"
           "$XDG_DATA_HOME/quarn (~/.local/share/quarn by default); a VivirAriveve.txt\n"
           "there is read instead of the game's own configuration.\n";
}

std::string VersionText() { return "quarn " QUARN_VERSION "\n"; }
