// The command-line tool's commands that need more than a few lines. Each returns its stdout text
// and throws UsageError on bad input.
#pragma once

#include "cli-input.h"

namespace tc::cli {

std::string generateCommand(Arguments& args);
std::string estimateCommand(Arguments& args);
// `check [--snow PSF] [--roof-dead PSF] [--floor-live PSF] [--species spf|df|hf|sp] [--ceiling
// attached|none]`: the structure checks of the design as {loads, checks} JSON, whatever the verdict.
std::string checkCommand(Arguments& args);
// The cut list and cutting plan (--kerf IN, --format json|csv; CSV is the cut list, a row a mark).
std::string cutlistCommand(Arguments& args);
// `compare A B [--format json|text]`: what differs between two design files, B against A; JSON
// by default, or an aligned table.
std::string compareCommand(Arguments& args);
// `elevation --wall WALL --out FILE.svg|.pdf|.dxf`: one wall's or gable's framing elevation, or
// with `--wall all` every view (a page each, or side by side in the DXF; not SVG). The format
// follows the extension (PDF only in full builds). Prints {out, views: [{title, marks}]}.
std::string elevationCommand(Arguments& args);
// The state link of the design, view and camera given (start camera when none).
std::string linkCommand(Arguments& args);
// `config --link LINK`: the record LINK restores, as two-space JSON. A config the link carries
// but that cannot be read gives the defaults and the warning on standard error, not a failure.
std::string restoredConfigText(const std::string& link, Arguments& args);
// The saved designs of the data folder (--data-dir, else TC_DATA_DIR, else the user's) as a JSON
// list of {id, name, size, template}; with --export ID the stored record of one. Reads the store
// without changing it; a store or list that cannot be read is a UsageError.
std::string designsCommand(Arguments& args);
// Only in full builds: it draws with OpenGL and needs an X display.
std::string renderCommand(Arguments& args);
// Only in full builds, like render. Handles its own output, since the PDF may go to standard
// output: returns the exit status, 0, 1 when the document cannot be written, 2 for bad input.
int planCommand(Arguments& args);
// `ask [--template ID] [--service URL] [FILE|-] "REQUEST"`: one assistant request for the design,
// to the built-in design service, or to the server at URL (--service, else TC_SERVICE_URL; only
// in full builds). Prints the changed design as two-space JSON; a request that changes nothing or
// fails prints the status text on standard error and returns 1; bad input returns 2.
int askCommand(Arguments& args);
// `apply [FILE|-] --reply REPLY.json`: the design with the reply's `config` applied, as the
// assistant applies it, as two-space JSON.
std::string applyCommand(Arguments& args);

} // namespace tc::cli
