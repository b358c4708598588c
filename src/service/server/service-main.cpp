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
        auto service =
            std::make_shared<tc::DesignService>(tc::DesignService::Setup{.dataDir = options.dataDir,
                                                                         .documents = std::move(documents),
                                                                         .parallelDocuments = true,
                                                                         .database = options.database});
        // Not fatal: the endpoints that need the data folder or the database answer 503 with
        // this reason, and a database may answer later.
        if (const std::string problem = service->problem(); !problem.empty())
            std::fprintf(stderr, "%s\n", problem.c_str());
        return {.handle = [service](const tc::ServiceRequest& request) { return service->handle(request); },
                .problem = [service] { return service->problem(); }};
    };
    return tc::runServiceProgram(argc, argv, program);
}
