// A bare Qt program with none of the program's font set-up: one plain QLabel of the legend note
// "加粗的是放射性元素" in AR PL UMing CN at 12 pixels, black on the main window's blue, in a window
// titled "plain-label". What Qt itself draws on a display, for the end-to-end tests to hold the
// program's own labels to.
#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QFont font(QStringLiteral("AR PL UMing CN"));
    font.setPixelSize(12);
    auto *label = new QLabel(QStringLiteral("加粗的是放射性元素"));
    label->setWindowTitle(QStringLiteral("plain-label"));
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QColor(128, 128, 255));
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    label->resize(113, 17);
    label->show();
    const int status = QApplication::exec();
    delete label;
    return status;
}
