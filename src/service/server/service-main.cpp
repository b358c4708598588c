// tavish-corrow-service: the design service's endpoints over HTTP, for clients with a service base
// address. See service-program.h for the life of the process and SERVICE_USAGE for its options.
#include "design-service.h"
#include "program-documents.h"
#include "service-program.h"
#include "surface-format.h"

#include <cstdio>

int main(int argc, char** argv) {
    tc::useViewportSurfaceFormat(); // before the GUI application, for the documents' OpenGL context
    tc::ServiceProgram program;
    program.makeDocuments = tc::makeProgramDocuments;
    program.makeHandler = [](const tc::ServiceOptions& options,
                             std::shared_ptr<tc::ServiceDocuments> documents) -> tc::ServiceHandler {
        auto service = std::make_shared<tc::DesignService>(tc::DesignService::Setup{
            .dataDir = options.dataDir, .documents = std::move(documents), .parallelDocuments = true});
        // Not fatal: the endpoints that need the data folder answer 503 with this reason.
        if (!service->error().empty()) std::fprintf(stderr, "%s\n", service->error().c_str());
        return {.handle = [service](const tc::ServiceRequest& request) { return service->handle(request); },
                .problem = [service] { return service->error(); }};
    };
    return tc::runServiceProgram(argc, argv, program);
}
