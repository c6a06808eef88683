#pragma once

#include "project/files/pagefile.h"

#include <QList>
#include <QPointer>

class QWidget;

namespace zl {

class PicturePart;

// Shows the components that are kept without being built (a sheet whose
// server is missing) by the snapshot stored with them, at their stored place
// and at the snapshot's own size, below every component. Only a picture:
// the section itself goes back to the file unchanged.
class KeptSnapshots {
public:
    ~KeptSnapshots();

    void show(QWidget* canvas, const QList<StoredSection>& kept);
    void clear();
    // The pictures shown, in the order of the kept sections that have one.
    QList<PicturePart*> pictures() const;

private:
    QList<QPointer<PicturePart>> m_pictures;
};

} // namespace zl
