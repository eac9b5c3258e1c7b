#pragma once

#include "test/questionbank.h"

#include <QtGlobal>

#include <array>

// The question ids of one test in the order they are asked; position p
// (1..30) is element p - 1. Every cell is 0 until the order is drawn.
class QuestionOrder
{
public:
    quint8 at(int position) const { return cells[std::size_t(position - 1)]; }
    bool isDrawn() const { return at(1) != 0; }

    // Fills position after position: a candidate drawn uniformly from 1..30
    // is drawn again while any position already holds it.
    void draw(quint32 seed);

private:
    std::array<quint8, QuestionBank::count> cells{};
};
