#include "export-file-names.h"

#include "design-names.h"

namespace tc {

namespace {

bool isAsciiLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

} // namespace

std::string buildPlanFileName(const ShedConfig& design) {
    std::string name;
    bool inRun = false;
    for (char c : shedNameOrDefault(design, MissingSize::substitute)) {
        if (isAsciiLetterOrDigit(c)) {
            name.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
            inRun = false;
        } else if (!inRun) {
            name.push_back('_');
            inRun = true;
        }
    }
    name.append("_build_plan.pdf");
    return name;
}

std::string screenshotFileName(const ShedConfig& design) {
    std::string name = "tavish-corrow-";
    name.append(shedSizeText(design, MissingSize::substitute, SIZE_PLAIN_X));
    name.append(".png");
    return name;
}

std::string materialsFileName(const ShedConfig& design) {
    std::string name = "tavish-corrow-materials-";
    name.append(shedSizeText(design, MissingSize::substitute, SIZE_PLAIN_X));
    name.append(".pdf");
    return name;
}

std::string modelFileName(const ShedConfig& design) {
    std::string name = "tavish-corrow-";
    name.append(shedSizeText(design, MissingSize::substitute, SIZE_PLAIN_X));
    name.append(".glb");
    return name;
}

} // namespace tc
