#include "table_window/form1.h"

#include "catalogue/element_catalogue.h"
#include "detail_window/detail_window.h"
#include "shell/fonts.h"
#include "shell/twips.h"
#include "shell/window_factory.h"
#include "table_window/category_colour.h"
#include "table_window/element_tile.h"
#include "table_window/form1_layout.h"
#include "table_window/table_walk.h"
#include "table_window/type_to_find.h"

#include <QKeyEvent>
#include <QLabel>

namespace table_window {

namespace {

QRect TwipsRect(int left, int top, int width, int height)
{
    return shell::TwipsRect(left, top, width, height);
}

QLabel *CreateLabel(QWidget *parent, const QString &name, const QString &caption, const QRect &rect,
                    bool framed, LabelStyle style)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(rect);
    label->setAutoFillBackground(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    if (framed) {
        label->setFrameShape(QFrame::Box);
        label->setLineWidth(1);
    }
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, kForm1BackColour);
    palette.setColor(QPalette::WindowText, palette.color(QPalette::ButtonText));
    switch (style) {
    case LabelStyle::Plain:
        break;
    case LabelStyle::Title:
        label->setFont(shell::ProgramFont(shell::FontFace::HeiTi, 12, true));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        break;
    case LabelStyle::Subtitle:
        label->setFont(shell::ProgramFont(shell::FontFace::KaiTi, 18, true));
        palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
        label->setWordWrap(false);
        break;
    case LabelStyle::Credit:
        label->setFont(shell::ProgramFont(shell::FontFace::SongTi, 9, true));
        break;
    }
    label->setPalette(palette);
    if (style == LabelStyle::Subtitle)
        label->resize(label->sizeHint()); // one line, sized to its text, top-left kept
    return label;
}

} // namespace

Form1::Form1(std::unique_ptr<shell::WindowFactory> factory, QWidget *parent)
    : QWidget(parent),
      m_windowFactory(factory ? std::move(factory) : std::make_unique<shell::WindowFactory>()),
      m_detailWindows(new detail_window::DetailWindows(*m_windowFactory, this))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(kForm1Caption));
    resize(shell::TwipsSize(kForm1ClientWidth, kForm1ClientHeight));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kForm1BackColour);
    setPalette(palette);
    setAutoFillBackground(true);

    // Created bottom-most first: labels, then the buttons above them in tab order.
    createLabels();
    createButtons();
    new TypeToFind(m_buttons, this);
}

void Form1::createLabels()
{
    for (const LabelSpec &spec : Labels()) {
        CreateLabel(this, QString::fromUtf8(spec.controlName), QString::fromUtf8(spec.caption),
                    TwipsRect(spec.left, spec.top, spec.width, spec.height), spec.framed,
                    spec.style);
    }
    for (const SwatchSpec &swatch : Swatches()) {
        CreateLabel(this, swatch.labelName,
                    QString::fromUtf8(catalogue::CategoryName(swatch.category)),
                    TwipsRect(swatch.left + kLegendLabelOffset, swatch.top, kLegendLabelWidth,
                              kLegendLabelHeight),
                    false, LabelStyle::Plain);
    }
}

void Form1::createButtons()
{
    // Creating the buttons in tab order gives Tab and Shift+Tab their fixed order.
    for (const ButtonSlot &slot : ButtonsInTabOrder()) {
        GraphicalButton *button = nullptr;
        switch (slot.kind) {
        case ButtonSlot::Kind::Element: {
            const auto &entry = catalogue::ElementCatalogue::EntryByAtomicNumber(slot.atomicNumber);
            button = new ElementTile(entry, this);
            button->setGeometry(TileRect(entry.position));
            const int z = slot.atomicNumber;
            connect(button, &QAbstractButton::clicked, m_detailWindows,
                    [this, z] { m_detailWindows->show(z); });
            break;
        }
        case ButtonSlot::Kind::Placeholder: {
            const PlaceholderSpec &spec = *slot.placeholder;
            button = new GraphicalButton(QString::fromUtf8(spec.caption),
                                         CategoryColour(spec.category), this);
            button->setGeometry(TileRect(spec.position));
            break;
        }
        case ButtonSlot::Kind::Swatch: {
            const SwatchSpec &spec = *slot.swatch;
            button = new GraphicalButton(QString(), CategoryColour(spec.category), this);
            button->setGeometry(TwipsRect(spec.left, spec.top, kSwatchSize, kSwatchSize));
            button->setAccessibleName(QString::fromUtf8(catalogue::CategoryName(spec.category)));
            break;
        }
        }
        button->setObjectName(slot.controlName);
        m_buttons << button;
    }
}

Form1::~Form1() = default;

void Form1::keyPressEvent(QKeyEvent *event)
{
    const auto move = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
                          ? TableMoveForKey(event->key())
                          : std::nullopt;
    if (!move) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int from = m_buttons.indexOf(focusWidget());
    if (const auto to = WalkTable(from, *move))
        m_buttons.at(*to)->setFocus(Qt::OtherFocusReason);
    event->accept();
}

} // namespace table_window
