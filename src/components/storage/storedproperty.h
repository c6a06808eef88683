#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <utility>
#include <vector>

namespace zl {

class Component;

// How a value is written to a page file.
enum class StoredKind {
    Boolean, // "1" / "0"
    Integer, // signed decimal
    Color,   // Windows colour value in signed decimal
    Text,    // plain or enciphered text
    Code,    // a number from the property's code table
    // Texts under the key followed by 1, 2, ...: as many as the list holds.
    // The list takes its length from a count key read before it.
    Numbered,
    // A file of the page folder: the key holds the component's index and the
    // extension that `get` gives; the file's bytes travel beside the section.
    Payload,
};

// One stored key of a component class. Each class declares its keys once, in
// the order the page file holds them; the page writer and reader, the
// clipboard and the inspector walk that declaration.
struct StoredProperty {
    QString key;
    StoredKind kind = StoredKind::Integer;
    // The value read when the key is missing, in its stored form (a file code
    // for Code, an enciphered text for enciphered Text).
    QVariant absent;
    // When not empty, the missing value comes from this program setting
    // instead of `absent`.
    QString absentSetting;
    bool enciphered = false;
    // Code kind: pairs of file code and the property's value. A value without
    // a code is not written; a code without a value leaves the property as it is.
    QList<std::pair<int, int>> codes;
    // Written for the player, never read back.
    bool writeOnly = false;
    // Left out of the file while the value is the missing value.
    bool onlyWhenSet = false;

    // Integers, booleans, colours and codes travel as int, texts as QString.
    std::function<QVariant(const Component&)> get;
    std::function<void(Component&, const QVariant&)> set;
    // Payload kind: the file's bytes, and taking them back with the file's
    // name; false when they are not a file the component can show.
    std::function<QByteArray(const Component&)> savePayload;
    std::function<bool(Component&, const QString&, const QByteArray&)> loadPayload;

    // The declaration whose missing value is a program setting.
    StoredProperty absentFromSetting(const QString& setting) const {
        StoredProperty copy = *this;
        copy.absentSetting = setting;
        return copy;
    }
    StoredProperty neverRead() const {
        StoredProperty copy = *this;
        copy.writeOnly = true;
        return copy;
    }
    StoredProperty writtenWhenSet() const {
        StoredProperty copy = *this;
        copy.onlyWhenSet = true;
        return copy;
    }
};

using PropertyList = std::vector<StoredProperty>;

namespace stored {

// Builders for a class C. `get` is called with a const C& and `set` with a C&
// and the value, so member functions and lambdas both serve.
template <class C, class Get, class Set>
StoredProperty number(const QString& key, StoredKind kind, int absent, Get get, Set set) {
    StoredProperty property;
    property.key = key;
    property.kind = kind;
    property.absent = absent;
    property.get = [get](const Component& component) {
        return QVariant(static_cast<int>(std::invoke(get, static_cast<const C&>(component))));
    };
    property.set = [set](Component& component, const QVariant& value) {
        using Value = std::invoke_result_t<Get, const C&>;
        std::invoke(set, static_cast<C&>(component), static_cast<Value>(value.toInt()));
    };
    return property;
}

template <class C, class Get, class Set>
StoredProperty boolean(const QString& key, bool absent, Get get, Set set) {
    return number<C>(key, StoredKind::Boolean, absent ? 1 : 0, get, set);
}

template <class C, class Get, class Set>
StoredProperty integer(const QString& key, int absent, Get get, Set set) {
    return number<C>(key, StoredKind::Integer, absent, get, set);
}

template <class C, class Get, class Set>
StoredProperty color(const QString& key, int absent, Get get, Set set) {
    return number<C>(key, StoredKind::Color, absent, get, set);
}

// An enumeration stored through its code table; `absentCode` is a file code.
template <class C, class Get, class Set>
StoredProperty code(const QString& key, int absentCode, QList<std::pair<int, int>> codes, Get get,
                    Set set) {
    StoredProperty property = number<C>(key, StoredKind::Code, absentCode, get, set);
    property.codes = std::move(codes);
    return property;
}

template <class C, class Get, class Set>
StoredProperty text(const QString& key, const QString& absent, bool enciphered, Get get, Set set) {
    StoredProperty property;
    property.key = key;
    property.kind = StoredKind::Text;
    property.absent = absent;
    property.enciphered = enciphered;
    property.get = [get](const Component& component) {
        return QVariant(QString(std::invoke(get, static_cast<const C&>(component))));
    };
    property.set = [set](Component& component, const QVariant& value) {
        std::invoke(set, static_cast<C&>(component), value.toString());
    };
    return property;
}

// A list of texts stored under numbered keys (`Action1`, `Action2`, ...).
template <class C, class Get, class Set>
StoredProperty numbered(const QString& keyPrefix, Get get, Set set) {
    StoredProperty property;
    property.key = keyPrefix;
    property.kind = StoredKind::Numbered;
    property.get = [get](const Component& component) {
        return QVariant(QStringList(std::invoke(get, static_cast<const C&>(component))));
    };
    property.set = [set](Component& component, const QVariant& value) {
        std::invoke(set, static_cast<C&>(component), value.toStringList());
    };
    return property;
}

// A payload file: `extension` gives the file's extension (".bmp"), `save`
// its bytes, `load` takes the file's name and bytes back. A component whose
// payload is empty stores neither key nor file.
template <class C, class Extension, class Save, class Load>
StoredProperty payload(const QString& key, Extension extension, Save save, Load load) {
    StoredProperty property;
    property.key = key;
    property.kind = StoredKind::Payload;
    property.get = [extension](const Component& component) {
        return QVariant(QString(std::invoke(extension, static_cast<const C&>(component))));
    };
    property.savePayload = [save](const Component& component) {
        return QByteArray(std::invoke(save, static_cast<const C&>(component)));
    };
    property.loadPayload = [load](Component& component, const QString& name,
                                  const QByteArray& bytes) {
        return bool(std::invoke(load, static_cast<C&>(component), name, bytes));
    };
    return property;
}

// Reads one field of a property whose value is a struct.
template <class C, class Get, class S, class T> auto fieldGetter(Get get, T S::*field) {
    return [get, field](const C& component) { return std::invoke(get, component).*field; };
}

// Changes one field of a struct-valued property through its setter.
template <class C, class Get, class Set, class S, class T>
auto fieldSetter(Get get, Set set, T S::*field) {
    return [get, set, field](C& component, T value) {
        S whole = std::invoke(get, component);
        whole.*field = value;
        std::invoke(set, component, whole);
    };
}

// Joins the groups of keys that a class declares, in order.
PropertyList join(std::initializer_list<PropertyList> groups);

} // namespace stored

} // namespace zl
