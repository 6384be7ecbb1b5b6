#pragma once
// The course contents as data (catalogue_table.cpp): the chapters of the Year 7
// edition in order, each with its exercises (title as listed, question code), the item
// counts of codes whose graded list is shorter than the usual fifty, and the reading
// page of each question code.
#include <span>

namespace Catalogue {

struct ExerciseRow {
    const char* title; // number + ".  " + title, as the exercise list shows it
    const char* code;  // the question code
};

struct ChapterRow {
    const char* name; // "Whole Numbers"
    std::span<const ExerciseRow> exercises;
};

// The sixteen chapters of the Year 7 edition; the last, "Revision", has no catalogue
// exercises (its exercises are the saved revision sets).
std::span<const ChapterRow> Year7Chapters();

struct ItemCountRow {
    const char* code;
    int items;
};
// Codes whose graded list holds fewer than kUsualItemCount items.
std::span<const ItemCountRow> ItemCounts();
inline constexpr int kUsualItemCount = 50;
// Exercise titles fill rows 1 to this of a catalogue column.
inline constexpr int kMaxExerciseRows = 50;
// The default number of questions of an exercise, for a code with at least that many
// items; a shorter list offers all of its items.
inline constexpr int kDefaultQuestions = 10;

// Codes whose one question takes several consecutive items of the graded list (a
// question and its follow-up parts).
std::span<const ItemCountRow> ItemsPerQuestion();

struct ReadingLinkRow {
    const char* codes;   // question codes separated by spaces
    const char* section; // section folder inside the chapter's book folder
    const char* page;    // the ".htm" page inside the section folder
};
// The Year 7 reading pages: a section folder and a page under the chapter folder that
// UF::GetBookChapterFolderItem gives for the code's topic.
std::span<const ReadingLinkRow> Year7ReadingLinks();

} // namespace Catalogue
