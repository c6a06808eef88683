/*
 * Copy, cut and paste for the page editor. Copy writes the selected components, their offsets in
 * the selection box and their payloads into a buffer in an exchange folder, and puts on the system
 * clipboard only a marker text and a token naming that buffer. Paste chooses by what the clipboard
 * holds: foreign text becomes a text label, an image becomes an image label, and the marker brings
 * the buffer back section by section at the insertion point. The constructor registers the three
 * commands and connects the menu actions to run them through the same registry, so keys and menu
 * take one path. Buffer problems during a paste are counted and reported once, only when the
 * bufferError setting is on.
 */
#include "editor/commands/clipboardcommands.h"

#include "components/core/component.h"
#include "components/core/componentfactory.h"
#include "components/labels/textlabel.h"
#include "components/media/flash.h"
#include "components/media/imagelabel.h"
#include "components/placement/placementdefaults.h"
#include "components/placement/placementrules.h"
#include "components/roles/group.h"
#include "components/storage/componentsection.h"
#include "editor/canvas/componentdeleter.h"
#include "editor/canvas/componentplacer.h"
#include "editor/canvas/pagecanvas.h"
#include "editor/canvas/pageeditor.h"
#include "editor/pages/pagestore.h"
#include "editor/window/mainactions.h"
#include "editor/window/mainwindow.h"
#include "platform/folders.h"
#include "platform/gui/dialogservice.h"
#include "platform/gui/guiconvert.h"
#include "project/files/cipher.h"
#include "project/files/componentbuffer.h"
#include "project/files/moviefiles.h"
#include "project/files/soundimport.h"
#include "project/model/actionbuffer.h"
#include "project/model/actionmodel.h"
#include "project/model/questiongroups.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

