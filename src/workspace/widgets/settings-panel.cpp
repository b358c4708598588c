/*
 * Builds the settings column from top to bottom and turns its presses into calls to the callbacks
 * in Actions. The constructor moves each callback into the button or field that uses it, so the
 * order of the calls there is the order on screen. In the other direction, the show methods take
 * the state in force and only redraw texts, marks and visibility, without calling back. Address
 * fields report a refused entry in a line of their own, and the share link is handled here,
 * including its short confirmation.
 */
#include "settings-panel.h"

#include "materials-table.h"
#include "panel-state.h"
#include "theme.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tc {

namespace {

struct UnitSegment {
    std::string_view units;
    const char* label;
};

// Listed in the order shown on screen. The position here is also the index into segments_, so both
// arrays must keep the same length and order.
constexpr std::array<UnitSegment, 3> UNIT_SEGMENTS = {{{"ft", "Feet"}, {"in", "Inches"}, {"m", "Metric"}}};

constexpr const char* SHARE_LINK_TEXT = "Share Link";
constexpr const char* COPIED_TEXT = "Copied!";
constexpr const char* SHARE_LINK_COLOUR = "#88bbff";
constexpr const char* COPIED_COLOUR = "#66ff66";
// How long the button confirms a copy.
constexpr int COPIED_MS = 2000;

// Sets text and colour together, so the button cannot show the confirmation's text in the normal
// colour or the reverse.
void showShareLinkText(QPushButton* button, const char* text, const char* colour) {
    button->setText(text);
    button->setStyleSheet(QString("color: %1;").arg(colour));
}

} // namespace

