#pragma once

#include <QString>
#include <array>

namespace zl {

// One component tool: its palette button and its entry under "Компоненты".
struct PaletteTool {
    const char* typeName;   // the class name, as page files store it
    const char* buttonName; // object name of the palette button
    const char16_t* hint;
    const char16_t* submenu; // "Надписи", "Ответы" or "Разное"
    const char16_t* menuText;
    int group;        // the palette separates groups with spacers
    const char* icon; // the program's own icon, drawn for this tool
};

// The 21 tools in palette order.
inline constexpr std::array<PaletteTool, 21> kPaletteTools{{
    {"TTextLabel", "ToolButtonLabel", u"Надпись", u"Надписи", u"Надпись", 0, "textlabel"},
    {"TImageLabel", "ToolButtonImageLabel", u"Рисунок", u"Надписи", u"Рисунок", 0, "imagelabel"},
    {"TFormula", "ToolButtonFormula", u"Формула", u"Надписи", u"Формула", 0, "formula"},
    {"TExtTextLabel", "ToolButtonFlashLabel", u"Мигающая надпись", u"Надписи", u"Мигающая надпись", 0, "exttextlabel"},
    {"TScrollTextLabel", "ToolButtonScroolText", u"Бегущая надпись", u"Надписи", u"Бегущая надпись", 0, "scrolltextlabel"},
    {"TTextAnswer", "ToolButtonTextAnswer", u"Ответ", u"Ответы", u"Ответ", 1, "textanswer"},
    {"TImageAnswer", "ToolButtonImageAnswer", u"Ответ-рисунок", u"Ответы", u"Ответ-рисунок", 1, "imageanswer"},
    {"TFormulaAnswer", "ToolButtonFormulaAnswer", u"Ответ-формула", u"Ответы", u"Ответ-формула", 1, "formulaanswer"},
    {"TEditAnswer", "ToolButtonEditAnswer", u"Редактируемый ответ", u"Ответы", u"Редактируемый ответ", 1, "editanswer"},
    {"TChecked", "ToolButtonChecked", u"Выборочная группа", u"Ответы", u"Выборочная группа", 1, "checked"},
    {"TNumber", "ToolButtonNumber", u"Нумерованный выбор", u"Ответы", u"Нумерованная группа", 1, "number"},
    {"TMyPointer", "ToolButtonPointer", u"Указатель", u"Надписи", u"Указатель", 1, "pointer"},
    {"TQTimer", "ToolButtonTimer", u"Таймер", u"Разное", u"Таймер", 2, "timer"},
    {"TAnchor", "ToolButtonAnchor", u"Якорь", u"Разное", u"Якорь", 2, "anchor"},
    {"TDescription", "ToolButtonDescription", u"Описание", u"Разное", u"Описание", 2, "description"},
    {"TGroup", "ToolButtonGroup", u"Группировка", u"Разное", u"Группировка", 2, "group"},
    {"TUniversalButton", "ToolButtonUniversal", u"Универсальная кнопка", u"Разное", u"Универсальная кнопка", 2, "universalbutton"},
    {"TExcel", "ToolButtonExcel", u"Лист Excel", u"Разное", u"Лист Excel", 3, "excel"},
    {"TMyBevel", "ToolButtonBevel", u"Рамка", u"Разное", u"Рамка", 3, "bevel"},
    {"TInput", "ToolButtonInput", u"Поле ввода", u"Разное", u"Поле ввода", 3, "input"},
    {"TFlash", "ToolButtonFlash", u"Флэш анимация", u"Разное", u"Флэш", 3, "flash"},
}};

} // namespace zl
