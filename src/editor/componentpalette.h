/*
 * Holds one constant table of the 21 component tools in palette order. Each row ties the class
 * name stored in page files to the palette button's object name, the button hint, and the entry's
 * submenu and text under "Компоненты". The menu text can differ from the hint, as for TNumber and
 * TFlash. The submenu does not follow the group: TMyPointer is in group 1 but under "Надписи".
 */
#pragma once

#include <QString>
#include <array>

namespace zl {

// One component tool: its palette button and its entry under "Компоненты".
struct PaletteTool {
    // Must match the stored class name exactly for a page file's component to map to its tool.
    const char* typeName;   // the class name, as page files store it
    // Lookups by object name must use these strings exactly as spelled.
    const char* buttonName; // object name of the palette button
    const char16_t* hint;
    const char16_t* submenu; // "Надписи", "Ответы" or "Разное"
    const char16_t* menuText;
    // Values run from 0 to 3 and never fall along the table, so each group is one contiguous run
    // of buttons.
    int group; // the palette separates groups with spacers
};

// The 21 tools in palette order.
inline constexpr std::array<PaletteTool, 21> kPaletteTools{{
    {"TTextLabel", "ToolButtonLabel", u"Надпись", u"Надписи", u"Надпись", 0},
    {"TImageLabel", "ToolButtonImageLabel", u"Рисунок", u"Надписи", u"Рисунок", 0},
    {"TFormula", "ToolButtonFormula", u"Формула", u"Надписи", u"Формула", 0},
    {"TExtTextLabel", "ToolButtonFlashLabel", u"Мигающая надпись", u"Надписи", u"Мигающая надпись", 0},
    {"TScrollTextLabel", "ToolButtonScroolText", u"Бегущая надпись", u"Надписи", u"Бегущая надпись", 0},
    {"TTextAnswer", "ToolButtonTextAnswer", u"Ответ", u"Ответы", u"Ответ", 1},
    {"TImageAnswer", "ToolButtonImageAnswer", u"Ответ-рисунок", u"Ответы", u"Ответ-рисунок", 1},
    {"TFormulaAnswer", "ToolButtonFormulaAnswer", u"Ответ-формула", u"Ответы", u"Ответ-формула", 1},
    {"TEditAnswer", "ToolButtonEditAnswer", u"Редактируемый ответ", u"Ответы", u"Редактируемый ответ", 1},
    {"TChecked", "ToolButtonChecked", u"Выборочная группа", u"Ответы", u"Выборочная группа", 1},
    {"TNumber", "ToolButtonNumber", u"Нумерованный выбор", u"Ответы", u"Нумерованная группа", 1},
    {"TMyPointer", "ToolButtonPointer", u"Указатель", u"Надписи", u"Указатель", 1},
    {"TQTimer", "ToolButtonTimer", u"Таймер", u"Разное", u"Таймер", 2},
    {"TAnchor", "ToolButtonAnchor", u"Якорь", u"Разное", u"Якорь", 2},
    {"TDescription", "ToolButtonDescription", u"Описание", u"Разное", u"Описание", 2},
    {"TGroup", "ToolButtonGroup", u"Группировка", u"Разное", u"Группировка", 2},
    {"TUniversalButton", "ToolButtonUniversal", u"Универсальная кнопка", u"Разное", u"Универсальная кнопка", 2},
    {"TExcel", "ToolButtonExcel", u"Лист Excel", u"Разное", u"Лист Excel", 3},
    {"TMyBevel", "ToolButtonBevel", u"Рамка", u"Разное", u"Рамка", 3},
    {"TInput", "ToolButtonInput", u"Поле ввода", u"Разное", u"Поле ввода", 3},
    {"TFlash", "ToolButtonFlash", u"Флэш анимация", u"Разное", u"Флэш", 3},
}};

} // namespace zl
