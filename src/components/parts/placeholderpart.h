#pragma once

#include <QString>
#include <QWidget>

class QPainter;

namespace zl {

// Stands for content that nothing here can draw (a metafile, a Flash movie):
// a dashed frame round the area with the name of the file inside.
void drawPlaceholder(QPainter& painter, const QRect& area, const QString& fileName,
                     const QPalette& palette);

class PlaceholderPart : public QWidget {
    Q_OBJECT
public:
    explicit PlaceholderPart(QWidget* parent = nullptr);

    QString fileName() const { return m_fileName; }
    void setFileName(const QString& fileName);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_fileName;
};

} // namespace zl
