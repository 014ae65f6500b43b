#pragma once
// Shared by the snapshot programs: writes a widget as it is drawn to
// <dir>/<name>.png and says so.

#include <QString>
#include <QTest>
#include <QWidget>

#include <iostream>

inline void save_snapshot(QWidget* widget, const QString& dir, const char* name) {
    QTest::qWait(100);  // let pending paints land
    const QString path = dir + "/" + name + ".png";
    widget->grab().save(path);
    std::cout << "wrote " << path.toStdString() << std::endl;
}
