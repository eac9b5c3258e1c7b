#pragma once

#include <QString>

// The grade on the 5-point school scale for the share of questions answered
// without error, in percent.
int gradeFor(double correctPercent);

// The grade line on the 5-point school scale for the questions reached
// (at least 2) and the errors among them.
QString gradeText(int questionNumber, int errorCount);