// The panel registry must hold a "devtools" entry, because the lookup's result is dereferenced at
// once for the header.
SettingsPanel::SettingsPanel(Actions actions, QWidget* parent)
    : FloatingPanel(qs(findPanel("devtools")->header), parent), stateLink_(std::move(actions.stateLink)) {
    addPinButton(std::move(actions.togglePin));
    bodyLayout()->addWidget(makeLabel("Units", "section", this));
    auto* segmented = new QHBoxLayout;
    segmented->setSpacing(0);
    for (std::size_t i = 0; i < UNIT_SEGMENTS.size(); ++i) {
        QPushButton* segment = makeButton(UNIT_SEGMENTS[i].label, ButtonStyle::Segment, this);
        // The callback is copied, not moved, because every segment needs its own. The captured
        // units text views a string literal, so it stays valid as long as the button does. The
        // mark moves before the callback runs, so a later showUnits() call from outside has the
        // last word.
        connect(segment, &QPushButton::clicked, this,
                [this, units = UNIT_SEGMENTS[i].units, setUnits = actions.setUnits] {
                    showUnits(units);
                    if (setUnits) setUnits(units);
                });
        segmented->addWidget(segment);
        segments_[i] = segment;
    }
    bodyLayout()->addLayout(segmented);

    bodyLayout()->addSpacing(8);
    bodyLayout()->addWidget(makeLabel("Dev Tools", "section", this));
    // Appends a button at the current end of the panel. An empty callback still gives a visible
    // button, whose press does nothing.
    auto addButton = [this](const char* text, std::function<void()> press) {
        QPushButton* button = makeButton(text, ButtonStyle::Outline, this);
        connect(button, &QPushButton::clicked, this, [press = std::move(press)] {
            if (press) press();
        });
        bodyLayout()->addWidget(button);
        return button;
    };
    labels_ = addButton("2x Labels", std::move(actions.toggleLabels));
    dimension_ = addButton("Dimension", std::move(actions.toggleDimension));
    clearDimensions_ = addButton("Clear Dimensions", std::move(actions.clearDimensions));
    // Stays hidden until showMeasuring() receives a prompt.
    clearDimensions_->hide();
    grid_ = addButton("Grid: Off", std::move(actions.toggleGrid));

    bodyLayout()->addSpacing(8);
    bodyLayout()->addWidget(makeLabel("Materials & Export", "section", this));
    screenshot_ = addButton("Screenshot (PNG)", std::move(actions.exportScreenshot));
    exportBuildPdf_ = addButton("Export Build PDF", std::move(actions.exportBuildPdf));
    exportCompletePlan_ = addButton("Export Complete Plan", std::move(actions.exportCompletePlan));
    exportCompletePlan_->setToolTip("The build plan with every opening, priced materials, cut list, cutting plan and "
                                    "framing drawings, made offline");
    materialsPdf_ = addButton("Materials PDF", std::move(actions.materialsPdf));
    materialsPdf_->setToolTip("The priced materials list from the design service");
    exportModel_ = addButton("Export 3D (glTF)", std::move(actions.exportModel));
    exportModel_->setToolTip("The shed as the 3D view shows it, for other 3D programs");
    exportElevations_ = addButton("Export elevations (DXF)", std::move(actions.exportElevations));
    exportElevations_->setToolTip("Every wall's and gable's framing with its marks and dimensions, for CAD programs");
    // Made without addButton because its press runs a method of this class, which needs the button
    // again to show the confirmation.
    shareLink_ = makeButton(SHARE_LINK_TEXT, ButtonStyle::Outline, this);
    showShareLinkText(shareLink_, SHARE_LINK_TEXT, SHARE_LINK_COLOUR);
    connect(shareLink_, &QPushButton::clicked, this, &SettingsPanel::copyStateLink);
    bodyLayout()->addWidget(shareLink_);
    materials_ = new MaterialsTable(std::move(actions.materialsRows), std::move(actions.buildPlan), this);
    bodyLayout()->addWidget(materials_);
    cutList_ = addButton("Cut List", std::move(actions.showCutList));
    cutList_->setToolTip("Every framing piece by mark, and the boards to buy and how to cut them");
    addButton("Prices", std::move(actions.showPrices))
        ->setToolTip("Your lumberyard's prices, for the takeoff and the cut list");

    bodyLayout()->addSpacing(8);
    bodyLayout()->addWidget(makeLabel("Feedback", "section", this));
    viewIssues_ = addButton("View Issues", std::move(actions.viewIssues));
    flagIssue_ = addButton("Flag Issue", std::move(actions.flagIssue));
    reportIssue_ = addButton("Report Issue", std::move(actions.reportIssue));
    bodyLayout()->addWidget(makeLabel("Issue tracker pages", "dimmed", this));
    newIssuePage_ = addAddressField("New issue page (optional)",
                                    "The tracker page that opens a new issue, given the title and body; empty to file reports with the design service",
                                    std::move(actions.setNewIssuePage));
    issueList_ = addAddressField("Issue list page (optional)",
                                 "The tracker page listing this program's issues; empty for the design service's list", std::move(actions.setIssueListPage));

    bodyLayout()->addSpacing(8);
    bodyLayout()->addWidget(makeLabel("Design Service", "section", this));
    serviceAddress_ = addAddressField("Built in (no server)",
                                      "The address of a design service, e.g. http://127.0.0.1:8787; empty for the "
                                      "one built into this program",
                                      std::move(actions.setServiceAddress));
    // Takes up the spare height below, keeping the sections together at the top.
    bodyLayout()->addStretch();
}

// The handler copies the struct, which is just two pointers to widgets the panel owns. It runs on
// editingFinished, so on Enter and also when the field loses focus, and may therefore pass on a
// text that has not changed.
SettingsPanel::AddressField SettingsPanel::addAddressField(const char* placeholder, const char* toolTip,
                                                           std::function<QString(const QString&)> setAddress) {
    AddressField address{new QLineEdit(this), makeLabel("", "dimmed", this)};
    address.field->setPlaceholderText(placeholder);
    address.field->setToolTip(toolTip);
    address.problem->setWordWrap(true);
    address.problem->hide();
    bodyLayout()->addWidget(address.field);
    bodyLayout()->addWidget(address.problem);
    connect(address.field, &QLineEdit::editingFinished, this, [address, setAddress = std::move(setAddress)] {
        // A read-only field is skipped, so leaving it neither stores the fixed address again nor
        // overwrites the note that explains it.
        if (!setAddress || address.field->isReadOnly()) return;
        // Empty text is passed on as well, since it is how the user clears an address. An empty
        // answer hides the line below the field, any other is shown there.
        const QString problem = setAddress(address.field->text().trimmed());
        address.problem->setText(problem);
        address.problem->setVisible(!problem.isEmpty());
    });
    return address;
}

