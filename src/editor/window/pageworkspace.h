#pragma once

#include <QWidget>

namespace zl {

// The area behind the page: a darker workspace on which the page canvas and
// its tabs lie centred like a sheet of paper with a thin shadow. A page
// larger than the window starts at the workspace's top left corner.
class PageWorkspace : public QWidget {
    Q_OBJECT
public:
    PageWorkspace(QWidget* canvas, QWidget* tabs, QWidget* parent = nullptr);

    // The page's sheet: the canvas with its tabs as they stand.
    QRect sheet() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_canvas;
    QWidget* m_tabs;
};

} // namespace zl
