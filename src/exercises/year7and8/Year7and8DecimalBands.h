#pragma once
// The item bands of the decimal exercises. A question generator, its choice builder and
// its worked solution each test the item number anew; these functions are that one test,
// so the three always agree on the numbers of a question.
#include <QVector>

namespace Year7and8DecimalBands {

// "QDEC7": the decimal places of both numbers, 1 to 4. Items 1 to 16 climb in bands
// ending at items 8, 11, 13 and 16; above them the places cycle with the item mod 4.
int SamePlaces(int i);

// "QDEC8": band 1 to 5 (two terms up to band 3, three in band 4, four in band 5). Items 1
// to 15 in bands of three; above them by the item mod 5.
int AdditionBand(int i);
// The terms of an addition band from the drawn numbers, in the order the question shows
// them.
QVector<double> AdditionTerms(int band, int y, int z, int u, int v);

// "QDEC9": band 1 to 6. Items 1 to 21 (the first band six items, the others three);
// above them by the item mod 7.
int SubtractionBand(int i);
// The first and second numbers of a subtraction band.
double Minuend(int band, int y, int z);
double Subtrahend(int band, int z);

// "QDEC14": the decimal places of the two factors.
struct FactorPlaces {
    int first;
    int second;
};
FactorPlaces ProductPlaces(int i);

// "QDEC15": the petrol problem at items 1, 6, 11, ...; the food problem otherwise.
bool PetrolProblem(int i);

double TenTo(int exponent);

} // namespace Year7and8DecimalBands
