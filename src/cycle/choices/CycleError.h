#pragma once
// The error that stops a question set: a row the cycle cannot run (a code without its
// generators, a set whose tables are too small). It carries the program's three
// message texts; the cycle catches it at the loop and shows the message through the
// user interface, so a refused set never runs with the previous question's data.
#include <QString>
#include <stdexcept>

class CycleError : public std::runtime_error {
  public:
    CycleError(const QString& headline, const QString& title, const QString& explanation)
        : std::runtime_error(explanation.toStdString()), m_headline(headline), m_title(title),
          m_explanation(explanation) {}

    const QString& headline() const { return m_headline; }
    const QString& title() const { return m_title; }
    const QString& explanation() const { return m_explanation; }

  private:
    QString m_headline;
    QString m_title;
    QString m_explanation;
};
