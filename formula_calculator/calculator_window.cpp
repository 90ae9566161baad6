/*
 * Builds the relative-molecular-mass calculator window and recomputes it whenever the formula
 * field changes. The constructor appends rows to one grid: the input, two selectable result
 * labels, a red error line and a read-only table with one row per element. Calculate, connected to
 * both textChanged and returnPressed, clears every output, parses the text and fills the outputs
 * from the parsed element counts. The standard mass table supplies the first total and all of the
 * table's masses; the exam-paper table is used only for the second total.
 */
#include "formula_calculator/calculator_window.h"

#include "catalogue/element_catalogue.h"
#include "catalogue/numeric_properties.h"
#include "chemical_formula/formula.h"
#include "chemical_formula/formula_mass.h"
#include "shell/fonts.h"
#include "shell/tool_window.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace formula_calculator {

namespace {

using chemical_formula::MassTable;

// Calculate fills cells 0 to 4 of each row in this column order.
const QStringList kColumns = {QStringLiteral("元素"), QStringLiteral("原子个数"),
                              QStringLiteral("相对原子质量"), QStringLiteral("质量"),
                              QStringLiteral("质量分数")};
// The table's minimum height shows the header and this many rows.
constexpr int kVisibleRows = 6;

// Appends a caption and value pair on the next free grid row; chopped(1) drops the caption's last
// character, the full-width colon of the captions passed in, to give the accessible name.
QLabel *AddRow(QGridLayout *grid, const QString &caption, const QString &name)
{
    const int row = grid->rowCount();
    auto *label = new QLabel(caption);
    auto *value = new QLabel;
    value->setObjectName(name);
    value->setAccessibleName(caption.chopped(1)); // without the colon
    // Reached with Tab and copied with Ctrl+A, Ctrl+C as well as with the mouse.
    value->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    value->setFocusPolicy(Qt::StrongFocus);
    value->setFont(shell::ProgramFont(shell::FontFace::HeiTi, 12));
    grid->addWidget(label, row, 0);
    grid->addWidget(value, row, 1);
    return value;
}

// The exam-paper total is formatted by catalogue::NumberText, unlike the standard total's fixed
// two decimals.
QString ExamPaperText(double mass)
{
    return QString::fromStdString(catalogue::NumberText(mass));
}

// Cells default to right alignment for numbers; the element-name column passes AlignLeft.
QTableWidgetItem *Cell(const QString &text, Qt::Alignment alignment = Qt::AlignRight)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

} // namespace

CalculatorWindow::CalculatorWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("formulaCalculator"));
    setWindowTitle(QStringLiteral("相对分子质量计算器"));
    shell::PrepareToolWindow(this);

    auto *grid = new QGridLayout(this);
    // "&F" gives the Alt+F mnemonic, and setBuddy sends that focus to the input field.
    auto *inputLabel = new QLabel(QStringLiteral("化学式(&F)："));
    m_input = new QLineEdit;
    m_input->setObjectName(QStringLiteral("formulaInput"));
    m_input->setAccessibleName(QStringLiteral("化学式"));
    m_input->setAccessibleDescription(QStringLiteral("如 CuSO4·5H2O、H₂O、SO4 2-"));
    m_input->setPlaceholderText(QStringLiteral("如 CuSO4·5H2O、H₂O、SO4 2-"));
    inputLabel->setBuddy(m_input);
    grid->addWidget(inputLabel, 0, 0);
    grid->addWidget(m_input, 0, 1);

    m_standardMass = AddRow(grid, QStringLiteral("相对分子质量："), QStringLiteral("standardMass"));
    m_examPaperMass =
        AddRow(grid, QStringLiteral("按考试常用相对原子质量："), QStringLiteral("examPaperMass"));

    m_error = new QLabel;
    m_error->setObjectName(QStringLiteral("errorMessage"));
    m_error->setAccessibleName(QStringLiteral("输入有误"));
    QPalette palette = m_error->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    m_error->setPalette(palette);
    m_error->setWordWrap(true);
    // The error line spans both columns on a row of its own, and word wrap keeps a long parser
    // message from widening the window.
    grid->addWidget(m_error, grid->rowCount(), 0, 1, 2);

    m_elements = new QTableWidget(0, static_cast<int>(kColumns.size()));
    m_elements->setObjectName(QStringLiteral("elementTable"));
    m_elements->setAccessibleName(QStringLiteral("各元素的原子个数、质量和质量分数"));
    m_elements->setHorizontalHeaderLabels(kColumns);
    m_elements->verticalHeader()->hide();
    // Cells are display-only; clicking selects whole rows.
    m_elements->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_elements->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_elements->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Header height, plus six default rows, plus the frame counted at top and bottom; with a 25 px
    // header, 30 px rows and a 1 px frame that is 25 + 180 + 2 = 207 px.
    m_elements->setMinimumHeight(m_elements->horizontalHeader()->sizeHint().height() +
                                 kVisibleRows * m_elements->verticalHeader()->defaultSectionSize() +
                                 2 * m_elements->frameWidth());
    grid->addWidget(m_elements, grid->rowCount(), 0, 1, 2);

    // Pressing Enter recalculates even when the text has not changed.
    connect(m_input, &QLineEdit::textChanged, this, &CalculatorWindow::Calculate);
    connect(m_input, &QLineEdit::returnPressed, this, &CalculatorWindow::Calculate);
    // The table is still empty here, so the header length comes from the column titles alone; the
    // window is made at least 1.5 times that wide before adjustSize fits it to its contents.
    setMinimumWidth(m_elements->horizontalHeader()->length() * 3 / 2);
    adjustSize();
}

