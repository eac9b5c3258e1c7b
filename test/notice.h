#pragma once

#include <QString>

class QWidget;

// The refusals of the test's buttons. Each text ends in four spaces, as the
// pupils have always seen it.
namespace Notice {
inline const QString title = QStringLiteral("Внимание!");
inline const QString pressStart = QStringLiteral("Нажмите кнопку НАЧАТЬ ТЕСТ    ");
inline const QString pressCheck = QStringLiteral("Нажмите кнопку ПРОВЕРИТЬ    ");
inline const QString enterAnswer = QStringLiteral("Введите ответ    ");

// A modal information box with one OK button; returns when it is closed.
void show(QWidget *parent, const QString &text);
} // namespace Notice
