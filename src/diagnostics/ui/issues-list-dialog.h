// The issues filed through the design service: number, title and date, newest first, fetched
// each time the list opens. Used while no outside tracker is configured.
#pragma once

#include "service-access.h"
#include "widgets/modal-overlay.h"

class QLabel;
class QTableWidget;

namespace tc {

class IssuesListDialog : public ModalOverlay {
  public:
    IssuesListDialog(ServiceAccess service, QWidget* window);

    // Shows the dialog and asks the service for its list.
    void open();
    void close();

    QTableWidget* table() const { return table_; }
    QLabel* status() const { return status_; }

  private:
    ServiceAccess service_;
    QTableWidget* table_;
    QLabel* status_;
    int request_ = 0; // only the answer to the latest fetch is shown
};

} // namespace tc
