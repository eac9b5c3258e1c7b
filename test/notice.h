#pragma once

#include <QString>

class QWidget;

// The refusals of the test's buttons. The four spaces that end each text
// belong to it.
namespace Notice {
inline const QString title = QStringLiteral("Внимание!");
inline const QString pressStart = QStringLiteral("Нажмите кнопку НАЧАТЬ ТЕСТ    ");
inline const QString pressCheck = QStringLiteral("Нажмите кнопку ПРОВЕРИТЬ    ");
inline const QString enterAnswer = QStringLiteral("Введите ответ    ");

// A modal information box with one OK button; returns when it is closed.
void show(QWidget *parent, const QString &text);
} // namespace Notice
