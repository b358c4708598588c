/*
 * Answers document requests one after another inside a worker process. serveDocumentFrames reads a
 * frame, has answerDocumentFrame parse it and call the matching method of ServiceDocuments, and
 * writes the result back before it reads again. Failures to read or make a document become error
 * frames, so the loop goes on after them.
 */
#include "document-worker.h"

#include "member-list.h"
#include "record-reader.h"

#include <exception>

namespace tc {
namespace {

// A worker waits for its next request as long as its server runs.
constexpr auto IDLE_WAIT = std::chrono::hours(24 * 365);
// A reply the server no longer reads (it gave up on the document) must not hold the worker.
constexpr auto REPLY_WAIT = std::chrono::seconds(30);

Frame errorFrame(std::string text) {
    return {.kind = FRAME_ERROR, .bytes = std::move(text)};
}

} // namespace

Frame answerDocumentFrame(ServiceDocuments& documents, const Frame& request) {
    try {
        const JsonRead read = readJsonText(request.bytes);
        // config must be present before it is looked up below, since read is const and cannot gain
        // the key.
        if (!read.ok() || !read.value.is_object() || !read.value.contains("config"))
            return errorFrame("the document request cannot be read");
        const ShedConfig& design = read.value["config"];
        ServiceDocument document;
        // The kind of the frame picks the document. Missing members count as an empty list, and a
        // build plan ignores them.
        if (request.kind == FRAME_BUILD_PLAN)
            document = documents.buildPlanPdf(design);
        else if (request.kind == FRAME_MATERIALS)
            document =
                documents.materialsPdf(readMemberList(read.value.value("members", Json::array())), design);
        else
            return errorFrame("unknown document request");
        // An empty pdf is what marks a failure, whether or not an error text came with it.
        if (document.pdf.empty())
            return errorFrame(document.error.empty() ? "the document could not be made" : document.error);
        return {.kind = FRAME_DOCUMENT, .bytes = std::move(document.pdf)};
    } catch (const std::exception& e) {
        return errorFrame(std::string("the document failed: ") + e.what());
    } catch (...) {
        return errorFrame("the document failed");
    }
}

void serveDocumentFrames(ServiceDocuments& documents) {
    while (const std::optional<Frame> request =
               readFrame(WORKER_IN, std::chrono::steady_clock::now() + IDLE_WAIT)) {
        // A failed write may have left half a frame in the pipe, so no further reply could be told
        // apart and serving ends.
        if (!writeFrame(WORKER_OUT, answerDocumentFrame(documents, *request),
                        std::chrono::steady_clock::now() + REPLY_WAIT))
            return;
    }
}

} // namespace tc
