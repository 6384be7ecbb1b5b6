#pragma once
// The choice builders that are one call of the generic builders (CAAIA, CreateAnswersALLX)
// with the question's own values, each followed by its finishing step. Their table rows
// name the calls they make.

namespace GenericChoices {

void ChoicesCAG21();
void ChoicesCAWHO3();
void ChoicesAroundY();
void ChoicesAroundXBy1();
void ChoicesAroundXBy5();
void ChoicesCADEC10();
void ChoicesCADEC16();
void ChoicesCADEC7();
void ChoicesAroundXByHalf();
void ChoicesCATDL27();
void ChoicesCAF38();
void ChoicesCAF39();
void ChoicesCAPAI31();

} // namespace GenericChoices
