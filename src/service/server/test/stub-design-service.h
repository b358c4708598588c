// A stand-in for the design service in server tests: the issue, screenshot and parse endpoints
// with the reply shapes and statuses of the real ones, and issue numbers counted from 1.
#pragma once

#include "service-server.h"

#include <filesystem>

namespace tc::test {

// POST /api/tc/issues           JSON object → 200 {"number": n, "url": ...}, n = 1, 2, 3 ...
// POST /api/tc/debug-screenshot multipart form with an "image" part → 200 {"path": ...}
// POST /api/rezuzezivida/parse  JSON object with a string "request" → 200 {"config": {}, "explanation": ...}
// Malformed bodies → 400, other paths → 404, each with {"detail": ...}. Keeps nothing on disk;
// dataDir only shows up in the screenshot paths. Safe to call from many threads at once.
ServiceRequestHandler makeStubDesignService(const std::filesystem::path& dataDir);

} // namespace tc::test
