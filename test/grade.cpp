#include "test/grade.h"

#include <array>

namespace {

struct Band {
    double lowestPercent;
    int grade;
};

// Tested in this order; each bound belongs to the band that starts there.
constexpr std::array<Band, 3> gradeThresholds{{{83, 5}, {66, 4}, {50, 3}}};
constexpr int lowestGrade = 2;

} // namespace

int gradeFor(double correctPercent)
{
    for (const Band &band : gradeThresholds) {
        if (correctPercent >= band.lowestPercent)
            return band.grade;
    }
    return lowestGrade;
}

QString gradeText(int questionNumber, int errorCount)
{
    // Over the questions reached, not over all 30.
    const double correctPercent = double(questionNumber - errorCount) / double(questionNumber) * 100;
    return QStringLiteral("Ваша оценка: %1").arg(gradeFor(correctPercent));
}
