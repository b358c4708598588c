// The cutting plan drawn as one bar per board bought: the bar as long as its stock length on one
// scale, each cut a block labelled with its mark, the offcut hatched at the end.
#pragma once

#include "cutting-plan.h"

#include <QWidget>

namespace tc {

class BoardBars : public QWidget {
  public:
    explicit BoardBars(QWidget* parent = nullptr);

    // Draws the boards of `plan`, which must outlive the widget's use of it (it keeps a pointer).
    void showPlan(const CuttingPlan* plan);

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const CuttingPlan* plan_ = nullptr;
};

} // namespace tc
