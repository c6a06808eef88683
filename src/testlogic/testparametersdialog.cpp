/*
 * Edits a test's individual settings: name, comment, password with its two protection flags, the
 * time and question limits, display options, and a score maximum calculated on demand. The
 * constructor builds the widget groups, fills them from the given parameters, and only then
 * connects the signals, so fill has to set the enabled states itself. fill and parameters both
 * pass through storableTestParameters with the context's final-page flag and question count, so
 * what is shown and what is returned follow the same rules. The password lives in m_password, not
 * in a widget, and changes only through changePassword.
 */
#include "testlogic/testparametersdialog.h"

#include "project/model/testparameterrules.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTextCursor>
#include <QVBoxLayout>

namespace zl {
namespace {

const QString kSetPassword = QStringLiteral("Установить пароль");
const QString kChangePassword = QStringLiteral("Сменить пароль");

// The hint lines are joined with line breaks into one tooltip; an empty hint leaves the box
// without a tooltip.
QCheckBox* option(const QString& caption, const char* name, const QStringList& hint,
                  QWidget* parent) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    if (!hint.isEmpty())
        box->setToolTip(hint.join(QLatin1Char('\n')));
    return box;
}

QSpinBox* numberBox(const char* name, int minimum, int maximum, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(minimum, maximum);
    return box;
}

// A sunken, framed, centred label that shows a computed value (question count or maximum) rather
// than taking input.
QLabel* panel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(40);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The comment is kept with the line ends of the files the player reads.
QString shownComment(const QString& stored) {
    QString text = stored;
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

QString storedComment(const QString& shown) {
    QString text = shown;
    return text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

} // namespace

TestParametersDialog::TestParametersDialog(const TestParameters& parameters,
                                           ParametrContext context, QWidget* parent)
    : QDialog(parent), m_context(std::move(context)) {
    setObjectName(QStringLiteral("FormParametr"));
    setWindowTitle(QStringLiteral("Индивидуальные настройки теста"));

    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("EditName"));
    m_name->setMaxLength(kMaxTestNameLength);
    m_comment = new QPlainTextEdit(this);
    m_comment->setObjectName(QStringLiteral("MemoComment"));
    m_comment->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("ButtonOK"));
    m_ok->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Название теста:"), this));
    layout->addWidget(m_name);
    layout->addWidget(new QLabel(QStringLiteral("Комментарий к тесту:"), this));
    layout->addWidget(m_comment);
    layout->addWidget(createPasswordGroup());
    layout->addWidget(createLimits());
    layout->addWidget(createOptions());
    layout->addWidget(createMaximum());
    layout->addLayout(buttons);

    // Filling comes before the connections, so the comment limit and the toggled-to-enabled links
    // do not fire while the stored values are set.
    fill(parameters);
    connect(m_comment, &QPlainTextEdit::textChanged, this,
            &TestParametersDialog::keepCommentWithinLimit);
    // Minutes and seconds are enabled only while the time limit is checked; the question limit box
    // follows its own check the same way.
    connect(m_timeCheck, &QCheckBox::toggled, m_minutes, &QWidget::setEnabled);
    connect(m_timeCheck, &QCheckBox::toggled, m_seconds, &QWidget::setEnabled);
    connect(m_limitCheck, &QCheckBox::toggled, m_limit, &QWidget::setEnabled);
    connect(m_passwordButton, &QPushButton::clicked, this, &TestParametersDialog::changePassword);
    connect(m_calculate, &QPushButton::clicked, this, &TestParametersDialog::calculateMaximum);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}

QWidget* TestParametersDialog::createPasswordGroup() {
    auto* group = new QGroupBox(QStringLiteral("Пароль"), this);
    m_passwordButton = new QPushButton(kSetPassword, group);
    m_passwordButton->setObjectName(QStringLiteral("ButtonPassword"));
    m_editTest = option(QStringLiteral("На редактирование"), "CheckBoxEdit", {}, group);
    m_runTest = option(QStringLiteral("На тестирование"), "CheckBoxRun", {}, group);
    auto* row = new QHBoxLayout(group);
    row->addWidget(m_passwordButton);
    row->addWidget(m_editTest);
    row->addWidget(m_runTest);
    row->addStretch();
    return group;
}

