#pragma once

#include "components/core/componenttypes.h"
#include "components/storage/componentsection.h"
#include "editor/pages/keptsnapshots.h"
#include "project/files/pagefile.h"

#include <QList>
#include <QString>
#include <vector>

namespace zl {

class EditorState;
class ProgressDisplay;
class Component;
class MainWindow;

// Moves one page between the page canvas and its folder `question/<n>`. The
// canvas holds only the current page; this keeps what the canvas cannot
// show of it: the page's own actions and the sections of components that
// cannot be built here, which go back to the file unchanged.
class PageStore {
public:
    PageStore(MainWindow& form, EditorState& state, ProgressDisplay& progress);

    // Writes the canvas to page n's folder; false (after telling the author)
    // when the folder could not be written, in which case the page's
    // previous files are still there. A page that has not changed since it
    // was read from or written to that folder is left as it is.
    bool SavePage(int n);
    // Writes the canvas to page n's folder as SavePage does, but without a
    // word to the author: the selection and the status bar stay as they
    // are. Returns why it failed, empty when it did not.
    QString writePageQuietly(int n);
    // Builds the components of page n's folder on the canvas, which the
    // caller has cleared.
    void LoadPage(int n);
    // Builds page n's components from a document on the cleared canvas.
    void showDocument(int n, const PageDocument& document);
    // Frees the canvas's components and forgets the page.
    void clearCanvas();

    // The page as it stands on the canvas, in memory, for the clipboard,
    // undo and the preview.
    PageDocument pageDocument(int n) const;

    // The components of the page in page order: their position is their
    // index in the page file.
    QList<Component*> components() const;

    // Whoever takes the page's actions to change them changes the page.
    PageActions& pageActions();
    const PageActions& pageActions() const { return m_actions; }
    const QList<StoredSection>& keptSections() const { return m_kept; }
    const KeptSnapshots& keptSnapshots() const { return m_keptSnapshots; }

    SectionContext sectionContext() const;
    // Whether a component of the type can be read here: its object server is
    // installed, or it needs none to be shown.
    bool canRead(ComponentType type) const;
    QString folderOf(int n) const;

private:
    void showFolder(int n);
    bool isUnchangedIn(const QString& folder) const;
    // Writes the page unless its folder already holds it; the reason when
    // it could not be written.
    QString writeToFolder(int n, bool showProgress);
    void showProgressOf(std::vector<SectionWriter>& writers);
    void matchFolder(const QString& folder);
    // The page's Flash components now have their movies named in its file.
    void markMoviesSaved();

    std::vector<SectionWriter> sectionWriters() const;
    void listPage(int n);

    MainWindow& m_form;
    EditorState& m_state;
    ProgressDisplay& m_progress;
    PageActions m_actions;
    QList<StoredSection> m_kept;
    KeptSnapshots m_keptSnapshots;
    // The folder whose files hold the page as the canvas shows it, as long
    // as the page editor has seen no change; empty for none.
    QString m_matchedFolder;
};

} // namespace zl
