#pragma once

#include "components/storage/storedproperty.h"
#include "project/files/pagefile.h"
#include "project/model/actionmodel.h"

#include <QStringList>

namespace zl {

// An ordered list of action strings ("Back", "Next", "Goto...", "Play...",
// "Run_...", "Show..."), with the flag that forbids coming back to the page
// and the page that every "Goto" of the list jumps to.
struct ActionList {
    static constexpr int kSlots = kActionSlots;
    static constexpr int kMaxActions = zl::kMaxActions;

    QStringList actions;
    bool backLimit = true; // "Не возвращаться"
    int tag = 0;           // the jump target, 0 when never set

    int count() const { return int(actions.size()); }
    // A count read from a file: the list keeps that many entries, at most
    // its ten slots, each empty until its key is read.
    void setCount(int count);

    bool operator==(const ActionList&) const = default;
};

namespace stored {

// The four keys of an action list, by the names `<count>`, `<backLimit>`,
// `<tag>` and `<action>1`...; each class puts them where its section holds
// them. `get` gives the list, `set` replaces it.
template <class C, class Get, class Set> struct ActionKeys {
    Get get;
    Set set;

    template <class Field> auto fieldGet(Field ActionList::*field) const {
        return fieldGetter<C>(get, field);
    }
    template <class Field> auto fieldSet(Field ActionList::*field) const {
        return fieldSetter<C>(get, set, field);
    }

    StoredProperty count(const QString& key) const {
        auto getList = get;
        auto setList = set;
        return integer<C>(
            key, 0,
            [getList](const C& component) { return std::invoke(getList, component).count(); },
            [getList, setList](C& component, int count) {
                ActionList list = std::invoke(getList, component);
                list.setCount(count);
                std::invoke(setList, component, list);
            });
    }
    StoredProperty backLimit(const QString& key) const {
        return boolean<C>(key, true, fieldGet(&ActionList::backLimit),
                          fieldSet(&ActionList::backLimit));
    }
    StoredProperty tag(const QString& key) const {
        return integer<C>(key, 0, fieldGet(&ActionList::tag), fieldSet(&ActionList::tag));
    }
    StoredProperty actions(const QString& keyPrefix) const {
        return numbered<C>(keyPrefix, fieldGet(&ActionList::actions),
                           fieldSet(&ActionList::actions));
    }
};

template <class C, class Get, class Set> ActionKeys<C, Get, Set> actionKeys(Get get, Set set) {
    return {get, set};
}

} // namespace stored

} // namespace zl
