/*
 * Handles the action strings of page components. Each string is a four-character keyword followed
 * by its parameter; parseAction splits it and actionString builds it. Jump targets are page
 * numbers kept in Tag keys of a page's struct ini, and targetLabel names a page for display, which
 * is the label Goto entries carry. When pages move or are deleted, a PageRenumbering from old to
 * new numbers is built and mapTargets rewrites the Tag keys. relabelGotos rewrites the Goto texts
 * to the labels the project now gives.
 */
#include "project/model/actionmodel.h"

#include "platform/inifile.h"
#include "project/files/pagefile.h"
#include "project/model/pagekinds.h"
#include "project/model/project.h"

#include <QFileInfo>

namespace zl {
namespace {

struct KeywordEntry {
    ActionKind kind;
    QLatin1StringView keyword;
};

// Every keyword is exactly kKeywordLength characters long, which is why Run carries a trailing
// underscore.
constexpr KeywordEntry kKeywords[] = {
    {ActionKind::Back, QLatin1StringView("Back")}, {ActionKind::Next, QLatin1StringView("Next")},
    {ActionKind::Goto, QLatin1StringView("Goto")}, {ActionKind::Play, QLatin1StringView("Play")},
    {ActionKind::Run, QLatin1StringView("Run_")},  {ActionKind::Show, QLatin1StringView("Show")},
};

constexpr int kKeywordLength = 4;

// The keys of one action list in its owner's section.
struct ListKeys {
    QLatin1StringView tag;
    QLatin1StringView count;
    QLatin1StringView action; // followed by 1..count
};

constexpr ListKeys kOwnList{QLatin1StringView("Tag"), QLatin1StringView("ActionCount"),
                            QLatin1StringView("Action")};
constexpr ListKeys kRightList{QLatin1StringView("TagRight"), QLatin1StringView("ActionCountRight"),
                              QLatin1StringView("ActionRight")};
constexpr ListKeys kWrongList{QLatin1StringView("TagWrong"), QLatin1StringView("ActionCountWrong"),
                              QLatin1StringView("ActionWrong")};

// The component types of a page file that own action lists.
struct ListOwner {
    QLatin1StringView typeName;
    QList<ListKeys> lists;
};

// Component types not listed here own no action list. TChecked and TNumber own two, each with its
// own count, entries and target key.
const QList<ListOwner>& listOwners() {
    static const QList<ListOwner> owners = {
        {QLatin1StringView("TTextAnswer"), {kOwnList}},
        {QLatin1StringView("TImageAnswer"), {kOwnList}},
        {QLatin1StringView("TFormulaAnswer"), {kOwnList}},
        {QLatin1StringView("TQTimer"), {kOwnList}},
        {QLatin1StringView("TUniversalButton"), {kOwnList}},
        {QLatin1StringView("TChecked"), {kRightList, kWrongList}},
        {QLatin1StringView("TNumber"), {kRightList, kWrongList}},
    };
    return owners;
}

QList<ListKeys> actionListsOf(const QString& typeName) {
    for (const ListOwner& owner : listOwners()) {
        if (owner.typeName == typeName)
            return owner.lists;
    }
    return {};
}

// Each list's target, and `Tag`, where a choice group keeps the target
// chosen last as well.
QList<QLatin1StringView> targetKeysOf(const QString& typeName) {
    const QList<ListKeys> lists = actionListsOf(typeName);
    if (lists.isEmpty())
        return {};
    // Tag always comes first, then each list's own tag once. TChecked gives Tag, TagRight and
    // TagWrong; TTextAnswer gives Tag only; an unlisted type gives nothing.
    QList<QLatin1StringView> keys{kOwnList.tag};
    for (const ListKeys& list : lists) {
        if (!keys.contains(list.tag))
            keys.append(list.tag);
    }
    return keys;
}

// Rewrites the "Goto" entries of one list of the section that no longer
// name its target as the project now labels it.
bool relabelList(IniFile& ini, const QString& section, const ListKeys& keys,
                 const Project& project) {
    const int count = actionSlotsFor(ini.readInteger(section, keys.count, 0));
    QStringList actions;
    for (int k = 1; k <= count; ++k)
        actions.append(ini.readString(section, keys.action + QString::number(k)));
    const QStringList relabelled =
        relabelGotos(project, actions, ini.readInteger(section, keys.tag, 0));
    // relabelGotos returns a list of the same length, giving every Goto the label of the list's
    // own tag key. The entries are compared pairwise and only the differing ones are rewritten, so
    // the result tells whether anything changed.
    bool changed = false;
    for (int k = 1; k <= count; ++k) {
        if (relabelled[k - 1] == actions[k - 1])
            continue;
        ini.writeString(section, keys.action + QString::number(k), relabelled[k - 1]);
        changed = true;
    }
    return changed;
}

bool mapKey(IniFile& ini, const QString& section, const QString& key,
            const std::function<int(int)>& newTarget) {
    // An absent key stays absent rather than being written as 0, and an unchanged value is not
    // rewritten.
    if (!ini.valueExists(section, key))
        return false;
    const int target = ini.readInteger(section, key, 0);
    const int mapped = newTarget(target);
    if (mapped == target)
        return false;
    ini.writeInteger(section, key, mapped);
    return true;
}

} // namespace

Action parseAction(const QString& text) {
    const QStringView keyword = QStringView(text).left(kKeywordLength);
    for (const KeywordEntry& entry : kKeywords) {
        // The match is case-sensitive and needs at least four characters. "Playa.wav" gives Play
        // with "a.wav"; "Go" or "goto5" gives Unknown with the whole text.
        if (text.size() >= kKeywordLength && keyword == entry.keyword)
            return {entry.kind, text.mid(kKeywordLength)};
    }
    return {ActionKind::Unknown, text};
}

QString actionString(ActionKind kind, const QString& parameter) {
    for (const KeywordEntry& entry : kKeywords) {
        if (entry.kind == kind)
            return entry.keyword + parameter;
    }
    // Unknown is not in the table, so its string is the parameter alone. This matches the whole
    // text that parseAction keeps for it.
    return parameter;
}

QString actionDescription(const QString& text, bool justAdded) {
    const Action action = parseAction(text);
    switch (action.kind) {
    // Only Back's text depends on justAdded.
    case ActionKind::Back:
        return justAdded ? QStringLiteral("Перейти к предыдущей странице")
                         : QStringLiteral("Перейти к предыдущему вопросу");
    case ActionKind::Next:
        return QStringLiteral("Перейти к следующему вопросу");
    case ActionKind::Goto:
        return QStringLiteral("Перейти к ") + action.parameter;
    case ActionKind::Play:
        return QStringLiteral("Проиграть файл мультимедиа: ") +
               QFileInfo(action.parameter).fileName();
    case ActionKind::Run:
        return QStringLiteral("Выполнить команду: ") + action.parameter;
    case ActionKind::Show:
        return QStringLiteral("Показать сообщение: ") + action.parameter;
    case ActionKind::Unknown:
        break;
    }
    return text;
}

QString withBareSoundName(const QString& text) {
    const Action action = parseAction(text);
    if (action.kind != ActionKind::Play)
        return text;
    // A Play entry naming "C:/media/a.wav" becomes "Playa.wav"; other kinds are returned
    // unchanged.
    return actionString(ActionKind::Play, QFileInfo(action.parameter).fileName());
}

QString targetLabel(const Project& project, int page) {
    // The order of the checks decides the label. A final page is never labelled by its group, and
    // a page in a group gets the group's label even if it is a description or start page.
    if (isFinalPage(project, page))
        return QStringLiteral("финальной странице");
    if (const QuestionGroup* group = project.groupOf(page))
        return QStringLiteral("группе '") + group->Name + QLatin1Char('\'');
    if (isDescriptionPage(project, page))
        return QStringLiteral("описанию №") + QString::number(project.DisplayNumber(page));
    if (isStartPage(project, page))
        return QStringLiteral("стартовой странице");
    return QStringLiteral("вопросу №") + QString::number(project.DisplayNumber(page));
}

QList<JumpTarget> jumpTargets(const Project& project, int editedPage) {
    QList<JumpTarget> targets;
    QStringList labels;
    for (int page = 1; page <= project.Questions.Count; ++page) {
        if (page == editedPage)
            continue;
        const QString label = targetLabel(project, page);
        // Pages that share a label are listed once, under the lowest page number, so a group
        // appears as a single target.
        if (labels.contains(label))
            continue;
        labels.append(label);
        targets.append({label, page});
    }
    return targets;
}

bool holdsGoto(const QStringList& actions) {
    for (const QString& action : actions) {
        if (parseAction(action).kind == ActionKind::Goto)
            return true;
    }
    return false;
}

bool isValidTarget(const Project& project, int target) {
    return target >= 1 && target <= project.Questions.Count;
}

QStringList relabelGotos(const Project& project, const QStringList& actions, int target) {
    // A target outside 1..Count leaves the list as it is. Otherwise every Goto entry is rewritten
    // to the same label, since a list has one target.
    if (!isValidTarget(project, target))
        return actions;
    const QString label = targetLabel(project, target);
    QStringList relabelled = actions;
    for (QString& action : relabelled) {
        if (parseAction(action).kind == ActionKind::Goto)
            action = actionString(ActionKind::Goto, label);
    }
    return relabelled;
}

bool relabelGotos(IniFile& structIni, const Project& project) {
    // The Page section's own list is handled first, then every section whose Type owns lists.
    bool changed = relabelList(structIni, QStringLiteral("Page"), kOwnList, project);
    for (const QString& section : structIni.sections()) {
        const QString type = structIni.readString(section, QStringLiteral("Type"));
        for (const ListKeys& list : actionListsOf(type))
            changed |= relabelList(structIni, section, list, project);
    }
    return changed;
}

int remapTarget(int target, const PageRenumbering& newNumber) {
    // Zero, negative numbers and numbers past the table stay as they are; a deleted page maps to
    // 0.
    if (target <= 0 || target >= newNumber.size())
        return target;
    return newNumber[target];
}

PageRenumbering renumberingForMove(int count, int from, int to) {
    PageRenumbering newNumber(count + 1);
    for (int page = 1; page <= count; ++page) {
        int moved = page;
        // Example: count 5, from 2, to 4 maps pages 1 to 5 onto 1, 4, 2, 3, 5. Moving from 4 to 2
        // maps them onto 1, 3, 4, 2, 5.
        if (page == from)
            moved = to;
        else if (from < to && page > from && page <= to)
            moved = page - 1;
        else if (to < from && page >= to && page < from)
            moved = page + 1;
        newNumber[page] = moved;
    }
    return newNumber;
}

PageRenumbering renumberingForDelete(int count, int n) {
    PageRenumbering newNumber(count + 1);
    for (int page = 1; page <= count; ++page)
        newNumber[page] = page == n ? 0 : page > n ? page - 1 : page;
    return newNumber;
}

bool remapTargets(IniFile& structIni, const PageRenumbering& newNumber) {
    return mapTargets(structIni,
                      [&newNumber](int target) { return remapTarget(target, newNumber); });
}

bool mapTargets(IniFile& structIni, const std::function<int(int target)>& newTarget) {
    // The same walk as relabelGotos, over target keys instead of action entries.
    bool changed = mapKey(structIni, QStringLiteral("Page"), QStringLiteral("Tag"), newTarget);
    for (const QString& section : structIni.sections()) {
        const QString type = structIni.readString(section, QStringLiteral("Type"));
        for (QLatin1StringView key : targetKeysOf(type))
            changed |= mapKey(structIni, section, key, newTarget);
    }
    return changed;
}

bool mayHoldMovedTarget(const QByteArray& structIni, const PageRenumbering& newNumber) {
    const QByteArrayView bytes(structIni);
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        // Scans the raw text line by line. It returns true for any line whose key starts with
        // "tag" in any case and whose value is not a number, or is a number that remapTarget
        // changes. It looks at more keys than mapTargets visits, so true only means a change may
        // be needed.
        const QByteArrayView line = bytes.sliced(start, end - start).trimmed();
        start = end + 1;
        if (line.size() < 4 || qstrnicmp(line.data(), "tag", 3) != 0)
            continue;
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            continue;
        bool isNumber = false;
        const int target = line.sliced(equals + 1).trimmed().toInt(&isNumber);
        if (!isNumber || remapTarget(target, newNumber) != target)
            return true;
    }
    return false;
}

} // namespace zl
