/*
 * Draws one picture with a context and scene that live only for this call. Setup failures return
 * early with a message; after that, a failed scene start or an empty read-back sets the error, and
 * both paths reach the same clean-up.
 */
#include "offscreen-render.h"

#include "surface-format.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>

namespace tc {

OffscreenResult renderOffscreen(const OffscreenRequest& request) {
    if (request.size.isEmpty()) return {{}, "the image size is empty"};
    QOffscreenSurface surface;
    surface.setFormat(viewportSurfaceFormat());
    surface.create();
    QOpenGLContext context;
    context.setFormat(viewportSurfaceFormat());
    if (!surface.isValid() || !context.create() || !context.makeCurrent(&surface))
        return {{}, "cannot create an OpenGL 3.3 context"};

    OffscreenResult result;
    ViewportScene scene;
    result.error = scene.initialize();
    if (result.error.empty()) {
        // The same steps as the window: view mode, switches, rebuild, resize, one frame.
        scene.setView(request.view);
        if (request.switches)
            for (std::size_t i = 0; i < LAYER_GROUP_COUNT; ++i)
                scene.setGroupSwitch(LAYER_GROUPS[i].group, (*request.switches)[i]);
        if (request.gridVisible) scene.toggleGrid();
        scene.rebuild(generateShed(request.design), request.design);
        OrbitCamera& camera = scene.camera();
        // The casts avoid integer division: 1400 by 900 must give about 1.56, not 1.
        camera.setAspect(double(request.size.width()) / double(request.size.height()));
        // A requested pose is applied after rebuild(), which aims the camera itself and would
        // otherwise override it.
        if (request.camera) {
            camera.setPosition(request.camera->position);
            camera.setTarget(request.camera->target);
        }
        camera.update();
        scene.renderFrame(request.size);
        result.image = scene.readBack();
        if (result.image.isNull()) result.error = "cannot draw an image of that size";
    }
    // Must come before doneCurrent(), because deleting GL objects needs their context current.
    scene.release();
    context.doneCurrent();
    return result;
}

} // namespace tc
