#pragma once

#include <QObject>
#include <QStringList>
#include <memory>

class QThread;

namespace zl {

// Reads the installed font families, and what the font dialog asks of each
// (styles, sizes, writing systems), on a thread of its own: the start of the
// program does not wait for them, and the first font dialog opens at once.
class FontFamilyLoader : public QObject {
    Q_OBJECT
public:
    explicit FontFamilyLoader(QObject* parent = nullptr);
    // Waits for a reading still under way.
    ~FontFamilyLoader() override;

    void start();

signals:
    // On the thread the loader belongs to, once the families are read.
    void loaded(const QStringList& families);

private:
    std::unique_ptr<QThread> m_thread;
    QStringList m_families;
};

} // namespace zl
