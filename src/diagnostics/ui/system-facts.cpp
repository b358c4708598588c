#include "system-facts.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QScreen>
#include <QSysInfo>

namespace tc {

namespace {
// Our own OpenGL renderer; its revision counts changes to what it draws, so a report says which
// drawing code made the picture the user saw.
constexpr const char* RENDERER_NAME = "tc-gl-renderer";
constexpr int RENDERER_REVISION = 1;
} // namespace

std::string programAgent() {
    const QString name = QCoreApplication::applicationName().isEmpty() ? QString("tavish-corrow")
                                                                       : QCoreApplication::applicationName();
    QString agent = name;
    if (!QCoreApplication::applicationVersion().isEmpty())
        agent += "/" + QCoreApplication::applicationVersion();
    agent += " (" + QSysInfo::prettyProductName() + "; " + QSysInfo::currentCpuArchitecture() + ")";
    return agent.toStdString();
}

SystemFacts readSystemFacts(QOpenGLWidget& view) {
    SystemFacts facts;
    facts.platform = QSysInfo::kernelType().toStdString();
    facts.agent = programAgent();
    if (view.context() && view.context()->isValid()) {
        view.makeCurrent();
        if (QOpenGLContext* context = QOpenGLContext::currentContext()) {
            const auto* renderer = context->functions()->glGetString(GL_RENDERER);
            if (renderer) facts.gpu = reinterpret_cast<const char*>(renderer);
        }
        view.doneCurrent();
    }
    if (const QScreen* screen = view.screen() ? view.screen() : QGuiApplication::primaryScreen()) {
        // Layout pixels, with the ratio beside them, as the report's screen line pairs them.
        facts.screenWidth = screen->size().width();
        facts.screenHeight = screen->size().height();
        facts.pixelRatio = screen->devicePixelRatio();
    }
    facts.viewportWidth = view.width();
    facts.viewportHeight = view.height();
    facts.rendererName = RENDERER_NAME;
    facts.rendererRevision = RENDERER_REVISION;
    return facts;
}

} // namespace tc
