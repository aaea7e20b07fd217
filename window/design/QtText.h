// Conversions between the fortune rules' plain types and Qt's.
#pragma once

#include "FortuneWheel.h"

#include <QColor>
#include <QString>

#include <string>
#include <string_view>

inline QString ToQString(std::u16string_view text)
{
    // toString copies the characters, so the result does not depend on the view's buffer.
    return QStringView(text.data(), qsizetype(text.size())).toString();
}

inline std::u16string ToU16(const QString& text)
{
    // The length is passed along, so a null character inside the text does not end it.
    return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), size_t(text.size()));
}

inline QRgb ToQRgb(FortuneWheel::Colour colour)
{
    return qRgb(colour.red, colour.green, colour.blue);
}
