// The settings panel: the "Units" section with its segmented control, the "Dev Tools" of the 3D
// view (lumber labels, the measuring tool, the grid), and the "Materials & Export" section holding
// "Screenshot (PNG)", "Export Build PDF", "Materials PDF", "Export 3D (glTF)", "Export elevations
// (DXF)", "Share Link", the materials summary, "Cut List" and "Prices"; "Feedback" ("View Issues", "Flag
// Issue", "Report Issue" and the outside issue tracker's two pages), and the "Design Service"
// address the hosted features are asked at.
#pragma once

#include "floating-panel.h"
#include "materials-summary.h"

#include <array>
#include <string>
#include <string_view>

class QLabel;
class QLineEdit;

namespace tc {

class MaterialsTable;

class SettingsPanel : public FloatingPanel {
  public:
    struct Actions {
        std::function<void(std::string_view units)> setUnits{}; // "ft", "in" or "m"
        std::function<void()> togglePin{};
        std::function<void()> toggleLabels{};
        std::function<void()> toggleDimension{};
        std::function<void()> clearDimensions{};
        std::function<void()> toggleGrid{};
        std::function<void()> buildPlan{};
        std::function<void()> exportScreenshot{};
        std::function<void()> exportBuildPdf{};
        std::function<void()> exportCompletePlan{};
        std::function<void()> materialsPdf{}; // the design service's materials document
        std::function<void()> exportModel{};  // the 3D model as glTF
        std::function<void()> exportElevations{};
        std::function<void()> showCutList{};
        std::function<void()> showPrices{};
        // Take a typed address (design service, the issue tracker's new-issue page and issue list);
        // each returns "" or why it was not taken.
        std::function<QString(const QString& address)> setServiceAddress{};
        std::function<QString(const QString& address)> setNewIssuePage{};
        std::function<QString(const QString& address)> setIssueListPage{};
        // The link to put on the clipboard.
        std::function<std::string()> stateLink{};
        // The rows of the materials table; nothing before the first rebuild.
        std::function<std::optional<std::vector<MaterialsRow>>()> materialsRows{};
        std::function<void()> viewIssues{};
        std::function<void()> flagIssue{};
        std::function<void()> reportIssue{};
    };

    explicit SettingsPanel(Actions actions, QWidget* parent = nullptr);

    // Marks the segment of the unit system in force; an unknown one marks none.
    void showUnits(std::string_view units);
    // The tool buttons follow the view's aids: the lumber labels on or off, the measuring tool's
    // prompt (empty while it is off, when "Clear Dimensions" hides), the grid shown or hidden.
    void showLabels(bool on);
    void showMeasuring(const QString& prompt);
    void showGrid(bool shown);
    // The design service address in force; `fixed` when the command line or the environment set
    // it for this run (the field is then read-only).
    void showServiceAddress(const QString& address, bool fixed);
    // The outside issue tracker's pages in force; empty while there is none.
    void showTrackerPages(const QString& newIssuePage, const QString& issueList);
    // "Flag Issue" becomes "Capture" while a problem is being flagged.
    void showFlagging(bool flagging);

    MaterialsTable* materials() const { return materials_; }
    QPushButton* screenshotButton() const { return screenshot_; }
    QPushButton* exportBuildPdfButton() const { return exportBuildPdf_; }
    QPushButton* exportCompletePlanButton() const { return exportCompletePlan_; }
    QPushButton* materialsPdfButton() const { return materialsPdf_; }
    QPushButton* exportModelButton() const { return exportModel_; }
    QPushButton* exportElevationsButton() const { return exportElevations_; }
    QPushButton* shareLinkButton() const { return shareLink_; }
    QPushButton* cutListButton() const { return cutList_; }
    QLineEdit* serviceAddressField() const { return serviceAddress_.field; }
    QLineEdit* newIssuePageField() const { return newIssuePage_.field; }
    QLineEdit* issueListField() const { return issueList_.field; }
    // The line under an address field saying why the typed address was not taken.
    QLabel* problemUnder(const QLineEdit* field) const;
    QPushButton* labelsButton() const { return labels_; }
    QPushButton* dimensionButton() const { return dimension_; }
    QPushButton* clearDimensionsButton() const { return clearDimensions_; }
    QPushButton* gridButton() const { return grid_; }
    QPushButton* viewIssuesButton() const { return viewIssues_; }
    QPushButton* flagIssueButton() const { return flagIssue_; }
    QPushButton* reportIssueButton() const { return reportIssue_; }
    // The segment of "ft", "in" or "m"; nullptr for any other text.
    QPushButton* unitButton(std::string_view units) const;

  private:
    // A typed address and the line under it that says why it was not taken.
    struct AddressField {
        QLineEdit* field = nullptr;
        QLabel* problem = nullptr;
    };
    AddressField addAddressField(const char* placeholder, const char* toolTip,
                                 std::function<QString(const QString&)> setAddress);

    std::array<QPushButton*, 3> segments_{};
    void copyStateLink();

    std::function<std::string()> stateLink_;
    QPushButton* labels_;
    QPushButton* dimension_;
    QPushButton* clearDimensions_;
    QPushButton* grid_;
    bool labelsUsed_ = false, dimensionUsed_ = false; // the plain first texts until then
    QPushButton* screenshot_;
    QPushButton* exportBuildPdf_;
    QPushButton* exportCompletePlan_;
    QPushButton* materialsPdf_;
    QPushButton* exportModel_;
    QPushButton* exportElevations_;
    AddressField serviceAddress_, newIssuePage_, issueList_;
    QPushButton* shareLink_;
    MaterialsTable* materials_;
    QPushButton* cutList_;
    QPushButton* viewIssues_;
    QPushButton* flagIssue_;
    QPushButton* reportIssue_;
};

} // namespace tc
