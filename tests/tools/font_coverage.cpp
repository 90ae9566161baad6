// Runs the program as its entry does, in whatever fonts fontconfig offers it (the test that starts
// it chooses them), opens every element's window, and prints on standard output what the fonts
// actually used make of the texts, then closes every window so that the program ends:
//   boxes <control>: <the characters drawn as empty boxes>    for each control that has any
//   chinese from: <family>, <family>, ...                     the fonts of the Chinese characters
//   misfit <view>: <what>         each text of the table that does not fit at a zoom step
#include "detail_window/detail_label.h"
#include "detail_window/detail_window.h"
#include "shell/forms_runtime.h"
#include "support/table_fit.h"
#include "support/text_checks.h"
#include "support/windows.h"
#include "table_window/colouring.h"
#include "table_window/table_canvas.h"
#include "table_window/table_window.h"
#include "table_window/zoom_steps.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QSet>
#include <QTimer>

#include <cstdio>
#include <iterator>
#include <vector>

namespace {

class CoverageReport
{
public:
    void add(const QString &control, const QFont &font, const QString &text)
    {
        QString boxes;
        for (const char32_t character : text.toUcs4()) {
            if (character == U'\r' || character == U'\n')
                continue;
            const QString family = test_support::FamilyDrawing(font, character);
            if (family.isEmpty())
                boxes += QString::fromUcs4(&character, 1);
            else if (QChar::script(character) == QChar::Script_Han)
                m_chineseFamilies.insert(family);
        }
        if (!boxes.isEmpty())
            std::printf("boxes %s: %s\n", qPrintable(control), qPrintable(boxes));
    }

    void print() const
    {
        QStringList families = m_chineseFamilies.values();
        families.sort();
        std::printf("chinese from: %s\n", qPrintable(families.join(QStringLiteral(", "))));
    }

private:
    QSet<QString> m_chineseFamilies;
};

// Every text of the table that does not fit at a zoom step, in the fonts that stand in: the
// captions at every step; the values under them and the legends of the other views at the
// smallest step, where room is tightest, and at 100 % (the table's own fonts meet every step of
// every view in the widget tests).
void ReportMisfits(table_window::TableCanvas *table)
{
    const std::vector<double> everyStep(std::begin(table_window::kZoomSteps),
                                        std::end(table_window::kZoomSteps));
    const std::vector<double> someSteps{everyStep.front(), 1.0};
    for (const table_window::Colouring &colouring : table_window::AllColourings()) {
        table->setColouring(colouring);
        table->setZoom(1);
        const QMap<QString, int> lines = test_support::LabelLineCounts(table);
        for (const double zoom : colouring == table_window::Colouring{} ? everyStep : someSteps) {
            table->setZoom(zoom);
            for (const QString &fault : test_support::TextsThatDoNotFit(table, lines)) {
                std::printf("misfit %s: %s\n", qPrintable(table_window::ColouringName(colouring)),
                            qPrintable(fault));
            }
        }
    }
}

void ReportAndClose(QWidget *form)
{
    CoverageReport report;
    for (const QLabel *label : form->findChildren<QLabel *>())
        report.add(label->objectName(), label->font(), label->text());
    for (const QAbstractButton *button : form->findChildren<QAbstractButton *>())
        report.add(button->objectName(), button->font(), button->text());
    for (int z = 1; z <= 118; ++z) {
        test_support::ShowDetailWindow(z);
        QWidget *window = test_support::OpenWindowNamed(test_support::ExpectedWindowName(z));
        const auto *label = window->findChild<detail_window::DetailLabel *>();
        report.add(window->objectName(), label->font(), label->text());
        window->close();
    }
    report.print();
    ReportMisfits(qobject_cast<table_window::Form1 *>(form)->table());
    std::fflush(stdout);
    form->close();
}

} // namespace

int main()
{
    return shell::RunProgram([] {
        QWidget *form = table_window::CreateForm1();
        QTimer::singleShot(0, form, [form] { ReportAndClose(form); });
        return form;
    });
}
