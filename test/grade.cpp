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

QString gradeText(int questionNumber, int errorCount)
{
    const double correctPercent = double(questionNumber - errorCount) / double(questionNumber) * 100;
    int grade = lowestGrade;
    for (const Band &band : gradeThresholds) {
        if (correctPercent >= band.lowestPercent) {
            grade = band.grade;
            break;
        }
    }
    return QStringLiteral("Ваша оценка: %1").arg(grade);
}