namespace zl {
namespace {

const QString kCopyFailed = QStringLiteral("Не удалось скопировать компоненты в буфер обмена: ");
const QString kBufferGone =
    QStringLiteral("Скопированных компонентов в буфере обмена больше нет: скопируйте их снова.");
const QString kBufferDamaged = QStringLiteral("Часть содержимого буфера обмена не удалось "
                                              "вставить: оно повреждено или не поддерживается.");
const QString kTargetsReset =
    QStringLiteral("Переходы вставленных компонентов вели на страницы, которых нет в этом "
                   "тесте: они сброшены.");
// %1 receives kMaxCipherTextLength.
const QString kTextCut =
    QStringLiteral("Текст из буфера обмена слишком длинный: вставлены первые %1 символов.");

// The font of the text's first character over the main window's font, as
// the rich text the other program put on the clipboard gives it.
FontSpec firstCharacterFont(const QMimeData& data, const QFont& windowFont) {
    QTextDocument document;
    // HTML is preferred so the other program's formatting survives; plain text gives the
    // document's default format.
    if (data.hasHtml())
        document.setHtml(data.html());
    else
        document.setPlainText(data.text());
    QTextCursor cursor(&document);
    // The format at a position is the one of the character before it.
    cursor.movePosition(QTextCursor::NextCharacter);
    const QTextCharFormat format = cursor.charFormat();
    // resolve fills each property the text does not set from the main window's font.
    FontSpec font = toFontSpec(format.font().resolve(windowFont));
    // The color is taken only when the text sets a foreground; otherwise the FontSpec keeps the
    // color toFontSpec gave it.
    if (format.foreground().style() != Qt::NoBrush)
        font.color = toWinColor(format.foreground().color());
    return font;
}

// Feeds pasteRefusal with the types already on the page.
QList<ComponentType> typesOf(const QList<Component*>& page) {
    QList<ComponentType> types;
    for (const Component* component : page)
        types.append(component->type());
    return types;
}

// A pasted Flash component gets a movie of its own under a fresh name; one
// whose movie is not in the buffer cannot be pasted whole.
bool takeOwnMovie(TFlash& flash, const QString& exchangeFolder, const QString& workingDirectory) {
    // No movie name means there is no movie to copy, which counts as success.
    if (flash.randomName().isEmpty())
        return true;
    const QString fresh = pasteMovieIn(exchangeFolder, flash.randomName(), workingDirectory);
    flash.setRandomName(fresh);
    // An empty fresh name means the movie could not be pasted; readSection then returns null and
    // the section counts as damaged.
    return !fresh.isEmpty();
}

} // namespace

ClipboardCommands::ClipboardCommands(MainWindow& form, ComponentDeleter& deleter)
    : QObject(&form), m_form(form), m_deleter(deleter) {
    EditorCommands& commands = form.pageEditor().commands();
    commands.add(EditorCommand::Copy, [this] { copySelection(); });
    commands.add(EditorCommand::Cut, [this] { cutSelection(); });
    commands.add(EditorCommand::Paste, [this] { paste(); });
    const MainActions& actions = form.actions();
    const std::pair<QAction*, EditorCommand> entries[] = {
        {actions.editCopy, EditorCommand::Copy},
        {actions.editCut, EditorCommand::Cut},
        {actions.editPaste, EditorCommand::Paste},
    };
    for (const auto& [action, command] : entries) {
        // Enabled whatever the selection; copying nothing returns without touching the clipboard.
        action->setEnabled(true);
        // Menu actions run through the registry, the same way the keys do.
        connect(action, &QAction::triggered, this, [&commands, command] { commands.run(command); });
    }
}

bool ClipboardCommands::copySelection() {
    // Returning false here also keeps cut from deleting.
    if (m_form.pageEditor().selection().count() == 0)
        return false;
    const FolderResult exchange = exchangeFolder(m_form.folders().temporary);
    if (!exchange.ok()) {
        DialogService::instance().error(m_form.canvas(), exchange.error);
        return false;
    }
    const BufferWrite written = writeComponentBuffer(
        exchange.path, copiedSelection(), {&m_form.project(), m_form.workingDirectory()});
    if (!written.ok()) {
        DialogService::instance().error(m_form.canvas(), kCopyFailed + written.error);
        return false;
    }
    // QClipboard takes ownership of the mime data. The marker text lets paste recognise its own
    // copy, and the token, in its own format, names the buffer to open.
    auto* marker = new QMimeData;
    marker->setText(QString::fromUtf16(kComponentsMarker));
    marker->setData(QString::fromLatin1(kBufferTokenFormat), written.token.toLatin1());
    QGuiApplication::clipboard()->setMimeData(marker);
    return true;
}

// The selected components as the page file holds them, in selection order,
// each placed by its selection record.
CopiedComponents ClipboardCommands::copiedSelection() const {
    const PageEditor& editor = m_form.pageEditor();
    const QVector<SelectionRecord>& records = editor.selection().records();
    CopiedComponents copied;
    copied.count = int(records.size());
    SectionContext context = m_form.pageStore().sectionContext();
    context.payloads = &copied.payloads;
    // Sections are named 1, 2, … in selection order.
    for (int i = 0; i < copied.count; ++i) {
        const SelectionRecord& record = records[i];
        const QString section = QString::number(i + 1);
        writeComponentSection(*editor.components().at(record.index), copied.sections, section,
                              context);
        // Written after the component's own section; the record's left and top are offsets from
        // the selection box's corner once computeBox has run.
        copied.sections.writeInteger(section, QStringLiteral("Left"), record.left);
        copied.sections.writeInteger(section, QStringLiteral("Top"), record.top);
    }
    return copied;
}

// A selection that could not be copied stays on the page.
void ClipboardCommands::cutSelection() {
    if (copySelection())
        m_deleter.deleteSelection();
}

void ClipboardCommands::paste() {
    // The insertion point is pulled back onto the canvas before anything is placed at it.
    keepInsertionPointOnCanvas();
    // Clears the selection so that only the pasted components end up selected.
    m_form.pageEditor().deselectAll();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return;
    const QString text = data->text();
    const bool marker = text == QString::fromUtf16(kComponentsMarker);
    // The action list's marker says the buffer holds actions: no text to paste.
    const bool ownMarker = marker || text == QString::fromUtf16(kActionsMarker);
    // Foreign text wins over an image, an image over the buffer; the actions marker without an
    // image pastes nothing.
    if (!text.isEmpty() && !ownMarker)
        pasteText(text, *data);
    else if (data->hasImage())
        pastePicture(qvariant_cast<QImage>(data->imageData()));
    else if (marker)
        pasteBuffer(QString::fromLatin1(data->data(QString::fromLatin1(kBufferTokenFormat))));
}

// A coordinate of the insertion point past the canvas goes back to 0.
void ClipboardCommands::keepInsertionPointOnCanvas() const {
    EditorState& state = m_form.editorState();
    QPoint point = state.insertionPoint();
    // Example: canvas 600 high, point y 700 becomes 0, while an x within the width stays.
    if (point.y() > m_form.canvas()->height())
        point.setY(0);
    if (point.x() > m_form.canvas()->width())
        point.setX(0);
    state.setInsertionPoint(point);
}

std::unique_ptr<Component> ClipboardCommands::placedComponent(ComponentType type) const {
    const ComponentPlacer placer(m_form.editorState(), m_form.settings(), m_form.project());
    // The placer decides the position, given zero size, the page's components and the canvas size.
    return placer.create(type, QSize(0, 0), m_form.pageEditor().components(),
                         m_form.canvas()->size());
}

void ClipboardCommands::pasteText(QString text, const QMimeData& data) {
    // The cut text is reported whatever the bufferError setting says.
    if (text.size() > kMaxCipherTextLength) {
        text.truncate(kMaxCipherTextLength);
        DialogService::instance().information(m_form.canvas(), kTextCut.arg(kMaxCipherTextLength));
    }
    std::unique_ptr<Component> label = placedComponent(ComponentType::TextLabel);
    // Relies on the placer creating a TTextLabel for ComponentType::TextLabel.
    auto& textLabel = static_cast<TTextLabel&>(*label);
    textLabel.setCaption(text);
    textLabel.setFontSpec(firstCharacterFont(data, m_form.font()));
    selectPasted({m_form.pageEditor().addPasted(std::move(label))});
}

void ClipboardCommands::pastePicture(const QImage& picture) {
    if (picture.isNull())
        return;
    std::unique_ptr<Component> image = placedComponent(ComponentType::ImageLabel);
    // The picture is stored as PNG data under the name clipboard.png.
    static_cast<TImageLabel&>(*image).loadPictureData(QStringLiteral("clipboard.png"),
                                                      encodedImage(picture, "PNG"));
    selectPasted({m_form.pageEditor().addPasted(std::move(image))});
}

void ClipboardCommands::pasteBuffer(const QString& token) {
    std::optional<ComponentBuffer> buffer =
        ComponentBuffer::open(m_form.exchangeDirectory(), token);
    // A token with no buffer behind it is reported as kBufferGone.
    if (!buffer) {
        report(kBufferGone);
        return;
    }
    // An empty buffer with nothing missing pastes nothing, silently, and the selection stays
    // cleared.
    if (buffer->sections().isEmpty() && buffer->missingSections() == 0)
        return;
    // Jumps are reset in the buffer's ini before any section is read, so the pasted components
    // carry the reset targets.
    const bool targetsReset = resetForeignTargets(*buffer);
    const QPoint at = m_form.editorState().insertionPoint();
    // Sections already missing from the buffer count as damaged from the start.
    int damaged = buffer->missingSections();
    PastedList pasted;
    for (const SectionType& section : buffer->sections()) {
        if (pasteSection(*buffer, section, at, pasted) == SectionOutcome::Damaged)
            ++damaged;
    }
    // Sounds are copied only when something was pasted; a failed copy adds one to the damage
    // count.
    if (!pasted.isEmpty() && !buffer->copySoundsInto(soundsFolder(m_form.workingDirectory())))
        ++damaged;
    selectPasted(pasted);
    // This warning is shown whatever the bufferError setting says.
    if (targetsReset) {
        DialogService::instance().message(m_form.canvas(), MessageIcon::Warning, kTargetsReset,
                                          MessageButtons::Ok);
    }
    // One report, however many sections were damaged.
    if (damaged > 0)
        report(kBufferDamaged);
}

// Jumps lead to pages of the project the components were copied from: from
// another project, or past this test's last page, they lead nowhere.
bool ClipboardCommands::resetForeignTargets(ComponentBuffer& buffer) const {
    const Project& project = m_form.project();
    const bool sameProject = buffer.source() == m_form.workingDirectory();
    return mapTargets(buffer.ini(), [&](int target) {
        // Example: target 0 stays 0; target 5 from another project becomes 0; from the same
        // project it stays 5 only if isValidTarget accepts it.
        return target == 0 || (sameProject && isValidTarget(project, target)) ? target : 0;
    });
}

ClipboardCommands::SectionOutcome ClipboardCommands::pasteSection(const ComponentBuffer& buffer,
                                                                  const SectionType& section,
                                                                  const QPoint& at,
                                                                  PastedList& pasted) {
    PageEditor& editor = m_form.pageEditor();
    Project& project = m_form.project();
    const std::optional<ComponentType> type = componentTypeNamed(section.typeName);
    // An unknown type name, a type not built, or one the page store cannot read makes the section
    // damaged.
    if (!type || !isComponentBuilt(*type) || !m_form.pageStore().canRead(*type))
        return SectionOutcome::Damaged;
    if (const std::optional<QString> refusal =
            pasteRefusal(typesOf(editor.components()), pageFactsOf(project), *type)) {
        // A refusal is reported on its own and is not counted as damage.
        report(*refusal);
        return SectionOutcome::Refused;
    }
    std::unique_ptr<Component> component = readSection(buffer, section.index, *type);
    if (!component)
        return SectionOutcome::Damaged;
    // The position read from the section, an offset in the copied box, is shifted by the insertion
    // point: offset (10, 20) at (100, 50) lands at (110, 70).
    component->setBounds(component->bounds().translated(at));
    applyPastedDefaults(*component, {editor.components(), &project});
    if (*type == ComponentType::Group)
        joinGroupOf(*component, buffer, section.index);
    // PastedList holds QPointers, so a component deleted later in the same paste becomes null.
    pasted.append(editor.addPasted(std::move(component)));
    return SectionOutcome::Pasted;
}

// The component as the section holds it, or null when the section does not
// read whole: a picture, object or movie it names is missing or damaged.
std::unique_ptr<Component> ClipboardCommands::readSection(const ComponentBuffer& buffer, int index,
                                                          ComponentType type) const {
    std::unique_ptr<Component> component = createComponent(type, &m_form.editorState());
    SectionContext context = m_form.pageStore().sectionContext();
    // Each section gets its own copy of the payloads for the read.
    QMap<QString, QByteArray> payloads = buffer.payloadsOf(index);
    context.payloads = &payloads;
    // A section that does not read whole yields null, which pasteSection counts as damaged.
    if (!readComponentSection(*component, buffer.ini(), QString::number(index), context))
        return nullptr;
    auto* flash = qobject_cast<TFlash*>(component.get());
    if (flash && !takeOwnMovie(*flash, buffer.folder(), m_form.workingDirectory()))
        return nullptr;
    return component;
}

// A grouping stands for the group of its page: the page joins the group the
// copied one named, or leaves its group when the project has none so named.
void ClipboardCommands::joinGroupOf(Component& grouping, const ComponentBuffer& buffer,
                                    int index) const {
    Project& project = m_form.project();
    // The group name is the Caption the copied grouping held.
    const QString name = buffer.ini().readString(QString::number(index), QStringLiteral("Caption"));
    joinGroupNamed(project, project.CurrentPage, name);
    const QuestionGroup* group = project.groupOf(project.CurrentPage);
    // The caption follows the group the page actually ended in, or is empty when it is in none.
    static_cast<TGroup&>(grouping).setCaption(group ? group->Name : QString());
}

// An anchor pasted on the way may have deleted components pasted before it:
// only those still on the page are selected.
void ClipboardCommands::selectPasted(const PastedList& pasted) {
    PageEditor& editor = m_form.pageEditor();
    for (const QPointer<Component>& component : pasted) {
        if (component)
            component->setSelect(true);
    }
    // Lists the selection again and computes its box, so the pasted components move as one block.
    editor.rebuildSelection();
    editor.computeBox(false);
}

void ClipboardCommands::report(const QString& message) const {
    // Buffer problems stay silent unless the bufferError setting is on.
    if (m_form.settings().general.bufferError)
        DialogService::instance().information(m_form.canvas(), message);
}

} // namespace zl
