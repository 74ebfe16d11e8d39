#pragma once

#include "engine/calculate.hpp"
#include "engine/controls.hpp"

#include <QMetaType>
#include <QString>
#include <QTest>

#include <array>
#include <string>

namespace tavrel {

// How QCOMPARE shows an outcome when two differ: it finds this overload by
// argument-dependent lookup. Qt Test frees the text with delete[].
inline char* toString(const Outcome& outcome) { return qstrdup(describe(outcome).c_str()); }

} // namespace tavrel

Q_DECLARE_METATYPE(tavrel::Outcome)

namespace tavrel::test {

// Data-driven tests of Calculate describe the window by six columns named
// after the controls, in the order of EntryControls (the order the window
// shows them), and the outcome expected of that row.
inline void addEntryColumns() {
    for (const EntryControl& control : EntryControls) {
        QTest::addColumn<QString>(control.name.data()); // kept, not copied: a literal's
    }
    QTest::addColumn<Outcome>("expected");
}

// Calculate on the six texts of the current row.
inline Outcome calculateRow() {
    EntryTexts texts;
    for (const EntryControl& control : EntryControls) {
        texts.at(indexOf(control.control)) =
            static_cast<QString*>(QTest::qData(control.name.data(), qMetaTypeId<QString>()))->toStdString();
    }
    return calculate(Entries(texts));
}

} // namespace tavrel::test
