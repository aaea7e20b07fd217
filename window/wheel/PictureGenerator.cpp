// Run by the build, never by the user: draws the wheel at each pixel density the program
// carries, and writes it as a C++ source of pixels that defines PrebuiltPictures::Wheel. The
// window shows these pixels as they are. It also outlines the ink-centred title once, in the
// face the window will find for it. Each output is written only when its bytes change.
//
//   picture_generator wheel OUT.cpp RATIOS SVG...  the wheel for the picture control at each
//                                                  of the comma-separated pixel ratios, with
//                                                  one pictogram a cell, in cell order
//   picture_generator ink OUT.cpp                  the title's ink and its face
#include "PixelSource.h"
#include "TitleOutline.h"
#include "WheelPicture.h"
#include "WindowLayout.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdio>

using namespace FortuneWheel;

namespace {

// The pictograms are one a cell, in cell order.
QImage Wheel(const QStringList& pictograms, qreal ratio)
{
    const QSize size = WindowLayout::ToPixels(WindowLayout::Row("Image1").place).size();
    bool everyPictogram = true;
    const QImage wheel =
        WheelPicture::Render(size, ratio, [&](QPainter& painter, Cell cell, const QRectF& box) {
            QSvgRenderer pictogram(pictograms[int(cell)]);
            everyPictogram = everyPictogram && pictogram.isValid();
            pictogram.render(&painter, box);
        });
    // The wheel covers its whole picture. Kept without an alpha channel, its pixels are the
    // screen's own format, so the window shows them without copying them first.
    const QImage opaque = wheel.convertToFormat(QImage::Format_RGB32);
    const bool covered = opaque.convertToFormat(wheel.format()) == wheel;
    return everyPictogram && covered ? opaque : QImage();
}

// Writes the ink of the ink-centred control as TitleOutline::OutlinedAtBuildTime.
bool WriteTitleInk(const QString& path)
{
    using namespace TitleOutline;
    using namespace WindowLayout;
    const auto centred = std::find_if(Controls.begin(), Controls.end(), [](const Control& control) {
        return (control.extras & InkCentred) && control.font;
    });
    if (centred == Controls.end())
        return false;
    const QFont font = ToQFont(*centred->font);
    const QString text = QString::fromUtf16(centred->text);
    const QRectF ink = OutlinedInk(font, text);
    // Hexadecimal floating point, so that the window reads back the very values outlined here.
    return PixelSource::WriteIfChanged(
        path,
        PixelSource::Printed("// Written by the build when the program is built.\n"
                             "#include \"TitleOutline.h\"\n\n"
                             "const TitleOutline::KnownInk TitleOutline::OutlinedAtBuildTime = {\n"
                             "    \"%s\", \"%s\", %a, %a};\n",
                             centred->name, FaceIdentity(font, text).toHex().constData(), ink.top(),
                             ink.height()));
}

} // namespace

int main(int argc, char* argv[])
{
    // A build machine may have no display; the rim names need the fonts, not a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() == 3 && args[1] == u"ink") {
        if (WriteTitleInk(args[2]))
            return 0;
        std::fprintf(stderr, "picture_generator: cannot write the ink to %s\n",
                     qPrintable(args[2]));
        return 1;
    }
    if (args.size() != 4 + CellCount || args[1] != u"wheel") {
        std::fputs("usage: picture_generator wheel OUT.cpp RATIOS SVG... (one a cell)\n"
                   "       picture_generator ink OUT.cpp\n",
                   stderr);
        return 2;
    }
    QList<QImage> pictures;
    for (const QString& ratio : args[3].split(u','))
        pictures.append(Wheel(args.mid(4), ratio.toDouble()));
    for (const QImage& picture : pictures)
        if (picture.isNull()) {
            std::fputs("picture_generator: a picture could not be made\n", stderr);
            return 1;
        }
    if (!PixelSource::WriteIfChanged(args[2], PixelSource::For("Wheel", pictures))) {
        std::fprintf(stderr, "picture_generator: cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    return 0;
}