QWidget* TestParametersDialog::createLimits() {
    auto* limits = new QWidget(this);
    m_timeCheck =
        option(QStringLiteral("Ограничить тест по времени"), "CheckBoxTime",
               {QStringLiteral("Ограничить весь тест по времени, если тестируемый в него не"),
                QStringLiteral(" укладывается, то программа автоматически переводит его на "),
                QStringLiteral("\"финальную\" форму")},
               limits);
    m_minutes = numberBox("SpinEditMin", 0, kMaxTestMinutes, limits);
    m_seconds = numberBox("SpinEditSec", 0, kMaxTestSeconds, limits);
    m_limitCheck = option(
        QStringLiteral("Ограничить количество показываемых вопросов и групп"), "CheckBoxLimitQ",
        {QStringLiteral("Ограничить количество показываемых вопросов из их общего"),
         QStringLiteral("числа, \"стартовая\" и \"финальная\" страницы не "
                        "учитываются")},
        limits);
    // The range 1..1 is only a starting value; fill widens the maximum to the question count
    // before it sets the stored limit.
    m_limit = numberBox("SpinEditLimitQ", 1, 1, limits);
    m_questions = panel("PanelQuestions", limits);

    auto* grid = new QGridLayout(limits);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_timeCheck, 0, 0);
    auto* time = new QHBoxLayout;
    time->addWidget(m_minutes);
    time->addWidget(new QLabel(QStringLiteral("минут, "), limits));
    time->addWidget(m_seconds);
    time->addWidget(new QLabel(QStringLiteral("секунд"), limits));
    time->addStretch();
    grid->addLayout(time, 0, 1);
    grid->addWidget(m_limitCheck, 1, 0);
    auto* limit = new QHBoxLayout;
    limit->addWidget(m_limit);
    limit->addWidget(new QLabel(QStringLiteral("из"), limits));
    limit->addWidget(m_questions);
    limit->addStretch();
    grid->addLayout(limit, 1, 1);
    return limits;
}

QWidget* TestParametersDialog::createOptions() {
    auto* options = new QWidget(this);
    m_random = option(QStringLiteral("Вопросы выводятся вразброс"), "CheckBoxRandom",
                      {QStringLiteral("Функция включает произвольный показ вопросов")}, options);
    m_description =
        option(QStringLiteral("Показывать описание теста тестируемому"), "CheckBoxDescription",
               {QStringLiteral("Перед запуском программы отображается окно с"),
                QStringLiteral("содержимым описания теста")},
               options);
    m_fullScreen = option(QStringLiteral("Полноэкранный режим"), "CheckBoxFullScreen",
                          {QStringLiteral("Тестировать в полноэкранном режиме. На экране"),
                           QStringLiteral("кроме формы теста ничего больше не будет видно")},
                          options);
    m_blockKeys =
        option(QStringLiteral("Блокировать системные сочетания клавиш"), "CheckBoxBlockKeys",
               {QStringLiteral("Блокирует сочетания клавиш такие, как Ctrl+Alt+Del, "),
                QStringLiteral("Alt+Tab... Не работает в NT!")},
               options);
    auto* column = new QVBoxLayout(options);
    column->setContentsMargins(0, 0, 0, 0);
    for (QCheckBox* box : {m_random, m_description, m_fullScreen, m_blockKeys})
        column->addWidget(box);
    return options;
}

QWidget* TestParametersDialog::createMaximum() {
    auto* maximum = new QWidget(this);
    auto* caption = new QLabel(QStringLiteral("Максимальное количество баллов за тест:"), maximum);
    caption->setToolTip(
        QStringList{QStringLiteral("Простой перерасчет всех максимальных баллов на каждой"),
                    QStringLiteral("странице, не учитывая сложность и структуру теста, "),
                    QStringLiteral("а также ограниченность показа страниц")}
            .join(QLatin1Char('\n')));
    m_maximum = panel("PanelMaximum", maximum);
    // Shows "?" until the author asks for a calculation, since the maximum is never worked out on
    // opening.
    m_maximum->setText(QStringLiteral("?"));
    m_calculate = new QPushButton(QStringLiteral("Рассчитать"), maximum);
    m_calculate->setObjectName(QStringLiteral("ButtonCalculate"));
    m_progress = new QProgressBar(maximum);
    m_progress->setObjectName(QStringLiteral("ProgressBar"));
    m_progress->hide();
    auto* row = new QHBoxLayout(maximum);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(caption);
    row->addWidget(m_maximum);
    row->addWidget(m_calculate);
    row->addWidget(m_progress, 1);
    return maximum;
}

