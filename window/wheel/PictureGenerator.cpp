// Run by the build, never by the user: draws the wheel at each pixel density the program
// carries and decodes the window icon, and writes them as a C++ source of pixels that defines
// one of PrebuiltPictures' lists. The window shows these pixels as they are. It also outlines
// the ink-centred title once, in the face the window will find for it.
//
//   picture_generator wheel OUT.cpp RATIOS SVG...  the wheel for the picture control at each
//                                                  of the comma-separated pixel ratios, with
//                                                  one pictogram a cell, in cell order
//   picture_generator icon OUT.cpp PNG...          the icon, one picture a file
//   picture_generator ink OUT.cpp                  the title's ink and its face
#include "TitleOutline.h"
#include "WheelPicture.h"
#include "WindowLayout.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdio>
#include <memory>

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

QImage Icon(const QString& file)
{
    const QImage image(file);
    return image.isNull() ? image : image.convertToFormat(QImage::Format_ARGB32);
}

const char* FormatName(QImage::Format format)
{
    return format == QImage::Format_RGB32 ? "QImage::Format_RGB32" : "QImage::Format_ARGB32";
}

// Writes the pictures as the list of that name; false when the file cannot be written.
bool WriteSource(const QString& path, const char* list, const QList<QImage>& pictures)
{
    const std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(qPrintable(path), "w"),
                                                    &std::fclose);
    if (!out)
        return false;
    FILE* file = out.get();
    std::fprintf(file, "// Written by picture_generator when the program is built.\n"
                       "#include \"wheel/PrebuiltPictures.h\"\n\n"
                       "namespace PrebuiltPictures {\nnamespace {\n\n");
    for (qsizetype n = 0; n < pictures.size(); ++n) {
        const QImage& image = pictures[n];
        std::fprintf(file, "constexpr quint32 Pixels%lld[] = {", static_cast<long long>(n));
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                std::fprintf(file, "%s0x%08x,", x % 8 ? "" : "\n", row[x]);
        }
        std::fprintf(file, "\n};\n\n");
    }
    std::fprintf(file, "constexpr Picture Pictures[] = {\n");
    for (qsizetype n = 0; n < pictures.size(); ++n) {
        const QImage& image = pictures[n];
        std::fprintf(file, "    {%d, %d, %g, %s, Pixels%lld},\n", image.width(), image.height(),
                     image.devicePixelRatio(), FormatName(image.format()),
                     static_cast<long long>(n));
    }
    std::fprintf(file,
                 "};\n\n} // namespace\n\nconst std::span<const Picture> %s = Pictures;\n\n"
                 "} // namespace PrebuiltPictures\n",
                 list);
    return std::fflush(file) == 0 && std::ferror(file) == 0;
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
    const std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(qPrintable(path), "w"),
                                                    &std::fclose);
    if (!out)
        return false;
    // Hexadecimal floating point, so that the window reads back the very values outlined here.
    std::fprintf(out.get(),
                 "// Written by picture_generator when the program is built.\n"
                 "#include \"TitleOutline.h\"\n\n"
                 "const TitleOutline::KnownInk TitleOutline::OutlinedAtBuildTime = {\n"
                 "    \"%s\", \"%s\", %a, %a};\n",
                 centred->name, FaceIdentity(font, text).toHex().constData(), ink.top(),
                 ink.height());
    return std::fflush(out.get()) == 0 && std::ferror(out.get()) == 0;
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
    QList<QImage> pictures;
    const char* list = nullptr;
    if (args.size() == 4 + CellCount && args[1] == u"wheel") {
        list = "Wheel";
        for (const QString& ratio : args[3].split(u','))
            pictures.append(Wheel(args.mid(4), ratio.toDouble()));
    } else if (args.size() >= 4 && args[1] == u"icon") {
        list = "Icon";
        for (const QString& file : args.mid(3))
            pictures.append(Icon(file));
    } else {
        std::fputs("usage: picture_generator wheel OUT.cpp RATIOS SVG... (one a cell)\n"
                   "       picture_generator icon OUT.cpp PNG...\n"
                   "       picture_generator ink OUT.cpp\n",
                   stderr);
        return 2;
    }
    for (const QImage& picture : pictures)
        if (picture.isNull()) {
            std::fputs("picture_generator: a picture could not be made\n", stderr);
            return 1;
        }
    if (!WriteSource(args[2], list, pictures)) {
        std::fprintf(stderr, "picture_generator: cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    return 0;
}
