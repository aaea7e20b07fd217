#include "ToolkitTexts.h"

#include <cstring>

namespace {

struct Text
{
    const char* context;
    const char* english; // as Qt's sources write it
    const char16_t* thai;
};

// The access keys stay the Latin letters, in brackets, as Thai desktops write them.
constexpr Text Texts[] = {
    {"QLineEdit", "&Undo", u"เลิกทำ(&U)"},      {"QLineEdit", "&Redo", u"ทำซ้ำ(&R)"},
    {"QLineEdit", "Cu&t", u"ตัด(&T)"},          {"QLineEdit", "&Copy", u"คัดลอก(&C)"},
    {"QLineEdit", "&Paste", u"วาง(&P)"},       {"QLineEdit", "Delete", u"ลบ"},
    {"QLineEdit", "Select All", u"เลือกทั้งหมด"},
};

} // namespace

QString ToolkitTexts::translate(const char* context, const char* sourceText, const char*, int) const
{
    for (const Text& text : Texts)
        if (std::strcmp(text.context, context) == 0 && std::strcmp(text.english, sourceText) == 0)
            return QString::fromUtf16(text.thai);
    return {};
}
