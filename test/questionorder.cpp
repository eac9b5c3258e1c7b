#include "test/questionorder.h"

#include <random>

namespace {

// A value in [0, 1) from 24 random bits: exact in a double, never 1.
double nextUnit(std::mt19937 &generator)
{
    return double(generator() >> 8) / double(1u << 24);
}

} // namespace

void QuestionOrder::draw(quint32 seed)
{
    std::mt19937 generator(seed);
    for (int position = 1; position <= QuestionBank::count; ++position) {
        float candidate = 0;
        bool taken = true;
        while (taken) {
            // floor(r * 30) + 1 is formed in double so that an r just below 1
            // stays 30; only the whole number is held in single precision.
            candidate = float(int(nextUnit(generator) * QuestionBank::count) + 1);
            taken = false;
            for (quint8 held : cells) {
                if (float(held) == candidate) {
                    taken = true;
                    break;
                }
            }
        }
        cells[std::size_t(position - 1)] = quint8(candidate);
    }
}
