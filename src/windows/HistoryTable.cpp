#include "HistoryTable.h"

#include "SpokenText.h"

#include <QBrush>
#include <QFont>

namespace {

// A cell as a screen reader says it: its column's heading, then its text, so that a row
// read as a whole says which figure is which ("Correct 4, Attempts 10, Score 40 per cent");
// an empty cell is "blank", not left out. The figures are said as the questions' figures
// are; the names in the first column as they stand.
QString spokenCell(const Results::HistoryGrid& grid, int row, int column) {
    const QString shown = grid.ShownCell(row, column).trimmed();
    const QString said = shown.isEmpty() ? QStringLiteral("blank")
                         : column == 0   ? shown
                                         : SpokenText::Read(shown);
    const QString heading = grid.headings.value(column).trimmed();
    return heading.isEmpty() ? said : heading + QLatin1Char(' ') + said;
}

} // namespace

HistoryModel::HistoryModel(QObject* parent) : QAbstractTableModel(parent) {
    m_colours.fill(QColor(Qt::white));
}

void HistoryModel::SetGrid(Results::HistoryGrid grid, const BandColours& colours) {
    beginResetModel();
    m_grid = std::move(grid);
    m_colours = colours;
    endResetModel();
}

void HistoryModel::ClearRows() {
    if (m_grid.rows.isEmpty()) return;
    beginRemoveRows({}, 0, int(m_grid.rows.size()) - 1);
    m_grid.rows.clear();
    m_grid.exerciseOfRow.clear();
    m_grid.accountOfRow.clear();
    m_grid.studentOfRow.clear();
    endRemoveRows();
}

int HistoryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_grid.rows.size());
}

int HistoryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_grid.headings.size());
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    const int r = index.row();
    const int c = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return m_grid.ShownCell(r, c);
    case Qt::AccessibleTextRole:
        return spokenCell(m_grid, r, c);
    case Qt::TextAlignmentRole:
        return c >= 1 ? QVariant(int(Qt::AlignCenter)) : QVariant();
    case Qt::FontRole: {
        // The Overall row of the exercise layout is bold up to its time; only the weight is
        // set, the rest is the table's own font.
        const bool overallRow = !m_grid.studentLayout && m_grid.exerciseOfRow.value(r) == 0;
        if (!overallRow || c > Results::kColTime) return {};
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    case Qt::BackgroundRole:
        // The bands are light grounds of their own: their text is black on any desktop.
        return QBrush(m_colours[std::size_t(Results::BandOf(Results::BandTextOfCell(m_grid, r, c)))]);
    case Qt::ForegroundRole:
        return QBrush(QColor(0, 0, 0));
    default:
        return {};
    }
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return section >= 0 && section < columnCount() ? QVariant(m_grid.headings[section]) : QVariant();
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags HistoryModel::flags(const QModelIndex& index) const {
    // The flags of a table widget's own cells, which this table's cells had: a screen reader
    // says a cell's states as it always has. Nothing is edited or dragged: the view has no
    // edit trigger and takes no drag.
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsDragEnabled |
           Qt::ItemIsDropEnabled | Qt::ItemIsUserCheckable;
}

HistoryTable::HistoryTable(QWidget* parent) : QTableView(parent), m_model(new HistoryModel(this)) {
    setModel(m_model);
}

QString HistoryTable::Text(int row, int column) const {
    return m_model->index(row, column).data().toString();
}

QString HistoryTable::Heading(int column) const {
    return m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}
