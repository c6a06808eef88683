#pragma once

#include "components/core/componentsection.h"
#include "project/pagefile.h"

#include <QList>
#include <QString>
#include <vector>

namespace zl {

class EditorState;
class ProgressDisplay;
class TComponent;
class TForm1;

// Moves one page between the page canvas and its folder `question/<n>`. The
// canvas holds only the current page; this keeps what the canvas cannot
// show of it: the page's own actions and the sections of components that
// cannot be built here, which go back to the file unchanged.
class PageStore {
public:
    PageStore(TForm1& form, EditorState& state, ProgressDisplay& progress);

    // Writes the canvas to page n's folder; false (after telling the author)
    // when the folder could not be written, in which case the page's
    // previous files are still there.
    bool SavePage(int n);
    // Builds the components of page n's folder on the canvas, which the
    // caller has cleared.
    void LoadPage(int n);
    // Frees the canvas's components and forgets the page.
    void clearCanvas();

    // The page as it stands on the canvas, in memory, for the clipboard,
    // undo and the preview.
    PageDocument pageDocument(int n) const;

    // The components of the page in page order: their position is their
    // index in the page file.
    QList<TComponent*> components() const;

    PageActions& pageActions() { return m_actions; }
    const QList<StoredSection>& keptSections() const { return m_kept; }

    SectionContext sectionContext() const;
    QString folderOf(int n) const;

private:
    // The files of the page folder as the canvas last matched them: a page
    // that has not changed since is not written again.
    struct FolderSnapshot {
        QString folder;
        QByteArray structIni;
        QByteArray soundsIni;
        QMap<QString, QByteArray> payloads;

        bool operator==(const FolderSnapshot&) const = default;
    };
    static FolderSnapshot snapshotOf(const QString& folder, const PageDocument& document);

    std::vector<SectionWriter> sectionWriters() const;
    void listPage(int n);

    TForm1& m_form;
    EditorState& m_state;
    ProgressDisplay& m_progress;
    PageActions m_actions;
    QList<StoredSection> m_kept;
    FolderSnapshot m_synced;
};

} // namespace zl
