/*
 * Checks the modal question box: its place over the window, how it splits the message into labels,
 * and the answers it gives. The fixture asks a question in its constructor, so each fixture test
 * begins with an open dialog and an unset answer. The callback stores the answer and counts its
 * calls, which lets the tests tell one answer from a repeated one.
 */
#include "widgets/confirm-dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>

namespace tc {
namespace {

struct DialogFixture : ::testing::Test {
    QWidget window;
    ConfirmDialog* dialog = new ConfirmDialog(&window);
    // Unset means that no answer has come yet, which a plain bool could not tell from a refusal.
    std::optional<bool> answer;
    int answers = 0;

    DialogFixture() {
        window.resize(1000, 700);
        window.show();
        dialog->ask("Openings No Longer Fit",
                    "These openings don't fit after resizing:\n• 36\" door on south wall", "Delete Openings",
                    "Undo Change", [this](bool a) {
                        answer = a;
                        ++answers;
                    });
    }
};

TEST_F(DialogFixture, coversTheWindowWithACentredBox) {
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->geometry(), window.rect());
    // A window of 1000 leaves room for the full width of 420.
    EXPECT_EQ(dialog->box()->width(), 420);
    EXPECT_EQ(dialog->box()->geometry().center().x(), window.rect().center().x());
    EXPECT_EQ(dialog->cancelButton()->text(), "Undo Change");
    EXPECT_EQ(dialog->confirmButton()->text(), "Delete Openings");
    // Cancel first, then confirm, at the right.
    EXPECT_LT(dialog->cancelButton()->x(), dialog->confirmButton()->x());
}

// The message is split at its line break. The second line loses its bullet and becomes a label of
// its own, so the text is compared without the bullet.
TEST_F(DialogFixture, theListItemIsItsOwnBox) {
    QStringList texts;
    for (QLabel* label : dialog->box()->findChildren<QLabel*>()) texts << label->text();
    EXPECT_TRUE(texts.contains("36\" door on south wall"));
    EXPECT_TRUE(texts.contains("These openings don't fit after resizing:"));
}

enum class Gesture { Confirm, Cancel, PressOutside, Escape };

struct GestureCase {
    Gesture gesture;
    bool expected;
};

// Joins the open question with a parameter, so each gesture runs on a dialog of its own.
struct DialogAnswers : DialogFixture, ::testing::WithParamInterface<GestureCase> {};

TEST_P(DialogAnswers, eachWayOutAnswersOnceAndHides) {
    switch (GetParam().gesture) {
    case Gesture::Confirm:
        QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
        break;
    case Gesture::Cancel:
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        break;
    case Gesture::PressOutside:
        // The box is 420 wide and centred in 1000, so it starts at 290 and this point lies well to
        // its left.
        QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(10, 10));
        break;
    case Gesture::Escape:
        // The key goes to a button rather than to the dialog, so Escape has to work while a button
        // has the focus.
        QTest::keyClick(dialog->confirmButton(), Qt::Key_Escape);
        break;
    }
    EXPECT_EQ(answer, GetParam().expected);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(dialog->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Gestures, DialogAnswers,
                         ::testing::Values(GestureCase{Gesture::Confirm, true},
                                           GestureCase{Gesture::Cancel, false},
                                           GestureCase{Gesture::PressOutside, false},
                                           GestureCase{Gesture::Escape, false}));

TEST_F(DialogFixture, aPressInsideTheBoxIsNoAnswer) {
    const QRect box = dialog->box()->geometry();
    // The click is sent to the dialog itself, not to the box, so the dialog must tell by position
    // that the point is inside.
    QTest::mouseClick(dialog, Qt::LeftButton, {}, box.topLeft() + QPoint(5, 5));
    EXPECT_FALSE(answer.has_value());
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(DialogFixture, aNewQuestionAnswersTheOpenOneFalse) {
    std::optional<bool> second;
    // Asking again settles the first question with false before its callback is replaced. Empty
    // button texts fall back to "OK" and "Cancel".
    dialog->ask("Again", "Body", "", "", [&](bool a) { second = a; });
    EXPECT_EQ(answer, false);
    EXPECT_EQ(dialog->confirmButton()->text(), "OK");
    EXPECT_EQ(dialog->cancelButton()->text(), "Cancel");
    QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
    EXPECT_EQ(second, true);
    // The later confirmation reaches the second callback only, so the first one's count stays at
    // one.
    EXPECT_EQ(answers, 1);
}

TEST(ConfirmDialog, aNarrowWindowGetsANinetyPercentBox) {
    QWidget window;
    window.resize(300, 500);
    window.show();
    ConfirmDialog dialog(&window);
    dialog.ask("Title", "Body", "OK", "Cancel", [](bool) {});
    // Ninety percent of 300 is 270, below the usual 420. After the window grows to 1000, ninety
    // percent would be 900, so 420 applies again.
    EXPECT_EQ(dialog.box()->width(), 270);
    // The open dialog has to follow the resize by itself, as nothing asks again.
    window.resize(1000, 500);
    EXPECT_EQ(dialog.box()->width(), 420);
    EXPECT_EQ(dialog.geometry(), window.rect());
}

} // namespace
} // namespace tc
