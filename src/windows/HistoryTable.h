#pragma once
// The analysis window's table `History`: a view over the rows of a `HistoryGrid`. Each cell's
// text, its reading for a screen reader, its band's colour and its font are worked out when
// the view asks for them, for the cells it shows: a class of thousands is shown at once,
// with nothing kept per cell, and the window answers again as soon as the rows are handed
// over.
#include "ScoresHistory.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QTableView>
#include <array>

// The cells of a `HistoryGrid` as the table shows them.
class HistoryModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    // The colour of each band's ground, by `Results::Band` (`Band::None`: a cell without a band).
    using BandColours = std::array<QColor, 4>;

    explicit HistoryModel(QObject* parent = nullptr);
    // Shows these rows (and a column for each heading) with these band colours, in one change.
    void SetGrid(Results::HistoryGrid grid, const BandColours& colours);
    // No rows; the headings stay.
    void ClearRows();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    Results::HistoryGrid m_grid;
    BandColours m_colours;
};

class HistoryTable : public QTableView {
    Q_OBJECT
  public:
    explicit HistoryTable(QWidget* parent);
    HistoryModel* Model() const { return m_model; }
    int rowCount() const { return m_model->rowCount(); }
    int columnCount() const { return m_model->columnCount(); }
    int currentRow() const { return currentIndex().row(); }
    void setCurrentCell(int row, int column) { setCurrentIndex(m_model->index(row, column)); }
    // A cell's text as shown, the empty text outside the table.
    QString Text(int row, int column) const;
    QString Heading(int column) const;

  private:
    HistoryModel* m_model = nullptr;
};
