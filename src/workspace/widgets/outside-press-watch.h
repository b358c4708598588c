// Closes a popover on a pointer press anywhere outside it: the watch sees every press of the
// application while it runs. Presses on widgets carrying the exempt property (the boxes that
// open the popover themselves) are left to those widgets.
#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace tc {

class OutsidePressWatch : public QObject {
  public:
    OutsidePressWatch(QWidget* popover, const char* exemptProperty, std::function<void()> onOutsidePress);
    ~OutsidePressWatch() override;

    // Starts watching. Call it while handling the opening press: that press has already passed
    // the watch, so it cannot close what it opened.
    void start();
    void stop();

    // Marks a widget as exempt: a press on it (or inside it) does not count as outside.
    static void exempt(QWidget* widget, const char* property);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* popover_;
    const char* exemptProperty_;
    std::function<void()> onOutsidePress_;
    bool running_ = false;
};

} // namespace tc
