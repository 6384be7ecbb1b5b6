#pragma once
// Year 7-8 generators of volumes. The topic's table (Year7and8Generators::Volumes(), in
// volumes_table.cpp) names each generator with the codes it serves; rows whose procedure
// is still to be written hold nullptr, and their codes are refused until it is.
#include "GeneratorTable.h"

namespace Year7and8Question {
// "QVOL15": the volume of a drawn block of unit cubes, by counting.
void QuestionVolumes15();
// "QVOL16": the volume of a cube from its side.
void QuestionVolumes16();
// "QVOL17": ten worded cuboid problems by item number, some converting units.
void QuestionVolumes17();
// "QVOL18": litres, millilitres and cubic centimetres in one another.
void QuestionVolumes18();
// "QVOL19": kilolitres, megalitres, litres and cubic centimetres in one another.
void QuestionVolumes19();
// "QVOL20": five worded problems of bottles, doses and mixing.
void QuestionVolumes20();
// "QVOL21": the capacity of a drawn container, of a petrol tank and of a car's engine.
void QuestionVolumes21();
} // namespace Year7and8Question

namespace Year7and8MultipleChoiceAnswers {
// Each builder works out the correct volume or capacity itself where its generator
// leaves x unset, and leaves x the correct choice's text (CAV20 templates 1, 3 and 4
// keep the number).
void CreateAnswersVolumes15();
void CreateAnswersVolumes16();
void CreateAnswersVolumes17();
void CreateAnswersVolumes18();
void CreateAnswersVolumes19();
void CreateAnswersVolumes20();
void CreateAnswersVolumes21();
} // namespace Year7and8MultipleChoiceAnswers

namespace Year7and8Answer {
void AnswerVolumes15();
// The cube and the cuboid of 16 and 17 are drawn beside the working.
void AnswerVolumes16();
void AnswerVolumes17();
void AnswerVolumes18();
void AnswerVolumes19();
void AnswerVolumes20();
// The petrol tanks of 21 are drawn beside the working.
void AnswerVolumes21();
} // namespace Year7and8Answer

namespace Year7and8Generators {
Generators::Table Volumes();
} // namespace Year7and8Generators
