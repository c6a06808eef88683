/*
 * Fills Qt's font database caches on a low-priority thread by asking each family for its writing
 * systems, styles and smooth sizes, so the font dialog later finds the answers ready. The loaded
 * signal then delivers the family list when the thread finishes. The destructor waits because the
 * thread writes m_families through this.
 */
#include "platform/gui/fontfamilyloader.h"

#include <QFontDatabase>
#include <QThread>

namespace zl {
namespace {

QStringList readFontFamilies() {
    const QStringList families = QFontDatabase::families();
    for (const QString& family : families) {
        QFontDatabase::writingSystems(family);
        for (const QString& style : QFontDatabase::styles(family))
            QFontDatabase::smoothSizes(family, style);
    }
    return families;
}

} // namespace

FontFamilyLoader::FontFamilyLoader(QObject* parent) : QObject(parent) {}

FontFamilyLoader::~FontFamilyLoader() {
    if (m_thread)
        m_thread->wait();
}

void FontFamilyLoader::start() {
    m_thread.reset(QThread::create([this] { m_families = readFontFamilies(); }));
    connect(m_thread.get(), &QThread::finished, this, [this] { emit loaded(m_families); });
    m_thread->start(QThread::LowPriority);
}

} // namespace zl
