#pragma once

#include "platform/fontspec.h"
#include "platform/wincolor.h"
#include "project/files/archiverunner.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace zl {

class IniFile;

// The editor's own settings, as held in Config/Config.INI: general editing
// defaults, window and toolbar places, and the default look of every
// component kind (the preference samples). A default-constructed object holds
// the value every key takes when it is missing from the file.
//
// The windows own these values while the program runs; this class is only
// the file side, so it stays free of widgets and can be tested on its own.
class ProgramSettings {
public:
    // The enumerations carry the codes the file stores.
    enum class Alignment { Left = 1, Right = 2, Center = 3 };
    enum class Layout { Top = 1, Center = 2, Bottom = 3 };
    enum class WindowState { Maximized = 1, Minimized = 2, Normal = 3 };
    enum class BevelShape {
        TopLine = 1,
        BottomLine = 2,
        Box = 3,
        Frame = 4,
        LeftLine = 5,
        RightLine = 6
    };
    enum class BevelStyle { Lowered = 1, Raised = 2 };

    // The eight toolbars of the main window, in the order they are read and
    // written; toolBarSection() names their sections.
    enum class ToolBar { Stroka, Program, Dop, Standart, Obj, Q, Comp, Redakt };
    static constexpr int kToolBarCount = 8;
    static QString toolBarSection(ToolBar toolBar);

    struct General {
        int minWidth = 10;
        int minHeight = 10;
        int defWidth = 100;
        int defHeight = 30;
        int delta = 5;
        int setka = 1;
        int ball = 10;
        int compress = 3; // 0..3; the file's default of 5 is clamped like any stored value
        bool doubleBuffered = false;
        int myPanelWidth = 505;
        int pageHeight = 273; // key MyPanelHeight
        int myPanelColor = wincolor::clBtnFace;
        bool konturs = false;     // CheckBoxKonturs
        bool showGrid = false;    // CheckBoxSetka
        bool bufferError = false; // CheckBoxBufferError
        bool tips = false;        // CheckBoxTips

        bool operator==(const General&) const = default;
    };

    // Main window bounds in the normal state, and its state. A missing state
    // is maximized; a state code the editor does not know is read as none,
    // and the window keeps the state it has.
    struct WindowPlacement {
        int width = 300;
        int height = 200;
        int top = 0;
        int left = 0;
        std::optional<WindowState> state = WindowState::Maximized;

        bool operator==(const WindowPlacement&) const = default;
    };

    // Place and visibility of a toolbar or of the object inspector.
    struct PanelPlace {
        bool visible = false;
        int top = 0;
        int left = 0;

        bool operator==(const PanelPlace&) const = default;
    };

    // Label, answer and universal button samples.
    struct LabelSample {
        QString caption;
        bool autoSize = false;
        bool wordWrap = false;
        bool transparent = false;
        Alignment alignment = Alignment::Left;
        Layout layout = Layout::Top;
        int color = wincolor::clBtnFace;
        FontSpec font;

        bool operator==(const LabelSample&) const = default;
    };

    struct FlashingLabelSample {
        LabelSample label;
        int interval = 500;
        int firstColor = wincolor::clBlack;
        int firstBackground = wincolor::clWhite;
        int secondColor = wincolor::clRed;
        int secondBackground = wincolor::clBlue;

        bool operator==(const FlashingLabelSample&) const = default;
    };

    // The running label's caption is the default running text, scrolled
    // through the sample rather than shown as its caption.
    struct RunningLabelSample {
        QString text;
        bool transparent = false;
        int color = wincolor::clBtnFace;
        FontSpec font;
        int interval = 100;

        bool operator==(const RunningLabelSample&) const = default;
    };

    struct PictureSample {
        bool autoSize = false;
        bool transparent = false;

        bool operator==(const PictureSample&) const = default;
    };

    struct BevelSample {
        BevelShape shape = BevelShape::BottomLine;
        BevelStyle style = BevelStyle::Lowered;

        bool operator==(const BevelSample&) const = default;
    };

    // Size of the text dialog; that dialog reads and writes it itself.
    struct TextDialogSize {
        int height = 200;
        int width = 400;

        bool operator==(const TextDialogSize&) const = default;
    };

    // Read by the compile dialog. The computer name stays in its stored,
    // enciphered form.
    struct TestGeneral {
        QString compName = QStringLiteral("COMP");
        bool soundLimit = false;
        bool showWait = false;

        bool operator==(const TestGeneral&) const = default;
    };

    // Zelanto
    QString dataBaseDir;
    // The password project files are packed with. Read when the file sets
    // it, never written: the player must be given the same value.
    QString archivePassword = kDefaultArchivePassword;

    General general;
    WindowPlacement window;

    LabelSample textLabel{.caption = QStringLiteral("Надпись"), .font = {}};
    FlashingLabelSample extTextLabel{
        .label = {.caption = QStringLiteral("Мигающая надпись"), .font = {}}};
    RunningLabelSample scrollTextLabel{.text = QStringLiteral("Бегущая надпись "), .font = {}};
    PictureSample imageLabel;
    PictureSample formula;
    LabelSample textAnswer{.caption = QStringLiteral("Надпись"), .font = {}};
    QStringList textAnswerActions;
    PictureSample imageAnswer;
    QStringList imageAnswerActions;
    PictureSample formulaAnswer;
    QStringList formulaAnswerActions;
    LabelSample universalButton{.caption = QStringLiteral("Надпись"), .font = {}};
    QStringList universalButtonActions;
    BevelSample bevel;
    FontSpec input;
    FontSpec editAnswer;

    PanelPlace inspector;
    std::array<PanelPlace, kToolBarCount> toolBars{};

    // The programs the three program buttons start; empty for the desktop's
    // own painting program, calculator and text editor.
    struct ExternalPrograms {
        QString paint;
        QString calculator;
        QString notepad;

        bool operator==(const ExternalPrograms&) const = default;
    };
    ExternalPrograms programs;

    // The program's addresses on the web (section Web), empty until set: the
    // commands that need one stay disabled while it is empty.
    struct Web {
        QString versionFile; // a plain-text file holding the newest build number
        QString newsPage;
        QString homePage;
        QString supportMail; // the authors' address for update requests

        bool operator==(const Web&) const = default;
    };
    Web web;

    TextDialogSize textDialog; // section InputText
    TestGeneral testGeneral;

    // The version the editor writes; any other version at start means a first
    // run or a damaged file.
    static constexpr int kVersion = 2;
    static QString firstRunMessage();

    PanelPlace& toolBar(ToolBar which) { return toolBars[int(which)]; }
    const PanelPlace& toolBar(ToolBar which) const { return toolBars[int(which)]; }

    // Reads every key, a missing or unreadable one taking its default.
    // Returns false when the file is not a settings file of this version, so
    // the caller can tell the user that the defaults are in use.
    bool read(const IniFile& ini);

    // Writes what the editor saves when it closes, in its order. Keys owned by
    // other windows (DataBaseDir, InputText, TestGeneral, ColontHeight) are
    // left as they stand in the file. While the window is maximized only its
    // state is written, so the stored normal bounds survive.
    void write(IniFile& ini) const;

    bool operator==(const ProgramSettings&) const = default;

    static TextDialogSize readTextDialogSize(const IniFile& ini);
    static void writeTextDialogSize(IniFile& ini, const TextDialogSize& size);
};

} // namespace zl
