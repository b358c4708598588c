// The issues filed through the design service: number, title and date, newest first, fetched
// each time the list opens. Used while no outside tracker is configured.
#pragma once

#include "service-access.h"

#include <QWidget>

class QLabel;
class QTableWidget;

namespace tc {

class IssuesListDialog : public QWidget {
  public:
    IssuesListDialog(ServiceAccess service, QWidget* window);

    // Shows the dialog and asks the service for its list.
    void open();
    void close();

    QTableWidget* table() const { return table_; }
    QLabel* status() const { return status_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void place();

    ServiceAccess service_;
    QWidget* box_;
    QTableWidget* table_;
    QLabel* status_;
    int request_ = 0; // only the answer to the latest fetch is shown
};

} // namespace tc
