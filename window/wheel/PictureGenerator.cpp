// Run by the build, never by the user: draws the wheel at each pixel density the program
// carries, and writes it as a C++ source of pixels that defines PrebuiltPictures::Wheel. The
// window shows these pixels as they are. It also records the pictograms as painting commands,
// from which the window draws the wheel at other sizes as the build draws it here, and
// outlines the ink-centred title once, in the face the window will find for it. Each output is
// written only when its bytes change.
//
//   picture_generator wheel OUT.cpp RATIOS SVG...  the wheel for the picture control at each
//                                                  of the comma-separated pixel ratios, with
//                                                  one pictogram a cell, in cell order
//   picture_generator pictograms OUT.cpp SVG...    the pictograms, one a cell, in cell order
//   picture_generator ink OUT.cpp                  the title's ink and its face
#include "CornerArcs.h"
#include "PixelSource.h"
#include "TitleOutline.h"
#include "WheelPicture.h"
#include "WindowLayout.h"

#include <QDataStream>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdio>

using namespace FortuneWheel;

namespace {

// The pictogram's drawing recorded in WheelPicture's recording square; empty when the file
// cannot be drawn.
QPicture Recorded(const QString& svg)
{
    QSvgRenderer pictogram(svg);
    QPicture recorded;
    if (!pictogram.isValid())
        return recorded;
    QPainter painter(&recorded);
    const double side = WheelPicture::RecordedPictogramSide;
    pictogram.render(&painter, QRectF(0, 0, side, side));
    painter.end();
    return recorded;
}

// The pictograms are one a cell, in cell order. Drawn from their recordings, as the window
// draws them at other sizes.
QImage Wheel(const QStringList& pictograms, qreal ratio)
{
    const QSize size = WheelPicture::DesignSize();
    QList<QPicture> recorded;
    for (const QString& svg : pictograms)
        recorded.append(Recorded(svg));
    const bool everyPictogram = std::none_of(
        recorded.begin(), recorded.end(), [](const QPicture& picture) { return picture.isNull(); });
    const QImage wheel = WheelPicture::Render(
        size, size * ratio, ratio, [&](QPainter& painter, Cell cell, const QRectF& box) {
            WheelPicture::PaintRecordedPictogram(painter, recorded[int(cell)], box);
        });
    // The wheel covers its whole picture. Kept without an alpha channel, its pixels are the
    // screen's own format, so the window shows them without copying them first.
    const QImage opaque = wheel.convertToFormat(QImage::Format_RGB32);
    const bool covered = opaque.convertToFormat(wheel.format()) == wheel;
    return everyPictogram && covered ? opaque : QImage();
}

// Writes the recordings as PrebuiltPictures::Pictograms; false when one cannot be made or the
// file cannot be written.
bool WritePictograms(const QString& path, const QStringList& pictograms)
{
    QByteArray source = "// Written by the build when the program is built.\n"
                        "#include \"wheel/PrebuiltPictures.h\"\n\n"
                        "namespace PrebuiltPictures {\nnamespace {\n\n";
    for (qsizetype n = 0; n < pictograms.size(); ++n) {
        const QPicture recorded = Recorded(pictograms[n]);
        if (recorded.isNull())
            return false;
        // Read only for a wheel of another size than the build's.
        source += PixelSource::Printed("PREBUILT_PICTURES_SELDOM_READ constexpr unsigned char "
                                       "Recorded%lld[] = {",
                                       static_cast<long long>(n));
        for (uint byte = 0; byte < recorded.size(); ++byte)
            source += PixelSource::Printed("%s0x%02x,", byte % 16 ? "" : "\n",
                                           static_cast<unsigned char>(recorded.data()[byte]));
        source += "\n};\n\n";
    }
    source += "constexpr Recording Recordings[] = {\n";
    for (qsizetype n = 0; n < pictograms.size(); ++n)
        source += PixelSource::Printed("    {Recorded%lld, sizeof Recorded%lld},\n",
                                       static_cast<long long>(n), static_cast<long long>(n));
    source += "};\n\n} // namespace\n\n"
              "const std::span<const Recording> Pictograms = Recordings;\n\n"
              "} // namespace PrebuiltPictures\n";
    return PixelSource::WriteIfChanged(path, source);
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

// Writes the outlines of the buttons' corner arcs as CornerArcs::OutlinedAtBuildTime, each
// path in QDataStream's form, which keeps its points exactly.
bool WriteCornerArcs(const QString& path)
{
    using namespace CornerArcs;
    QByteArray source = "// Written by the build when the program is built.\n"
                        "#include \"CornerArcs.h\"\n\n"
                        "namespace CornerArcs {\nnamespace {\n\n";
    const std::vector<Arc> arcs = ButtonArcs();
    QByteArray table = "constexpr Outlined Outlines[] = {\n";
    for (std::size_t n = 0; n < arcs.size(); ++n) {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream << Outline(arcs[n]);
        source += PixelSource::Printed("constexpr char Path%zu[] =", n);
        for (qsizetype from = 0; from < bytes.size(); from += 16) {
            source += "\n    \"";
            for (qsizetype byte = from; byte < std::min(from + 16, bytes.size()); ++byte)
                source += PixelSource::Printed("\\x%02x", static_cast<unsigned char>(bytes[byte]));
            source += '"';
        }
        source += ";\n\n";
        const QRectF& box = arcs[n].box;
        table += PixelSource::Printed(
            "    {{QRectF(%a, %a, %a, %a), %d, %d}, QByteArrayView(Path%zu, sizeof Path%zu - 1)},\n",
            box.x(), box.y(), box.width(), box.height(), arcs[n].start, arcs[n].span, n, n);
    }
    source += table + "};\n\n} // namespace\n\n"
                      "const std::span<const Outlined> OutlinedAtBuildTime = Outlines;\n\n"
                      "} // namespace CornerArcs\n";
    return PixelSource::WriteIfChanged(path, source);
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
    if (args.size() == 3 && args[1] == u"arcs") {
        if (WriteCornerArcs(args[2]))
            return 0;
        std::fprintf(stderr, "picture_generator: cannot write the corner arcs to %s\n",
                     qPrintable(args[2]));
        return 1;
    }
    if (args.size() == 3 + CellCount && args[1] == u"pictograms") {
        if (WritePictograms(args[2], args.mid(3)))
            return 0;
        std::fprintf(stderr, "picture_generator: cannot record the pictograms in %s\n",
                     qPrintable(args[2]));
        return 1;
    }
    if (args.size() != 4 + CellCount || args[1] != u"wheel") {
        std::fputs("usage: picture_generator wheel OUT.cpp RATIOS SVG... (one a cell)\n"
                   "       picture_generator pictograms OUT.cpp SVG... (one a cell)\n"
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
