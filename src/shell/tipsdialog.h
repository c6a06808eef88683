#pragma once

#include <QDialog>
#include <QRandomGenerator>

class QCheckBox;
class QLabel;

namespace zl {

// "Совет дня": a tip of the tips file at a time. The check box is the
// program's setting that shows this window at start, read when the window
// shows and written at every click.
class TipsDialog : public QDialog {
    Q_OBJECT
public:
    TipsDialog(QString tipsFile, bool& showAtStart, QWidget* parent = nullptr);

    QString tipText() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void drawTip();

    QString m_tipsFile;
    bool& m_showAtStart;
    QLabel* m_tip;
    QCheckBox* m_showAtStartBox;
    QRandomGenerator m_random;
    int m_tipNumber = 0;
};

} // namespace zl
