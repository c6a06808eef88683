#pragma once

#include "components/core/componenttypes.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <memory>

class QImage;
class QMimeData;
class QPoint;

namespace zl {

class Component;
class ComponentBuffer;
struct CopiedComponents;
class ComponentDeleter;
class MainWindow;
struct SectionType;

// The component clipboard: "Копировать", "Вырезать" and "Вставить" of the
// "Правка" menu, the standard toolbar, the component and canvas menus and
// the keys. A copy writes the selection into the exchange folder's buffer
// and puts the marker on the system clipboard; a paste brings the buffer
// onto the current page at the insertion point, or makes a label of text
// and a picture of an image that another program put there.
class ClipboardCommands : public QObject {
    Q_OBJECT
public:
    ClipboardCommands(MainWindow& form, ComponentDeleter& deleter);

    // False when nothing was copied: nothing is selected (the clipboard
    // then keeps what it holds), or the buffer could not be written.
    bool copySelection();
    void cutSelection();
    void paste();

private:
    enum class SectionOutcome { Pasted, Refused, Damaged };
    using PastedList = QList<QPointer<Component>>;

    CopiedComponents copiedSelection() const;
    void keepInsertionPointOnCanvas() const;
    void pasteText(QString text, const QMimeData& data);
    void pastePicture(const QImage& picture);
    void pasteBuffer(const QString& token);
    bool resetForeignTargets(ComponentBuffer& buffer) const;
    SectionOutcome pasteSection(const ComponentBuffer& buffer, const SectionType& section,
                                const QPoint& at, PastedList& pasted);
    std::unique_ptr<Component> readSection(const ComponentBuffer& buffer, int index,
                                           ComponentType type) const;
    void joinGroupOf(Component& grouping, const ComponentBuffer& buffer, int index) const;
    std::unique_ptr<Component> placedComponent(ComponentType type) const;
    void selectPasted(const PastedList& pasted);
    // With "Сообщать об ошибках вставки из буфера" on: a beep and the box.
    void report(const QString& message) const;

    MainWindow& m_form;
    ComponentDeleter& m_deleter;
};

} // namespace zl
