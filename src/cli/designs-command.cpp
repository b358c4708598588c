// `designs` lists the saved designs of a data folder; `designs --export ID` prints one record. The
// store is opened for reading only, so a running program's designs are never changed or locked.
#include "commands.h"
#include "data-location.h"
#include "design-names.h"
#include "json-text.h"
#include "read-only-key-value-store.h"
#include "saved-design.h"
#include "user-data-folder.h"

#include <cstdlib>
#include <iostream>

namespace tc::cli {

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

} // namespace

std::string designsCommand(Arguments& args) {
    const std::string dataDir = args.takeOption("--data-dir");
    const std::string exportId = args.takeOption("--export");
    if (!args.takeFileOrNothing().empty()) throw UsageError("designs takes no FILE");

    // The folder the desktop program uses: --data-dir, then TC_DATA_DIR, then the per-user folder.
    const std::string path =
        databasePathIn(resolveDataDir(dataDir, environment("TC_DATA_DIR"),
                                      userDataFolder(environment("XDG_DATA_HOME"), environment("HOME"))));
    const ReadOnlyKeyValueStore opened = openKeyValueStoreReadOnly(path);
    if (!opened.store) throw UsageError(opened.error);
    const SavedDesignList list = readSavedDesigns(opened.store->get(DESIGNS_KEY));
    if (list.state == SavedDesignList::State::unreadable)
        throw UsageError("the saved designs in \"" + path + "\" cannot be read: " + list.problem);

    if (!exportId.empty()) {
        const SavedDesign* design = list.find(exportId);
        if (!design) throw UsageError("no saved design has the id " + exportId);
        return toJsonText(list.records[design->index], 2);
    }
    if (list.skipped > 0)
        std::cerr << "left out " << list.skipped << " stored entries that are not designs (no text id)"
                  << std::endl;
    Json designs = Json::array();
    for (const SavedDesign& design : list.designs)
        designs.push_back({{"id", design.id},
                           {"name", design.name},
                           {"size", shedSizeText(design.config, MissingSize::unknown, SIZE_PLAIN_X)},
                           {"template", design.templateId}});
    return toJsonText(designs, 2);
}

} // namespace tc::cli
