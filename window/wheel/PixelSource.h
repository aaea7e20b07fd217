// How the build's generators write what they make: a C++ source of pictures' pixels that
// defines one of PrebuiltPictures' lists, written only when its bytes change.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

namespace PixelSource {

// The source that defines the list of that name ("Wheel", "Icon") with the pictures.
QByteArray For(const char* list, const QList<QImage>& pictures);

// As std::printf writes it.
QByteArray Printed(const char* format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(1, 2);

// Writes the bytes to the file unless it holds them already, so that what is compiled from it
// is compiled again only when they change; false when the file cannot be written.
bool WriteIfChanged(const QString& path, const QByteArray& bytes);

} // namespace PixelSource
