// The assistant panel's request box: Enter sends, Shift+Enter breaks the line, and the box grows
// with its text up to its limit and shrinks back when emptied.
#include "widgets/assistant-panel.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tc {
namespace {

// The recorders stand before the panel because its callbacks write to them: they are built first
// and destroyed last.
struct AssistantPanelTest : ::testing::Test {
    std::vector<std::string> sent;
    int resizes = 0;
    AssistantPanel panel{{.send = [this](const QString& text) { sent.push_back(text.toStdString()); },
                          .togglePin = nullptr,
                          .resized = [this] { ++resizes; }}};

    AssistantPanelTest() {
        // The box's height depends on a laid-out panel, so it gets a fixed size and is shown
        // before any test reads it.
        panel.resize(320, 400);
        panel.show();
    }
};

TEST_F(AssistantPanelTest, EnterSendsAndShiftEnterBreaksTheLine) {
    EXPECT_EQ(panel.field()->placeholderText(),
              "e.g. make it 12x16 with a 6/12 roof and a window on the south wall");
    EXPECT_EQ(panel.sendButton()->text(), "BUILD IT");
    QTest::keyClicks(panel.field(), "a shed");
    QTest::keyClick(panel.field(), Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(panel.field(), "8 wide");
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(panel.field()->toPlainText(), "a shed\n8 wide");

    // Return and the keypad's Enter are different keys in Qt, so each is tried. As the text stays
    // after sending, the two requests are identical.
    QTest::keyClick(panel.field(), Qt::Key_Return);
    QTest::keyClick(panel.field(), Qt::Key_Enter);
    // A held key repeats its press without a new request.
    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
    // The event is built by hand to set its last argument, the auto-repeat flag. The list checked
    // next still holds two requests, not three.
    QApplication::sendEvent(panel.field(), &repeated);
    EXPECT_EQ(sent, (std::vector<std::string>{"a shed\n8 wide", "a shed\n8 wide"}));
    EXPECT_EQ(panel.field()->toPlainText(), "a shed\n8 wide") << "sending keeps the text";

    // The button is a second way to send, and adds the third request. Once disabled, it leaves the
    // count at three.
    QTest::mouseClick(panel.sendButton(), Qt::LeftButton);
    EXPECT_EQ(sent.size(), 3u);
    panel.setSendEnabled(false);
    QTest::mouseClick(panel.sendButton(), Qt::LeftButton);
    EXPECT_EQ(sent.size(), 3u) << "a disabled button sends nothing";
}

TEST_F(AssistantPanelTest, TheBoxGrowsWithItsTextUpToItsLimit) {
    const int start = panel.field()->height();
    EXPECT_EQ(start, panel.startHeight());
    // Two and three lines still fit the starting height, five need a taller box, and forty run
    // into the limit. The cases run on one panel, so each text replaces the one before.
    const struct {
        int lines;
        bool taller;
        bool atLimit;
    } cases[] = {{2, false, false}, {3, false, false}, {5, true, false}, {40, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        QStringList lines;
        for (int i = 0; i < c.lines; ++i) lines << QString("line %1").arg(i);
        panel.field()->setPlainText(lines.join('\n'));
        // The height is read straight after the text is set, without running events, so the box
        // has to resize itself at once.
        EXPECT_EQ(panel.field()->height() > start, c.taller);
        EXPECT_EQ(panel.field()->height() == ASSISTANT_FIELD_MAX_HEIGHT, c.atLimit);
        EXPECT_LE(panel.field()->height(), ASSISTANT_FIELD_MAX_HEIGHT);
    }
    EXPECT_GT(resizes, 0);
    // The box is at its limit from the forty-line case here, so this checks the way back from the
    // largest height.
    panel.clearText();
    EXPECT_EQ(panel.field()->height(), start);
}

TEST_F(AssistantPanelTest, TheStatusLineTakesTheToneOfItsText) {
    panel.showStatus("Thinking...", AssistantTone::neutral);
    EXPECT_EQ(panel.statusLabel()->text(), "Thinking...");
    EXPECT_EQ(panel.statusLabel()->property("tone").toString(), "neutral");
    panel.showStatus("Design updated!", AssistantTone::success);
    EXPECT_EQ(panel.statusLabel()->property("tone").toString(), "success");
    // The tone has to reach the style sheet as well as the property, so the colour is looked up in
    // the sheet's text.
    EXPECT_NE(panel.statusLabel()->styleSheet().indexOf("#38ee7c"), -1);
    panel.showStatus("Server error 500", AssistantTone::error);
    EXPECT_NE(panel.statusLabel()->styleSheet().indexOf("#ff5566"), -1);
}

} // namespace
} // namespace tc
