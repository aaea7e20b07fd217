// Run by the build, never by the user: decodes the window icon's PNG files, one picture a file,
// and writes them as a C++ source of pixels that defines PrebuiltPictures::Icon, only when its
// bytes change. Apart from the picture generator, so that the icon is decoded again only when
// its pictures change.
//
//   icon_decoder OUT.cpp PNG...
#include "PixelSource.h"

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fputs("usage: icon_decoder OUT.cpp PNG...\n", stderr);
        return 2;
    }
    QList<QImage> pictures;
    for (int n = 2; n < argc; ++n) {
        const QImage image(QString::fromLocal8Bit(argv[n]));
        if (image.isNull()) {
            std::fprintf(stderr, "icon_decoder: cannot decode %s\n", argv[n]);
            return 1;
        }
        pictures.append(image.convertToFormat(QImage::Format_ARGB32));
    }
    if (!PixelSource::WriteIfChanged(QString::fromLocal8Bit(argv[1]),
                                     PixelSource::For("Icon", pictures))) {
        std::fprintf(stderr, "icon_decoder: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
