/*
 * Turns pictures into the text of a C++ source and replaces a file only when its contents differ.
 * For writes an array of pixels for each picture, then the table that refers to those arrays by
 * number; WriteIfChanged takes the finished bytes.
 */
#include "PixelSource.h"

#include <QFile>
#include <QSaveFile>

#include <cstdarg>
#include <cstdio>

namespace PixelSource {
namespace {

const char* FormatName(QImage::Format format)
{
    // Every format but RGB32 is named ARGB32, and For copies pixels unconverted, so pictures must
    // come in one of these two.
    return format == QImage::Format_RGB32 ? "QImage::Format_RGB32" : "QImage::Format_ARGB32";
}

} // namespace

QByteArray Printed(const char* format, ...)
{
    std::va_list args;
    va_start(args, format);
    std::va_list again;
    // The measuring pass uses up args, so the writing pass needs a copy taken before it.
    va_copy(again, args);
    // Without a buffer, vsnprintf only returns the length, not counting the terminating zero.
    QByteArray printed(std::vsnprintf(nullptr, 0, format, args), Qt::Uninitialized);
    va_end(args);
    std::vsnprintf(printed.data(), printed.size() + 1, format, again);
    va_end(again);
    return printed;
}

QByteArray For(const char* list, const QList<QImage>& pictures)
{
    QByteArray source = "// Written by the build when the program is built.\n"
                        "#include \"wheel/PrebuiltPictures.h\"\n\n"
                        "namespace PrebuiltPictures {\nnamespace {\n\n";
    for (qsizetype n = 0; n < pictures.size(); ++n) {
        const QImage& image = pictures[n];
        // The wheel at pixel ratio 1 is read at every start; at other ratios only where a
        // screen has them.
        source += Printed("%sconstexpr quint32 Pixels%lld[] = {",
                          image.devicePixelRatio() == 1 ? "" : "PREBUILT_PICTURES_SELDOM_READ ",
                          qlonglong(n));
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                // A pixel takes 11 characters, or 12 with the line break before every eighth, so
                // 16 bytes also hold the terminating zero.
                char pixel[16];
                source.append(pixel, std::snprintf(pixel, sizeof pixel, "%s0x%08x,",
                                                   x % 8 ? "" : "\n", row[x]));
            }
        }
        source += "\n};\n\n";
    }
    source += "constexpr Picture Pictures[] = {\n";
    for (qsizetype n = 0; n < pictures.size(); ++n) {
        const QImage& image = pictures[n];
        source += Printed("    {%d, %d, %g, %s, Pixels%lld},\n", image.width(), image.height(),
                          image.devicePixelRatio(), FormatName(image.format()), qlonglong(n));
    }
    source += Printed("};\n\n} // namespace\n\nconst std::span<const Picture> %s = Pictures;\n\n"
                      "} // namespace PrebuiltPictures\n",
                      list);
    return source;
}

bool WriteIfChanged(const QString& path, const QByteArray& bytes)
{
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes)
        return true;
    existing.close();
    // QSaveFile writes to a temporary file that replaces the old one at commit, so a failed or
    // short write leaves the old contents whole.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace PixelSource
