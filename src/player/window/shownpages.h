#pragma once

#include "player/attempt/attemptresults.h"
#include "player/attempt/pagefacts.h"
#include "player/attempt/placeholders.h"

#include <QHash>
#include <QMap>
#include <QPointer>
#include <QStringList>
#include <memory>

class QCursor;
class QLineEdit;
class QWidget;

namespace zl {

struct AttemptState;
class Component;
struct PlayerOptions;
struct PlayerScreen;
class ProjectSource;
class TextComponent;

// The kinds the respondent never sees: icons, bars and pointer areas.
bool isHiddenKind(const Component* component);
// Hides a component with all of its parts.
void hideWhole(Component* component);

// A page or the band on screen: its components by section, their stored
// captions and the respondent's lines.
struct ShownPage {
    LoadedPage loaded;
    int page = 0;
    QHash<int, Component*> bySection;
    QHash<int, QString> captions; // as stored, before placeholders
    QHash<int, QPointer<QLineEdit>> edits;
    QList<int> hidden; // sections the player never shows

    ShownPage() = default;
    ShownPage(const ShownPage&) = delete;
    ShownPage& operator=(const ShownPage&) = delete;
    ~ShownPage();
};

// What the pages on screen ask of the window: the values placeholders
// stand for, the events the results list, and what typing a typed answer
// sets off.
class ShownPagesHost {
public:
    virtual ~ShownPagesHost() = default;
    virtual PlaceholderValues placeholderValues() const = 0;
    virtual void note(const QString& event) = 0;
    virtual void typedAnswerEdited(const QString& text) = 0;
    virtual void typedAnswerEntered() = 0;
};

// The band and the page on screen: built from their files, their
// components placed on the canvases with lines for the respondent's input,
// and their texts, marks and buttons kept up with the attempt. The
// respondent's fields are kept by name, for placeholders and results, and
// by page and section, for coming back to a page.
class ShownPages final : public ShownFacts {
public:
    ShownPages(const ProjectSource& source, const PlayerOptions& options, AttemptState& attempt,
               const PlayerScreen& screen, ShownPagesHost& host);
    ~ShownPages() override;
    ShownPages(const ShownPages&) = delete;
    ShownPages& operator=(const ShownPages&) = delete;

    // The band, once the attempt's pages are known.
    void showBand();
    void showPage(int page);
    void leavePage();
    const ShownPage* band() const { return m_band.get(); }
    const ShownPage* page() const { return m_page.get(); }

    // The current position's input back on its page.
    void restoreInput();
    void showMarks();
    void refreshTexts();
    // Only when a text shows the time.
    void refreshClockTexts();
    // Buttons and, on the final page, labels shown by their score condition.
    void refreshButtons();

    const PlayerPageFacts& bandFacts() const override { return m_bandFacts; }
    const QMap<QString, QString>& fields() const override { return m_fields; }
    QMap<QString, QString> placeholderFields() const override;
    const QStringList& fieldOrder() const override { return m_fieldOrder; }
    QString grade() const override { return m_grade; }

private:
    LoadedPage loadNoting(int page);
    void placeComponents(ShownPage& shown, QWidget* canvas);
    void addLine(ShownPage& shown, int section, TextComponent* box, QWidget* canvas);
    void showLoading(int total, int position);
    QCursor answerCursor(const ShownPage& shown) const;

    const ProjectSource& m_source;
    const PlayerOptions& m_options;
    AttemptState& m_attempt;
    const PlayerScreen& m_screen;
    ShownPagesHost& m_host;
    std::unique_ptr<ShownPage> m_band;
    std::unique_ptr<ShownPage> m_page;
    PlayerPageFacts m_bandFacts;
    QString m_grade;
    QMap<QString, QString> m_fields;                  // name -> value
    QMap<std::pair<int, int>, QString> m_fieldValues; // (page, section) -> value
    QStringList m_fieldOrder;
};

} // namespace zl
