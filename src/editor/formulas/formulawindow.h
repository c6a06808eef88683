#pragma once

#include "project/files/equationdocument.h"

#include <QDialog>
#include <optional>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QSpinBox;
class QTimer;

namespace zl {

class EquationServer;
struct EquationReply;

// The formula window: the TeX source, a preview that the equation server
// draws as the author types, the TeX error in place of the preview, and a
// palette of templates. OK takes the formula as last drawn without an
// error; while the source is waiting for the server, or the server could
// not draw it, OK is unavailable, so an error or a dead server never
// reaches the component.
class FormulaWindow : public QDialog {
    Q_OBJECT
public:
    FormulaWindow(EquationServer& server, const EquationDocument& start, QWidget* parent = nullptr);

    // Opens the window; the new formula, or nothing when the author
    // cancels.
    static std::optional<EquationDocument>
    edit(EquationServer& server, const EquationDocument& start, QWidget* parent = nullptr);

    QPlainTextEdit* source() const { return m_source; }
    QList<QAbstractButton*> paletteButtons() const { return m_paletteButtons; }
    QAbstractButton* okButton() const { return m_ok; }
    QString errorText() const;
    const QPixmap& previewPicture() const { return m_previewPicture; }
    // The formula as last drawn, while it matches the source.
    const std::optional<EquationDocument>& result() const { return m_result; }
    // Puts a palette template at the cursor.
    void insert(const QString& tex);
    // True once the server answered for the source as it stands.
    bool isSettled() const { return m_waitingFor < 0; }

private:
    QWidget* makePalette();
    EquationOptions options() const;
    void sourceChanged();
    void requestPreview();
    void showReply(int id, const EquationReply& reply);
    void showPreview(const EquationDocument& document);
    void showError(const QString& error);

    EquationServer& m_server;
    QPlainTextEdit* m_source;
    QCheckBox* m_display;
    QSpinBox* m_size;
    QLabel* m_preview;
    QLabel* m_error;
    QAbstractButton* m_ok = nullptr;
    QList<QAbstractButton*> m_paletteButtons;
    QTimer* m_delay;
    QPixmap m_previewPicture;
    std::optional<EquationDocument> m_result;
    int m_waitingFor = -1;
    bool m_sending = false;
};

} // namespace zl
