#pragma once

#include "components/storage/scorecondition.h"
#include "components/storage/storedproperty.h"

namespace zl::stored {

// The keys of a display condition, for a class C with scoreCondition() and
// setScoreCondition(); each class puts them where its section holds them.
template <class C> struct ConditionKeys {
    template <class T> static auto get(T ScoreCondition::*field) {
        return fieldGetter<C>(&C::scoreCondition, field);
    }
    template <class T> static auto set(T ScoreCondition::*field) {
        return fieldSetter<C>(&C::scoreCondition, &C::setScoreCondition, field);
    }

    // The file counts the kinds of condition from 1.
    static StoredProperty typeCondition(int absentCode) {
        const QList<std::pair<int, int>> kinds{{1, ScoreCondition::kEquals},
                                               {2, ScoreCondition::kBetween}};
        return code<C>(QStringLiteral("TypeCondition"), absentCode, kinds,
                       get(&ScoreCondition::typeCondition), set(&ScoreCondition::typeCondition));
    }
    static StoredProperty condition1() {
        return integer<C>(QStringLiteral("Condition1"), 0, get(&ScoreCondition::condition1),
                          set(&ScoreCondition::condition1));
    }
    static StoredProperty condition2(int absent) {
        return integer<C>(QStringLiteral("Condition2"), absent, get(&ScoreCondition::condition2),
                          set(&ScoreCondition::condition2));
    }
    static StoredProperty percents() {
        return boolean<C>(QStringLiteral("Percents"), true, get(&ScoreCondition::percents),
                          set(&ScoreCondition::percents));
    }
};

} // namespace zl::stored
