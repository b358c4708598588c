/*
 * Places the four wall views in a grid of two by two, each label 8 points above its image.
 */
#include "plan-page-frame.h"
#include "plan-pages.h"

namespace tc {

PlanPage elevationsPage() {
    PlanPage page{"Framing Elevations", "All four walls — framing only", {}};
    PageWriter w(page.body);
    struct View {
        const char* label;
        const char* key;
        double x, labelY;
    };
    // The lower labels at 335 clear the upper images, which end at 90 + 8 + 195 = 293.
    for (const View& view : {View{"FRONT", "front", 36, 90}, View{"BACK", "back", 316, 90},
                             View{"LEFT", "left", 36, 335}, View{"RIGHT", "right", 316, 335}}) {
        w.text(view.label, view.x, view.labelY, FontFace::bold, 10, PLAN_BODY);
        w.image(view.key, view.x, view.labelY + 8, 260, 195);
    }
    return page;
}

} // namespace tc