// Finds the line by comparing pointers, and returns it even while it is hidden. A field that is
// not one of the three gives nullptr.
QLabel* SettingsPanel::problemUnder(const QLineEdit* field) const {
    for (const AddressField& address : {serviceAddress_, newIssuePage_, issueList_})
        if (address.field == field) return address.problem;
    return nullptr;
}

void SettingsPanel::copyStateLink() {
    if (!stateLink_) return;
    const QString link = QString::fromStdString(stateLink_());
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The text is set and then read back, as setText() itself reports no failure.
    clipboard->setText(link);
    // A clipboard that refused the text still holds something else: then nothing is confirmed.
    if (clipboard->text() != link) return;
    // With copies at 0 and 1500 ms, the first reset at 2000 ms restores the normal look, and the
    // second at 3500 ms finds nothing left to change. The button is the timer's context object, so
    // a reset still pending when it is destroyed does not run.
    showShareLinkText(shareLink_, COPIED_TEXT, COPIED_COLOUR);
    // One reset per copy, not a restarted one: the first copy's reset ends the confirmation.
    QTimer::singleShot(COPIED_MS, shareLink_,
                       [button = shareLink_] { showShareLinkText(button, SHARE_LINK_TEXT, SHARE_LINK_COLOUR); });
}

// labelsUsed_ is set by the first "on" and not cleared again. The texts thus run from "2x Labels"
// to "Hide Labels", and on switching off to "2x Labels" with the icon. The empty style sheet
// removes the highlight.
void SettingsPanel::showLabels(bool on) {
    labelsUsed_ = labelsUsed_ || on;
    labels_->setText(on ? "🏷 Hide Labels" : labelsUsed_ ? "🏷 2x Labels" : "2x Labels");
    labels_->setStyleSheet(on ? "background: #2a3a1a; border: 1px solid #aacc44; color: #ccff44;" : "");
}

// The prompt doubles as the on/off flag and becomes the button's text, so an empty one means the
// tool is off. dimensionUsed_ keeps the icon after the first use, as labelsUsed_ does.
void SettingsPanel::showMeasuring(const QString& prompt) {
    const bool on = !prompt.isEmpty();
    dimensionUsed_ = dimensionUsed_ || on;
    dimension_->setText(on ? prompt : dimensionUsed_ ? "📏 Dimension" : "Dimension");
    clearDimensions_->setVisible(on);
}

void SettingsPanel::showFlagging(bool flagging) {
    flagIssue_->setText(flagging ? "📸 Capture" : "📸 Flag Issue");
    // A single arg() call replaces both %1 marks, so border and background share one colour.
    flagIssue_->setStyleSheet(QString("background: %1; border: 1px solid %1; color: white;")
                                  .arg(flagging ? "#882200" : "#553300"));
}

void SettingsPanel::showGrid(bool shown) {
    grid_->setText(shown ? "Grid: On" : "Grid: Off");
}

// Setting the text in code does not emit editingFinished, so the address is not sent back to the
// callback. The line below is rewritten each time, which also removes an earlier refusal when the
// address is not fixed.
void SettingsPanel::showServiceAddress(const QString& address, bool fixed) {
    serviceAddress_.field->setText(address);
    serviceAddress_.field->setReadOnly(fixed);
    serviceAddress_.problem->setText(fixed ? "Set for this run by --service or TC_SERVICE_URL." : QString());
    serviceAddress_.problem->setVisible(fixed);
}

void SettingsPanel::showTrackerPages(const QString& newIssuePage, const QString& issueList) {
    newIssuePage_.field->setText(newIssuePage);
    issueList_.field->setText(issueList);
}

// Visits every segment, so the old mark is cleared in the same pass: for "m" the first two are
// unmarked and the third is marked.
void SettingsPanel::showUnits(std::string_view units) {
    for (std::size_t i = 0; i < UNIT_SEGMENTS.size(); ++i)
        setMarked(segments_[i], UNIT_SEGMENTS[i].units == units);
}

QPushButton* SettingsPanel::unitButton(std::string_view units) const {
    for (std::size_t i = 0; i < UNIT_SEGMENTS.size(); ++i)
        if (UNIT_SEGMENTS[i].units == units) return segments_[i];
    return nullptr;
}

} // namespace tc