// Every call starts from empty outputs, so an error never leaves stale numbers beside it.
void CalculatorWindow::Calculate()
{
    // Nothing of an earlier result stays once the text has changed.
    m_standardMass->clear();
    m_examPaperMass->clear();
    m_error->clear();
    m_elements->setRowCount(0);
    // Input of only spaces shows nothing at all, not an error.
    if (m_input->text().trimmed().isEmpty())
        return;

    const auto result = chemical_formula::ParseFormula(m_input->text());
    if (!result.formula) {
        // The parser's message is shown as it stands, with the table left empty.
        m_error->setText(result.error);
        return;
    }
    const chemical_formula::Formula &formula = *result.formula;
    const double total = chemical_formula::MolecularMass(formula, MassTable::Standard);
    // Two fixed decimals, e.g. 98.079 shows as "98.08".
    m_standardMass->setText(QString::number(total, 'f', 2));
    m_examPaperMass->setText(
        ExamPaperText(chemical_formula::MolecularMass(formula, MassTable::ExamPaper)));

    // The row count is set once, and rows follow the order of formula.elements.
    m_elements->setRowCount(static_cast<int>(formula.elements.size()));
    int row = 0;
    for (const chemical_formula::ElementCount &element : formula.elements) {
        const auto &record =
            catalogue::ElementCatalogue::EntryByAtomicNumber(element.atomicNumber).record;
        const double atomicMass =
            chemical_formula::AtomicMass(element.atomicNumber, MassTable::Standard);
        // For example, 2 H atoms at 1.008 give 2.016, shown in column 3 as "2.02".
        const double mass = atomicMass * static_cast<double>(element.count);
        m_elements->setItem(row, 0,
                            Cell(QString::fromUtf8(record.chineseName) + QLatin1Char(' ') +
                                     QString::fromUtf8(record.symbol),
                                 Qt::AlignLeft));
        m_elements->setItem(row, 1, Cell(QString::number(element.count)));
        // Column 2 shows the catalogue's own text for the relative atomic mass, while column 3 is
        // computed from the double returned by AtomicMass.
        m_elements->setItem(row, 2,
                            Cell(QString::fromStdString(catalogue::ValueText(
                                element.atomicNumber, catalogue::Property::RelativeAtomicMass))));
        m_elements->setItem(row, 3, Cell(QString::number(mass, 'f', 2)));
        // The share is 100 × mass / total; 2.016 of 18.015 gives "11.19%".
        m_elements->setItem(row, 4,
                            Cell(QString::number(100 * mass / total, 'f', 2) + QLatin1Char('%')));
        ++row;
    }
}

} // namespace formula_calculator
