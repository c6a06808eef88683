#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;

namespace zl {

class FadingText;

// "О программе": the product, its exact version, a fading description with
// the credits, and under the picture the processor's clock, found a second
// after the box opens.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kClockDelayMs = 1000;

    explicit AboutDialog(QWidget* parent = nullptr);

    // The lines the fading text shows one after another.
    static QStringList fadingLines();
    // "%f МГц" of the clock the system reports, "?" when it says none.
    static QString clockText();

    QString pictureCaption() const;
    FadingText* fadingText() const { return m_fading; }

private:
    QLabel* m_pictureCaption;
    FadingText* m_fading;
};

} // namespace zl
