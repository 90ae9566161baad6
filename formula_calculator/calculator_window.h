#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QTableWidget;

namespace formula_calculator {

/// The window "相对分子质量计算器": a formula in, its relative molecular mass out, with the
/// exam papers' masses and each element's share, recomputed as the formula is typed.
class CalculatorWindow : public QWidget
{
    Q_OBJECT

public:
    explicit CalculatorWindow(QWidget *parent = nullptr);

private:
    void Calculate();

    QLineEdit *m_input;
    QLabel *m_standardMass;
    QLabel *m_examPaperMass;
    QLabel *m_error;
    QTableWidget *m_elements;
};

} // namespace formula_calculator
