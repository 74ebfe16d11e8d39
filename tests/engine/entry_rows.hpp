#pragma once

#include "engine/calculate.hpp"

#include <QMetaType>
#include <QString>
#include <QTest>

#include <string>

namespace tavrel {

// How QCOMPARE shows an outcome when two differ: it finds this overload by
// argument-dependent lookup. Qt Test frees the text with delete[].
inline char* toString(const Outcome& outcome) { return qstrdup(describe(outcome).c_str()); }

} // namespace tavrel

Q_DECLARE_METATYPE(tavrel::Outcome)

namespace tavrel::test {

// Data-driven tests of Calculate describe the window by six columns named
// after the controls, in the order the window shows them, and the outcome
// expected of that row.
inline void addEntryColumns() {
    QTest::addColumn<QString>("ScaleIn");
    QTest::addColumn<QString>("ScaleOut");
    QTest::addColumn<QString>("ValueIn");
    QTest::addColumn<QString>("UnitsIn");
    QTest::addColumn<QString>("ValueOut");
    QTest::addColumn<QString>("UnitsOut");
    QTest::addColumn<Outcome>("expected");
}

// Calculate on the six texts of the current row.
inline Outcome calculateRow() {
    const auto fetch = [](const char* column) {
        return static_cast<QString*>(QTest::qData(column, qMetaTypeId<QString>()))->toStdString();
    };
    const std::string scaleIn = fetch("ScaleIn");
    const std::string scaleOut = fetch("ScaleOut");
    const std::string valueIn = fetch("ValueIn");
    const std::string unitsIn = fetch("UnitsIn");
    const std::string valueOut = fetch("ValueOut");
    const std::string unitsOut = fetch("UnitsOut");
    return calculate({.scaleIn = scaleIn,
                      .scaleOut = scaleOut,
                      .unitsIn = unitsIn,
                      .unitsOut = unitsOut,
                      .valueIn = valueIn,
                      .valueOut = valueOut});
}

} // namespace tavrel::test
