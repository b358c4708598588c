#include "program-documents.h"

#include "offscreen-renderer.h"
#include "shed-pdf-export.h"

#include <QGuiApplication>
#include <optional>

namespace tc {

namespace {

// The size the service's views are drawn at: the plan places them at 540 by 324 points, so 5:3
// at a little over two and a half pixels a point.
constexpr QSize SERVICE_VIEW_SIZE(1500, 900);

ServiceDocument documentOf(BuildPlanPdf pdf) {
    return {std::move(pdf.bytes), std::move(pdf.error)};
}

class ProgramDocuments final : public ServiceDocuments {
  public:
    ServiceDocument buildPlanPdf(const ShedConfig& design) override {
        return documentOf(buildPricedPlanPdf(renderer(), design, SERVICE_VIEW_SIZE));
    }

    ServiceDocument materialsPdf(const std::vector<MemberRecord>& members, const ShedConfig& design) override {
        return documentOf(buildMaterialsPdf(members, design));
    }

  private:
    // The renderer, or nothing when this process cannot draw.
    OffscreenRenderer* renderer() {
        if (!renderer_ && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            renderer_.emplace(PLAN_TEXTURE_SEED);
            if (!renderer_->error().empty()) unusable_ = true;
        }
        return renderer_ && !unusable_ ? &*renderer_ : nullptr;
    }

    std::optional<OffscreenRenderer> renderer_;
    bool unusable_ = false;
};

} // namespace

std::shared_ptr<ServiceDocuments> makeProgramDocuments() {
    return std::make_shared<ProgramDocuments>();
}

} // namespace tc
