// The issue tools wired to the workspace: the 3D view's frames and platform values, the live
// design, view and camera, the state link, and the tracker pages the store names.
#pragma once

#include "app.h"
#include "service-access.h"
#include "user-prompts.h"

#include <functional>

class QWidget;

namespace tc {

class IssueTools;
class KeyValueStore;
class LogBuffer;
class ViewportWidget;

// Made as a child of `window`; `showFlagging` shows flag mode on the "Flag Issue" button; the
// notices go through `prompts`.
IssueTools* makeIssueTools(QWidget* window, ViewportWidget& viewport, AppController& app,
                           KeyValueStore& store, ServiceAccess service, const LogBuffer* log,
                           std::function<void(bool)> showFlagging, UserPrompts& prompts);

} // namespace tc