// The boxes show the settings as they may be stored: a time limit without a
// final page, or a question limit without questions, shows off.
void TestParametersDialog::fill(const TestParameters& stored) {
    // Normalizes the stored values first, so a time limit without a final page, or a question
    // limit with no questions, is shown as off.
    const TestParameters parameters =
        storableTestParameters(stored, m_context.finalPage, m_context.questions);
    m_name->setText(parameters.NameOfTest);
    m_comment->setPlainText(shownComment(parameters.CommentOfTest));
    m_password = parameters.PasswordOfTest;
    m_editTest->setChecked(parameters.EditTest);
    m_runTest->setChecked(parameters.RunTest);
    showPassword();

    m_timeCheck->setChecked(parameters.TestTimeCheck);
    // The time limit moves the respondent to the final page, so it can be turned on only when one
    // exists.
    m_timeCheck->setEnabled(m_context.finalPage);
    m_minutes->setValue(parameters.TestTimeMin);
    m_seconds->setValue(parameters.TestTimeSec);
    m_minutes->setEnabled(parameters.TestTimeCheck);
    m_seconds->setEnabled(parameters.TestTimeCheck);

    m_limitCheck->setChecked(parameters.LimitQCheck);
    m_limitCheck->setEnabled(m_context.questions > 0);
    m_questions->setText(QString::number(m_context.questions));
    // The maximum must be set before the value, or setValue would clamp the stored limit to the
    // old maximum of 1. With no questions the maximum stays 1 and the box is disabled.
    m_limit->setMaximum(qMax(1, m_context.questions));
    m_limit->setValue(parameters.LimitQ);
    m_limit->setEnabled(parameters.LimitQCheck);

    m_random->setChecked(parameters.TestRandom);
    m_description->setChecked(parameters.DescriptionCheck);
    m_fullScreen->setChecked(parameters.TestFullScreen);
    m_blockKeys->setChecked(parameters.BlockSystemKeyboard);
}

void TestParametersDialog::showPassword() {
    // An empty password counts as no password: the button offers to set one and the two protection
    // flags cannot be ticked.
    const bool set = !m_password.isEmpty();
    m_passwordButton->setText(set ? kChangePassword : kSetPassword);
    QPalette palette = m_passwordButton->palette();
    palette.setColor(QPalette::ButtonText, set ? Qt::red : Qt::black);
    m_passwordButton->setPalette(palette);
    m_editTest->setEnabled(set);
    m_runTest->setEnabled(set);
}

void TestParametersDialog::changePassword() {
    const std::optional<QString> changed =
        zl::changePassword(m_context.askPassword, this, m_password);
    // No value means the author cancelled, so the current password and flags stay as they are.
    if (!changed)
        return;
    m_password = *changed;
    // Clearing the password also clears both flags, so no protection flag is left on without a
    // password.
    if (m_password.isEmpty()) {
        m_editTest->setChecked(false);
        m_runTest->setChecked(false);
    }
    showPassword();
}

void TestParametersDialog::calculateMaximum() {
    // The button is hidden while the progress bar stands in its place, and comes back only through
    // the progress bar hiding at the end.
    m_calculate->hide();
    // The range runs to the context's page count, which the progress callback reports against page
    // by page before a final call with 0.
    m_progress->setRange(0, m_context.pageCount);
    m_progress->setValue(0);
    m_progress->show();
    TestMaximumOptions options;
    // Uses the random and limit options as ticked in the dialog now, not as they were stored.
    options.randomOrder = m_random->isChecked();
    if (m_limitCheck->isChecked())
        options.limit = m_limit->value();
    options.progress = [this](int page) { m_progress->setValue(page); };
    // Without a calculator in the context the maximum shown is 0.
    const qint64 maximum = m_context.testMaximum ? m_context.testMaximum(options) : 0;
    m_maximum->setText(QString::number(maximum));
    m_progress->hide();
}

void TestParametersDialog::keepCommentWithinLimit() {
    const QString text = m_comment->toPlainText();
    // setPlainText below fires textChanged again, but the cut text is within the limit, so that
    // second call returns here.
    if (text.size() <= kMaxTestCommentLength)
        return;
    // The cursor position is read before setPlainText replaces the text and is clamped to the new
    // end. Example: limit 1000, a paste leaves 1010 characters with the cursor at 1005, so the
    // text is cut to 1000 and the cursor put at 1000.
    const int position = qMin(m_comment->textCursor().position(), kMaxTestCommentLength);
    m_comment->setPlainText(text.left(kMaxTestCommentLength));
    QTextCursor cursor = m_comment->textCursor();
    cursor.setPosition(position);
    m_comment->setTextCursor(cursor);
}

TestParameters TestParametersDialog::parameters() const {
    TestParameters parameters;
    parameters.NameOfTest = m_name->text();
    parameters.CommentOfTest = storedComment(m_comment->toPlainText());
    parameters.PasswordOfTest = m_password;
    parameters.EditTest = m_editTest->isChecked();
    parameters.RunTest = m_runTest->isChecked();
    parameters.TestTimeCheck = m_timeCheck->isChecked();
    parameters.TestTimeMin = m_minutes->value();
    parameters.TestTimeSec = m_seconds->value();
    parameters.LimitQCheck = m_limitCheck->isChecked();
    parameters.LimitQ = m_limit->value();
    parameters.TestRandom = m_random->isChecked();
    parameters.DescriptionCheck = m_description->isChecked();
    parameters.TestFullScreen = m_fullScreen->isChecked();
    parameters.BlockSystemKeyboard = m_blockKeys->isChecked();
    // The result passes through the same normalization as fill, so a limit the context cannot
    // support is never returned as on.
    return storableTestParameters(parameters, m_context.finalPage, m_context.questions);
}

} // namespace zl
