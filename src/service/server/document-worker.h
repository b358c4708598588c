// The worker side of DocumentWorkerPool: one process answering document requests, one at a time,
// from the frames its server sends.
#pragma once

#include "document-frames.h"
#include "service-documents.h"

namespace tc {

// The reply to one request frame: the document, or an error frame for a request that cannot be
// read or a document that failed. Never throws.
Frame answerDocumentFrame(ServiceDocuments& documents, const Frame& request);

// Answers the frames arriving on WORKER_IN on WORKER_OUT until the server closes the pipe.
void serveDocumentFrames(ServiceDocuments& documents);

} // namespace tc
