#ifndef BITROWS_H
#define BITROWS_H

#include <QtGlobal>

#include <bit>

// Calls paint(x, i) for each set bit of a row of words, x its column (bit 0 of the first word is
// column 0) and i its number among them.
template<typename Paint>
void forEachBit(const quint64 *words, int wordCount, Paint paint)
{
    qsizetype next = 0;
    for (int word = 0; word < wordCount; ++word) {
        for (quint64 bits = words[word]; bits; bits &= bits - 1)
            paint(word * 64 + std::countr_zero(bits), next++);
    }
}

#endif // BITROWS_H
