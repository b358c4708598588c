// `plan`: the 17-page build plan PDF, composed headless with its views drawn offscreen, exactly
// as the window's "Export Build PDF" makes it from a view with every layer group on.
#include "commands.h"
#include "display-application.h"
#include "file-replacement.h"
#include "json-text.h"
#include "option-values.h"
#include "plan-page-frame.h"
#include "shed-pdf-export.h"
#include "work-load.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <new>

namespace tc::cli {

namespace {

// A document that was made but cannot be handed over: status 1, unlike bad input (status 2).
struct OutputError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void writeToStandardOutput(const std::string& bytes) {
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0) {
        std::string message = "cannot write standard output: ";
        message.append(std::strerror(errno != 0 ? errno : EIO));
        throw OutputError(message);
    }
}

// Runs the command; returns the JSON line to print (nothing when the PDF went to standard output).
std::string plan(Arguments& args) {
    const std::string out = args.takeOption("--out");
    const std::string sizeText = args.takeOption("--size");
    const PriceCatalog prices = readPrices(args);
    const ShedConfig design = readDesign(args);
    if (out.empty()) throw UsageError("plan needs --out FILE.pdf (or --out - for standard output)");
    const ViewSize viewSize = sizeText.empty() ? ViewSize{1400, 900} : parseViewSize(sizeText);
    if (std::string refusal = workBudgetRefusal(design); !refusal.empty()) throw UsageError(refusal);

    DisplayApplication display("plan");

    OffscreenRenderer renderer(PLAN_TEXTURE_SEED);
    if (!renderer.error().empty()) {
        std::string message = "plan failed: cannot render the views: ";
        message.append(renderer.error());
        throw UsageError(message);
    }
    // The window's view as it starts: every layer group on, the default colours.
    const BuildPlanPdf pdf =
        buildShedPdf(renderer, design, ViewState{}, QSize(viewSize.width, viewSize.height), prices);
    if (!pdf.error.empty()) {
        std::string message = "plan failed: ";
        message.append(pdf.error);
        throw UsageError(message);
    }
    if (!pdf.warning.empty()) std::cerr << "warning: " << pdf.warning << std::endl;
    if (out == "-") {
        writeToStandardOutput(pdf.bytes);
        return {};
    }
    if (std::string error = writeFileReplacing(out, pdf.bytes); !error.empty()) throw OutputError(error);
    return toJsonText(Json{{"out", out}, {"pages", PLAN_PAGE_COUNT}, {"bytes", pdf.bytes.size()}}, 0);
}

} // namespace

int planCommand(Arguments& args) {
    std::string failure;
    int status = 2;
    try {
        std::string line = plan(args);
        if (line.empty()) return 0;
        line.push_back('\n');
        writeToStandardOutput(line);
        return 0;
    } catch (const OutputError& e) {
        failure = e.what();
        status = 1;
    } catch (const UsageError& e) {
        failure = e.what();
    } catch (const std::bad_alloc&) {
        failure = "plan failed: out of memory";
    } catch (const std::exception& e) {
        failure = "plan failed: ";
        failure.append(e.what());
    }
    std::cerr << failure.substr(0, failure.find_first_of("\r\n")) << std::endl;
    return status;
}

} // namespace tc::cli
