// The service program with a stub handler in place of the design service, so the process itself
// (arguments, the listening line, the request log, documents drawn on the main thread, the end on
// a signal) is tested without the endpoints.
//   POST /echo      200, the body back
//   GET /document   the stub build plan, drawn on the main thread of a document worker
//   anything else   404
#include "service-program.h"

#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

using namespace tc;

// A design {"probe": "crash"} ends the process mid-document and {"probe": "hang"} never finishes,
// for the tests of the document workers.
class MainThreadOnlyDocuments : public ServiceDocuments {
  public:
    ServiceDocument buildPlanPdf(const ShedConfig& design) override {
        const std::string probe = design.is_object() ? design.value("probe", "") : "";
        if (probe == "crash") std::_Exit(3);
        if (probe == "hang") std::this_thread::sleep_for(std::chrono::hours(1));
        if (QCoreApplication::instance() != nullptr &&
            QThread::currentThread() != QCoreApplication::instance()->thread())
            return {.pdf = "", .error = "drawn off the main thread"};
        return {.pdf = "%PDF-1.4 stub plan", .error = ""};
    }
    ServiceDocument materialsPdf(const std::vector<MemberRecord>&, const ShedConfig& design) override {
        return buildPlanPdf(design);
    }
};

ServiceReply probe(const std::shared_ptr<ServiceDocuments>& documents, const ServiceRequest& request) {
    if (request.method == "POST" && request.path == "/echo") return {.body = request.body};
    if (request.method == "GET" && request.path == "/document") {
        if (!documents) return {.status = 503, .body = R"({"detail":"no documents"})"};
        const ServiceDocument plan = documents->buildPlanPdf({});
        if (plan.pdf.empty()) return {.status = 500, .body = R"({"detail":")" + plan.error + "\"}"};
        return {.contentType = "application/pdf", .body = plan.pdf};
    }
    return {.status = 404, .body = R"({"detail":"not found"})"};
}

} // namespace

int main(int argc, char** argv) {
    ServiceProgram program;
    program.makeDocuments = [] { return std::make_shared<MainThreadOnlyDocuments>(); };
    program.makeHandler = [](const ServiceOptions&, std::shared_ptr<ServiceDocuments> documents) {
        return ServiceHandler{
            .handle = [documents](const ServiceRequest& request) { return probe(documents, request); }};
    };
    return runServiceProgram(argc, argv, program);
}
