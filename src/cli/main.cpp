// tavish-corrow-cli: the headless tool for tests, benchmarks, scripting and batch plans.
// Bad input prints one line on stderr and exits with status 2, with nothing on stdout.
#include "cli-input.h"
#include "cli-output.h"
#include "commands.h"
#include "editing-commands.h"
#include "json-text.h"
#include "memory-reserve.h"

#include <iostream>
#include <map>

namespace {

using namespace tc;
using namespace tc::cli;

#ifdef TC_WITH_RENDER
// Only the error line for a missing or unknown command uses this text; dispatch goes by the map
// and the early branches in main. A new command has to be added in both places, and to the list
// below too if it exists without rendering.
constexpr const char* COMMANDS =
    "config, templates, generate, estimate, check, cutlist, compare, elevation, link, pick, place, add-opening, limits, designs, ask, apply, "
    "render, plan";
#else
constexpr const char* COMMANDS =
    "config, templates, generate, estimate, check, cutlist, compare, elevation, link, pick, place, add-opening, limits, designs, ask, apply";
#endif

std::string configCommand(Arguments& args) {
    // A link takes precedence: its record is restored and readDesign is not called.
    if (std::string link = args.takeOption("--link"); !link.empty()) return restoredConfigText(link, args);
    return toJsonText(readDesign(args), 2);
}

std::string templatesCommand(Arguments& args) {
    args.takeFileOrNothing();
    Json list = Json::array();
    for (const auto& t : TEMPLATES)
        list.push_back(
            {{"id", t.id}, {"name", t.name}, {"description", t.description}, {"defaults", t.defaults}});
    return toJsonText(list, 2);
}

} // namespace

int main(int argc, char** argv) {
    // Running out of memory ends a command with its one line, never in an abort.
    armMemoryReserve();
    const std::map<std::string, std::string (*)(Arguments&)> commands = {
        {"config", configCommand},     {"templates", templatesCommand},
        {"generate", generateCommand}, {"estimate", estimateCommand},
        {"cutlist", cutlistCommand},   {"compare", compareCommand},
        {"check", checkCommand},
        {"elevation", elevationCommand},
        {"link", linkCommand},         {"pick", pickCommand},
        {"place", placeCommand},       {"add-opening", addOpeningCommand},
        {"limits", limitsCommand},     {"designs", designsCommand},
        {"apply", applyCommand},
#ifdef TC_WITH_RENDER
        {"render", renderCommand},
#endif
    };
    // ask and plan bypass the map because their functions return the exit status themselves
    // instead of text for runCommand; planCommand, for one, returns 1 when a finished document
    // cannot be written.
    if (argc >= 2 && std::string(argv[1]) == "ask") {
        Arguments args{{argv + 2, argv + argc}};
        return askCommand(args);
    }
#ifdef TC_WITH_RENDER
    if (argc >= 2 && std::string(argv[1]) == "plan") {
        Arguments args{{argv + 2, argv + argc}};
        return planCommand(args);
    }
#endif
    // argc is tested first because count builds a std::string from argv[1], which must not be a
    // null pointer.
    if (argc < 2 || !commands.count(argv[1])) {
        std::cerr << (argc < 2 ? std::string("no command given") : "unknown command " + std::string(argv[1]))
                  << " (commands: " << COMMANDS << ")\n";
        return 2;
    }
    Arguments args{{argv + 2, argv + argc}};
    // The name was found above, so at cannot throw here. The lambda defers the call, so the
    // command runs inside runCommand.
    return runCommand([&] { return commands.at(argv[1])(args); });
}
