/*
 * Builds the column of rail buttons from PANEL_REGISTRY and keeps them in buttons_ with their
 * keys. A press calls the action given at construction and changes nothing on the rail itself; the
 * highlight, the icon colours and the visibility of SELECT follow when showState is called with
 * the new state.
 */
#include "panel-rail.h"

#include "icons.h"
#include "panel-state.h"
#include "theme.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace tc {

namespace {

constexpr std::string_view BUG_KEY = "bug";

// A key without a case here gets the gear, so a new registry entry needs its own line to look
// different.
Glyph railGlyph(std::string_view key) {
    if (key == "ai") return Glyph::Sparkles;
    if (key == "specs") return Glyph::Sliders;
    if (key == "designs") return Glyph::Designs;
    if (key == "selection") return Glyph::Select;
    if (key == "view") return Glyph::Layers;
    if (key == BUG_KEY) return Glyph::Bug;
    return Glyph::Gear;
}

} // namespace

PanelRail::PanelRail(Actions actions, QWidget* parent) : QWidget(parent) {
    applyTheme(this);
    setRole(this, "panel");
    setFixedWidth(68);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 8, 6, 8);
    column->setSpacing(4);

    // buttons_ stores `key` as a view, not a copy, so the text behind it must outlive the rail.
    auto add = [&](std::string_view key, std::string_view label, std::string_view tooltip,
                   std::function<void()> press) {
        auto* button = new QToolButton(this);
        styleButton(button, ButtonStyle::Rail);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIcon(glyphIcon(railGlyph(key), theme::DIMMED, 20));
        button->setIconSize(QSize(20, 20));
        button->setText(qs(label));
        button->setToolTip(qs(tooltip));
        button->setFixedWidth(56);
        connect(button, &QToolButton::clicked, this, [press = std::move(press)] {
            if (press) press();
        });
        column->addWidget(button, 0, Qt::AlignHCenter);
        buttons_.emplace_back(key, button);
    };

    for (const PanelEntry& entry : PANEL_REGISTRY) {
        // Entries without a rail label get no button. The test comes before the BUG insertion, so
        // BUG appears only if "devtools" has a label.
        if (entry.railLabel.empty()) continue;
        // BUG stands just above SETTINGS, the last button at the bottom of the rail.
        if (entry.key == "devtools") add(BUG_KEY, "BUG", "File Bug Report", actions.fileBugReport);
        add(entry.key, entry.railLabel, entry.railTooltip, [key = entry.key, toggle = actions.togglePanel] {
            if (toggle) toggle(key);
        });
        // The free space between DESIGNS and SELECT pushes the rest down.
        if (entry.key == "designs") column->addStretch();
    }
    // The registry must keep a labelled "selection" entry: here and in showState the button is
    // used without a null check. It starts hidden until showState reports a selection.
    button("selection")->hide();
}

void PanelRail::showState(const PanelState& state) {
    for (auto& [key, button] : buttons_) {
        const bool open = state.isHighlighted(key);
        setMarked(button, open);
        // The colour is drawn into the icon's pixels, so a change of highlight needs a newly drawn
        // icon.
        button->setIcon(glyphIcon(railGlyph(key), open ? theme::ACCENT : theme::DIMMED));
    }
    button("selection")->setVisible(state.selectRailButtonShown());
}

QToolButton* PanelRail::button(std::string_view key) const {
    for (const auto& [k, button] : buttons_)
        if (k == key) return button;
    return nullptr;
}

} // namespace tc
