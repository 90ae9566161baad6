// Writes the table of the main window as it is drawn at 100 %, with the window inactive, to the
// PNG file named on the command line; run on the offscreen platform in the tests' fonts and
// locale:
//   LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen build/tests/table-image tests/fixtures/table-100.png
// The fixture tests/fixtures/table-100.png was made so before the table could zoom, and
// tst_form1 holds every later table to it pixel for pixel. Make it again only for a change of
// the look that is meant.
#include "support/table_image.h"
#include "support/test_application.h"

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: table-image OUTPUT.png\n");
        return 2;
    }
    shell::PrepareRuntime();
    QApplication application(argc, argv);
    shell::ConfigureApplication(application);
    const QImage image = test_support::InactiveTableImage();
    if (image.isNull() || !image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "table-image: could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
