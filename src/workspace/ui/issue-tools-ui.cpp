/*
 * Builds the issue tools and hands them the workspace as a set of callbacks, so frames, camera,
 * design and store values are fetched when a hook is called and not when the tools are made. The
 * callbacks hold references to the viewport, controller and store, which therefore have to live as
 * long as the hooks can be called.
 */
#include "issue-tools-ui.h"

#include "issue-tools.h"
#include "key-value-store.h"
#include "system-facts.h"
#include "viewport-widget.h"

namespace tc {

IssueTools* makeIssueTools(QWidget* window, ViewportWidget& viewport, AppController& app,
                           KeyValueStore& store, ServiceAccess service, const LogBuffer* log,
                           std::function<void(bool)> showFlagging, UserPrompts& prompts) {
    IssueTools::Hooks hooks;
    hooks.renderStill = [&viewport] { return viewport.renderStill(); };
    hooks.systemFacts = [&viewport, &app] {
        SystemFacts facts = readSystemFacts(viewport);
        // readSystemFacts is given just the viewport, so the design is filled in from the
        // controller.
        facts.config = app.currentConfig();
        return facts;
    };
    hooks.stateLink = [&app] { return app.stateLink(); };
    hooks.config = [&app] { return Json(app.currentConfig()); };
    hooks.view = [&app] { return std::string(app.view()); };
    hooks.camera = [&viewport] {
        const CameraPose pose = viewport.cameraPose();
        return FlagCamera{{pose.position.x, pose.position.y, pose.position.z},
                          {pose.target.x, pose.target.y, pose.target.z}};
    };
    // Read at every use: a page set while the program runs counts from the next report on.
    hooks.trackerPages = [&store] {
        // A key that was never stored gives the same empty address as one stored empty.
        return IssueTrackerPages{store.get(ISSUE_NEW_PAGE_STORE_KEY).value_or(""),
                                 store.get(ISSUE_LIST_PAGE_STORE_KEY).value_or("")};
    };
    hooks.track = [&app](std::string_view event, const Json& properties) { app.track(event, properties); };
    hooks.showFlagging = std::move(showFlagging);
    hooks.prompts = &prompts;
    return new IssueTools(window, &viewport, std::move(service), log, std::move(hooks));
}

} // namespace tc
